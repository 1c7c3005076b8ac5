// The match, ranking and toggle buttons as the channel brings them out. They
// exist once the first verified list laid them out; before that there is
// nothing to show or hide.
#include "app/client.h"
#include "connection/game_name.h"
#include "platform/window_design.h"
#include "table/placement.h"

#include <QRect>
#include <cmath>
#include <string>

namespace {

constexpr int GIF_MATCH_BUTTON = 510, GIF_MATCH_BUTTON_HOVER = 511;
constexpr int GIF_RANKING_BUTTON = 512, GIF_RANKING_BUTTON_HOVER = 513;
// Design places on the table: the match button, the ranking button's gap
// below it.
constexpr double BUTTON_LEFT = 3, BUTTON_TOP = 230, RANKING_GAP = 5;
// The toggle's picture while the list panel is closed.
constexpr int TOGGLE_OPEN_PICTURE = 564;
// The match button's picture holds its icon in its left 24 of 94 pixels;
// the lines stand beside it, inside the picture's border.
constexpr double ICON_SHARE = 24.0 / 94;
constexpr int BORDER = 3;

QRect TextArea(const Control& button) {
    const int width = static_cast<int>(std::lround(button.Width()));
    const int height = static_cast<int>(std::lround(button.Height()));
    const int left = static_cast<int>(std::ceil(width * ICON_SHARE));
    return QRect(left, BORDER, width - left - BORDER, height - 2 * BORDER);
}

void BringOut(Control& button) {
    button.SetVisible(true);
    button.SetEnabled(true);
    button.ZOrder(0);
}

void PutAway(Control& button) {
    button.SetVisible(false);
    button.SetEnabled(false);
}

}  // namespace

MatchButtons::MatchButtons(Client& client) : client(client) {}

MatchButtons::~MatchButtons() = default;

Matches& MatchButtons::matches() { return client.matches; }

void MatchButtons::LayOut(DesignedControls& made, const Scale& s) {
    ImgShowMatch = made.Take<inode_pic>("ImgShowMatch");
    ImgOpenMatchBtn = made.Take<Image>("ImgOpenMatchBtn");
    ImgShowSort = made.Take<inode_pic>("ImgShowSort");
    SetUpPictureButton(client.media, *ImgShowMatch, GIF_MATCH_BUTTON, GIF_MATCH_BUTTON_HOVER, GAME_NAME);
    ImgShowMatch->SetCaptionArea(TextArea(*ImgShowMatch));
    SetUpGoldCaption(*ImgShowMatch);
    SetUpPictureButton(client.media, *ImgShowSort, GIF_RANKING_BUTTON, GIF_RANKING_BUTTON_HOVER, " ");
    ImgShowSort->refresh();
    PlaceMatchButtons();
    ImgShowSort->SetLeft(ImgShowMatch->Left());
    ImgShowSort->SetTop(ImgShowMatch->Top() + ImgShowMatch->Height() + s.Y(RANKING_GAP));
    ImgShowSort->ZOrder(0);
    ImgShowMatch->ZOrder(0);
    ConnectHandlers();
}

void MatchButtons::PlaceMatchButtons() {
    const Scale s = TableScale(client);
    ImgShowMatch->SetLeft(s.X(BUTTON_LEFT));
    ImgShowMatch->SetTop(s.Y(BUTTON_TOP));
    ImgOpenMatchBtn->SetLeft(ImgShowMatch->Left() + TOGGLE_OFFSET);
    ImgOpenMatchBtn->SetTop(ImgShowMatch->Top());
}

void MatchButtons::ResetMatchButtons() {
    PlaceMatchButtons();
    ImgOpenMatchBtn->SetVisible(false);
    ImgOpenMatchBtn->SetEnabled(false);
}

void MatchButtons::ShowMatchButtons() {
    if (!LaidOut()) return;
    BringOut(*ImgShowMatch);
    ImgOpenMatchBtn->Tag = "0";
    BringOut(*ImgOpenMatchBtn);
    client.media.LoadResPicture(*ImgOpenMatchBtn, TOGGLE_OPEN_PICTURE);
}

// The ranking panel belongs to the match the book names.
void MatchButtons::ShowRankingButton(int32_t match_id) {
    if (!LaidOut()) return;
    BringOut(*ImgShowSort);
    matches().book.PointRankingAt(match_id);
}

void MatchButtons::HideMatchButtons() {
    if (!LaidOut()) return;
    PutAway(*ImgShowMatch);
    PutAway(*ImgShowSort);
    PutAway(*ImgOpenMatchBtn);
}

void MatchButtons::HideRankingButton() {
    if (LaidOut()) PutAway(*ImgShowSort);
}

bool MatchButtons::RankingButtonShown() const { return LaidOut() && ImgShowSort->Visible(); }

// The ranking panel belongs to the reported match; its button comes out when
// it is not shown yet.
void MatchButtons::PointRankingAt(const MatchRecord& match) {
    if (!LaidOut()) return;
    if (RankingButtonShown()) return matches().book.PointRankingAt(match.CId);
    ShowRankingButton(match.CId);
}

void MatchButtons::ShowTypeName(const std::string& name) {
    g_banner_type_name = name;
    if (!LaidOut()) return;
    ImgShowMatch->SetICaption(GAME_NAME + name);
    ImgShowMatch->refresh();
}
