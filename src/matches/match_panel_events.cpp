// The handlers of the match list panel and the match buttons: opening and
// closing, paging, row clicks, sign-up, dragging both match panels, and the
// hover pictures of every button of both panels. Picture states live in the
// buttons' Tags: "0" normal, "1" hover, "2" waiting.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A button's normal and hover pictures. A list row's picture reads its Tag
// as a number, the other buttons compare the text.
struct ButtonPictures {
    int normal;
    int hover;
    bool numeric_tag = false;
};

constexpr ButtonPictures ROW_PICTURES{522, 523, true};
constexpr ButtonPictures SIGN_PICTURES{527, 528};
constexpr ButtonPictures CLOSE_PICTURES{514, 515};
constexpr ButtonPictures REFRESH_PICTURES{552, 553};
// By index: 0 pages the match list, 1 the ranking.
constexpr ButtonPictures UPPAGE_PICTURES[2]{{535, 536}, {529, 530}};
constexpr ButtonPictures DOWNPAGE_PICTURES[2]{{538, 539}, {532, 533}};
// The toggle by the match button's visibility.
constexpr ButtonPictures TOGGLE_HIDDEN{562, 563}, TOGGLE_SHOWN{564, 565};
constexpr int GIF_SIGN_WAITING = 544;

// The match button's left edge, in design pixels.
constexpr double MATCH_BUTTON_LEFT = 3;
// A held panel moves once the pointer is this far from where it went down.
constexpr float DRAG_THRESHOLD = 5;
constexpr int16_t LEFT_BUTTON = 1;

bool TagIs(const Control& button, int state, const ButtonPictures& pictures) {
    return pictures.numeric_tag ? TagNumber(button) == state : button.Tag == std::to_string(state);
}

// The pointer over an enabled button: its hover picture, loaded once.
void ShowHover(Media& media, Control& button, const ButtonPictures& pictures) {
    if (!button.Enabled() || TagIs(button, 1, pictures)) return;
    button.Tag = "1";
    media.LoadResPicture(button, pictures.hover);
}

// The pointer over the button's surroundings: its normal picture, loaded
// once. A button usable only while shown and enabled keeps its waiting or
// disabled picture otherwise.
void RestoreNormal(Media& media, Control& button, const ButtonPictures& pictures, bool only_usable = false) {
    if (only_usable && !(button.Visible() && button.Enabled())) return;
    if (TagIs(button, 0, pictures)) return;
    button.Tag = "0";
    media.LoadResPicture(button, pictures.normal);
}

const ButtonPictures& TogglePictures(const MatchPanels& panels) {
    return panels.ImgShowMatch->Visible() ? TOGGLE_SHOWN : TOGGLE_HIDDEN;
}

// A left press on a match panel starts a drag from where it went down.
void StartDrag(std::string& drag_flag, float& start_x, float& start_y, int16_t button, float X, float Y) {
    if (button != LEFT_BUTTON) return;
    drag_flag = "1";
    start_x = X;
    start_y = Y;
}

void MovePanelBy(Control& panel, float dx, float dy) {
    panel.SetLeft(panel.Left() + dx);
    panel.SetTop(panel.Top() + dy);
}

enum class DragStep { NotHeld, Held, Moved };

// A move over a match panel: while the left button alone holds it, the
// panel follows the pointer once it has left the threshold around the start;
// the start stays, as the panel moves under the pointer.
DragStep DragPanel(Control& panel, const std::string& drag_flag, float start_x, float start_y, int16_t button,
                   float X, float Y) {
    if (drag_flag != "1" || button != LEFT_BUTTON) return DragStep::NotHeld;
    const float dx = X - start_x, dy = Y - start_y;
    if (std::abs(dx) < DRAG_THRESHOLD && std::abs(dy) < DRAG_THRESHOLD) return DragStep::Held;
    MovePanelBy(panel, dx, dy);
    return DragStep::Moved;
}

// A left release ends the drag and moves the panel the rest of the way.
void EndDrag(Control& panel, std::string& drag_flag, float start_x, float start_y, int16_t button, float X, float Y) {
    if (button != LEFT_BUTTON) return;
    drag_flag.clear();
    MovePanelBy(panel, X - start_x, Y - start_y);
}

// The page, with the detail of its first match.
void ShowListPage(Matches& matches, int16_t page) {
    matches.InitCurMatchShow(page);
    matches.ShowMatchDetail(matches.book.SlotRow(0));
}

// The display row `row`; none past the list.
const MatchRecord* ShownRow(const Matches& matches, int row) {
    if (row <= 0 || row > matches.book.ShownRows())
        return nullptr;
    return &matches.book.ShownRunAt(static_cast<int16_t>(row));
}

void RestoreListPanelPictures(Media& media, MatchPanels& p) {
    for (auto& row : p.ImgMatch) RestoreNormal(media, *row, ROW_PICTURES);
    RestoreNormal(media, *p.ImgSign, SIGN_PICTURES, true);
    RestoreNormal(media, *p.ImgCloseList[0], CLOSE_PICTURES);
    RestoreNormal(media, *p.ImgUppage[0], UPPAGE_PICTURES[0], true);
    RestoreNormal(media, *p.ImgDownpage[0], DOWNPAGE_PICTURES[0], true);
}

void RestoreRankingPanelPictures(Media& media, MatchPanels& p) {
    RestoreNormal(media, *p.ImgCloseList[1], CLOSE_PICTURES);
    RestoreNormal(media, *p.ImgUppage[1], UPPAGE_PICTURES[1], true);
    RestoreNormal(media, *p.ImgDownpage[1], DOWNPAGE_PICTURES[1], true);
    RestoreNormal(media, *p.ImgRefresh, REFRESH_PICTURES, true);
}

void HidePanels(MatchPanels& p) {
    p.Pic_matchDetail->SetVisible(false);
    p.Pic_sortDetail->SetVisible(false);
}

}  // namespace

void Matches::ConnectPanelHandlers() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    auto& events = p->events;
    const auto hover = [this, &events](Control& button, const ButtonPictures& pictures) {
        events.push_back(std::make_unique<MouseMoves>(
            button, [this, &button, &pictures](int16_t, int16_t, float, float) {
                ShowHover(client.media, button, pictures);
            }));
    };
    // A disabled control takes no click: the waiting sign-up button must not
    // send again.
    const auto click = [&events](Control& control, std::function<void()> handler) {
        events.push_back(std::make_unique<MouseEvents>(control, nullptr, [&control, handler = std::move(handler)] {
            if (control.Enabled()) handler();
        }));
    };

    p->ImgShowMatch->MouseDown = [this](int16_t, int16_t, float, float) { ImgShowMatch_MouseDown(); };
    auto toggle = std::make_unique<ControlMouse>(*p->ImgOpenMatchBtn);
    toggle->MouseUp = [this](int16_t, int16_t, float, float) { ImgOpenMatchBtn_MouseUp(); };
    toggle->MouseMove = [this](int16_t, int16_t, float, float) { ImgOpenMatchBtn_MouseMove(); };
    events.push_back(std::move(toggle));

    for (int k = 0; k < LIST_ROWS; ++k) {
        hover(*p->ImgMatch[k], ROW_PICTURES);
        for (Control* part : {static_cast<Control*>(p->ImgMatch[k].get()), static_cast<Control*>(p->LblMathName[k].get()),
                              static_cast<Control*>(p->LblMathStart[k].get()),
                              static_cast<Control*>(p->LblMathLeft[k].get()),
                              static_cast<Control*>(p->LblMathNum[k].get())})
            click(*part, [this, k] { MatchRow_Click(k); });
    }
    hover(*p->ImgSign, SIGN_PICTURES);
    click(*p->ImgSign, [this] { ImgSign_Click(); });
    for (int i = 0; i < 2; ++i) {
        hover(*p->ImgCloseList[i], CLOSE_PICTURES);
        click(*p->ImgCloseList[i], [this, i] { ImgCloseList_Click(i); });
        hover(*p->ImgUppage[i], UPPAGE_PICTURES[i]);
        hover(*p->ImgDownpage[i], DOWNPAGE_PICTURES[i]);
    }
    // The ranking's paging and refresh clicks are the ranking panel's own.
    click(*p->ImgUppage[0], [this] { ImgUppage_Click(0); });
    click(*p->ImgDownpage[0], [this] { ImgDownpage_Click(0); });
    hover(*p->ImgRefresh, REFRESH_PICTURES);

    auto list = std::make_unique<ControlMouse>(*p->Pic_matchDetail);
    list->MouseDown = [this](int16_t button, int16_t, float X, float Y) { Pic_matchDetail_MouseDown(button, X, Y); };
    list->MouseMove = [this](int16_t button, int16_t, float X, float Y) { Pic_matchDetail_MouseMove(button, X, Y); };
    list->MouseUp = [this](int16_t button, int16_t, float X, float Y) { Pic_matchDetail_MouseUp(button, X, Y); };
    events.push_back(std::move(list));
    events.push_back(std::make_unique<KeyEvents>(
        *p->Pic_matchDetail, [this](int16_t key, int16_t) { Pic_matchDetail_KeyDown(key); }, nullptr, true));

    auto ranking = std::make_unique<ControlMouse>(*p->Pic_sortDetail);
    ranking->MouseDown = [this](int16_t button, int16_t, float X, float Y) { Pic_sortDetail_MouseDown(button, X, Y); };
    ranking->MouseMove = [this](int16_t button, int16_t, float X, float Y) { Pic_sortDetail_MouseMove(button, X, Y); };
    ranking->MouseUp = [this](int16_t button, int16_t, float X, float Y) { Pic_sortDetail_MouseUp(button, X, Y); };
    events.push_back(std::move(ranking));
    ConnectRankingHandlers();
}

void Matches::ImgShowMatch_MouseDown() {
    MatchPanels* p = panels_.get();
    if (!p || g_match_button_busy) return;
    const BusyMark mark(g_match_button_busy);
    PictureBox& panel = *p->Pic_matchDetail;
    if (panel.Visible()) {
        panel.SetVisible(false);
        return;
    }
    p->Pic_sortDetail->SetVisible(false);
    ShowListPage(*this, book.ListPage());
    ZoomPanelOpen(panel, *p->ImgShowMatch);
}

void Matches::ImgOpenMatchBtn_MouseUp() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    Image& toggle = *p->ImgOpenMatchBtn;
    inode_pic& button = *p->ImgShowMatch;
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

void Matches::ImgOpenMatchBtn_MouseMove() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    ShowHover(client.media, *p->ImgOpenMatchBtn, TogglePictures(*p));
}

void Matches::ImgDownpage_Click(int index) {
    if (index == 1) return StepRankingPage(true);
    MatchPanels* p = panels_.get();
    if (!p || index != 0) return;
    const int16_t page = book.ListPage();
    if (page >= book.ListPages()) return;
    ShowListPage(*this, static_cast<int16_t>(page + 1));
}

void Matches::ImgUppage_Click(int index) {
    if (index == 1) return StepRankingPage(false);
    MatchPanels* p = panels_.get();
    if (!p || index != 0) return;
    const int16_t page = book.ListPage();
    if (page <= 1) return;
    ShowListPage(*this, static_cast<int16_t>(page - 1));
}

void Matches::MatchRow_Click(int k) {
    MatchPanels* p = panels_.get();
    if (!p || k < 0 || k >= LIST_ROWS) return;
    const int row = book.SlotRow(k);
    const MatchRecord* match = ShownRow(*this, row);
    if (!match || match->TypeIdx < 1 || match->TypeIdx > book.MatchTypeCount()) return;
    ShowMatchDetail(static_cast<int16_t>(row));
}

// The sign-up is marked on the match as the automatic sign-up marks its own,
// so that the automatic one does not send it again.
void Matches::ImgSign_Click() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    const MatchRecord* match = ShownRow(*this, book.DetailRow());
    if (!match) return;
    Image& sign = *p->ImgSign;
    sign.SetEnabled(false);
    SendMatchSignUp(*match);
    if (const int16_t i = book.FindCurMatchIndex(match->CId); i >= 1) book.MarkRunActed(i, client.platform.clock.TickCount());
    client.media.LoadResPicture(sign, GIF_SIGN_WAITING);
    sign.Tag = "2";
}

void Matches::ImgCloseList_Click(int index) {
    MatchPanels* p = panels_.get();
    if (!p) return;
    if (index == 0) p->Pic_matchDetail->SetVisible(false);
    if (index == 1) p->Pic_sortDetail->SetVisible(false);
}

void Matches::Pic_matchDetail_KeyDown(int16_t key) {
    MatchPanels* p = panels_.get();
    if (!p || key != KEY_ESC) return;
    p->Pic_matchDetail->SetVisible(false);
}

void Matches::Pic_matchDetail_MouseDown(int16_t button, float X, float Y) {
    if (MatchPanels* p = panels_.get()) StartDrag(p->ImgShowSign->Tag, g_drag_x, g_drag_y, button, X, Y);
}

void Matches::Pic_matchDetail_MouseMove(int16_t button, float X, float Y) {
    MatchPanels* p = panels_.get();
    if (!p) return;
    p->ImgMatchListName->MouseOut();
    RestoreListPanelPictures(client.media, *p);
    if (DragPanel(*p->Pic_matchDetail, p->ImgShowSign->Tag, g_drag_x, g_drag_y, button, X, Y) == DragStep::Moved)
        client.platform.clock.WaitSeconds(EVENT_PUMP_SECONDS);
}

void Matches::Pic_matchDetail_MouseUp(int16_t button, float X, float Y) {
    if (MatchPanels* p = panels_.get())
        EndDrag(*p->Pic_matchDetail, p->ImgShowSign->Tag, g_drag_x, g_drag_y, button, X, Y);
}

void Matches::Pic_sortDetail_MouseDown(int16_t button, float X, float Y) {
    if (MatchPanels* p = panels_.get()) StartDrag(p->Pic_sortDetail->Tag, g_drag_x, g_drag_y, button, X, Y);
}

// The ranking panel restores its pictures after the drag step, and not while
// the pointer stays within the threshold of a held drag.
void Matches::Pic_sortDetail_MouseMove(int16_t button, float X, float Y) {
    MatchPanels* p = panels_.get();
    if (!p) return;
    PictureBox& panel = *p->Pic_sortDetail;
    const DragStep step = DragPanel(panel, panel.Tag, g_drag_x, g_drag_y, button, X, Y);
    if (step == DragStep::Held) return;
    if (step == DragStep::Moved) {
        client.platform.clock.WaitSeconds(EVENT_PUMP_SECONDS);
        panel.Refresh();
    }
    RestoreRankingPanelPictures(client.media, *p);
}

void Matches::Pic_sortDetail_MouseUp(int16_t button, float X, float Y) {
    if (MatchPanels* p = panels_.get()) EndDrag(*p->Pic_sortDetail, p->Pic_sortDetail->Tag, g_drag_x, g_drag_y, button, X, Y);
}

// Over the bare table: the toggle, the two picture buttons, both close
// buttons, and the paging and refresh buttons of an open panel.
void Matches::RestoreTablePictures() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    Media& media = client.media;
    RestoreNormal(media, *p->ImgOpenMatchBtn, TogglePictures(*p));
    p->ImgShowMatch->MouseOut();
    p->ImgShowSort->MouseOut();
    for (auto& close : p->ImgCloseList) RestoreNormal(media, *close, CLOSE_PICTURES);
    for (int i = 0; i < 2; ++i) {
        const Control& panel = i == 0 ? static_cast<Control&>(*p->Pic_matchDetail) : *p->Pic_sortDetail;
        if (!panel.Visible()) continue;
        RestoreNormal(media, *p->ImgUppage[i], UPPAGE_PICTURES[i], true);
        RestoreNormal(media, *p->ImgDownpage[i], DOWNPAGE_PICTURES[i], true);
    }
    if (p->Pic_sortDetail->Visible()) RestoreNormal(media, *p->ImgRefresh, REFRESH_PICTURES, true);
}

// The toggle goes with the match button: left on the table it would bring
// back a button for a list the login has emptied.
void Matches::HideMatchPanels() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    HidePanels(*p);
    HideMatchButtons();
}

void Matches::HideDetailPanels() {
    MatchPanels* p = panels_.get();
    if (p) HidePanels(*p);
}

void Matches::ResetToIdle() { HideMatchPanels(); }
