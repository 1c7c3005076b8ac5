// The match buttons' handlers: the match button opens and closes the match
// list panel, the ranking button the ranking panel, and the toggle puts the
// match button away and brings it back. Each button's handler runs once at
// a time: the zoom lets events run.
#include "app/client.h"
#include "platform/mouse_events.h"

namespace {

// The toggle by the match button's visibility.
constexpr ButtonPictures TOGGLE_HIDDEN{562, 563}, TOGGLE_SHOWN{564, 565};
// The match button's left edge, in design pixels.
constexpr double MATCH_BUTTON_LEFT = 3;

}  // namespace

void MatchButtons::ConnectHandlers() {
    ImgShowMatch->MouseDown = [this](int16_t, int16_t, float, float) { ImgShowMatch_MouseDown(); };
    ImgShowSort->MouseDown = [this](int16_t, int16_t, float, float) { ImgShowSort_MouseDown(); };
    auto toggle = std::make_unique<ControlMouse>(*ImgOpenMatchBtn);
    toggle->MouseUp = [this](int16_t, int16_t, float, float) { ImgOpenMatchBtn_MouseUp(); };
    toggle->MouseMove = [this](int16_t, int16_t, float, float) { ImgOpenMatchBtn_MouseMove(); };
    events.push_back(std::move(toggle));
}

void MatchButtons::ImgShowMatch_MouseDown() {
    if (g_match_button_busy) return;
    const BusyMark mark(g_match_button_busy);
    matches().listPanel.OpenOrClose(*ImgShowMatch);
}

void MatchButtons::ImgShowSort_MouseDown() {
    if (g_ranking_button_busy) return;
    const BusyMark mark(g_ranking_button_busy);
    matches().rankingPanel.OpenOrClose(*ImgShowSort);
}

void MatchButtons::ImgOpenMatchBtn_MouseUp() {
    Image& toggle = *ImgOpenMatchBtn;
    inode_pic& button = *ImgShowMatch;
    const double left_edge = MATCH_BUTTON_LEFT * client.session.g_scale_x;
    toggle.Tag = "0";
    if (button.Visible()) {
        client.media.LoadResPicture(toggle, TOGGLE_HIDDEN.normal);
        button.SetVisible(false);
        toggle.SetLeft(left_edge);
        return;
    }
    client.media.LoadResPicture(toggle, TOGGLE_SHOWN.normal);
    button.SetLeft(left_edge);
    toggle.SetLeft(button.Left() + TOGGLE_OFFSET);
    button.SetVisible(true);
}

void MatchButtons::ImgOpenMatchBtn_MouseMove() {
    ShowHover(client.media, *ImgOpenMatchBtn, TogglePictures());
}

// Over the bare table: the toggle and the two picture buttons.
void MatchButtons::RestoreTablePictures() {
    if (!LaidOut()) return;
    RestoreNormal(client.media, *ImgOpenMatchBtn, TogglePictures());
    ImgShowMatch->MouseOut();
    ImgShowSort->MouseOut();
}

const ButtonPictures& MatchButtons::TogglePictures() const {
    return ImgShowMatch->Visible() ? TOGGLE_SHOWN : TOGGLE_HIDDEN;
}
