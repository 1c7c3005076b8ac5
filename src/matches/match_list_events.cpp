// The match list panel's handlers: opening and closing, paging, row clicks,
// sign-up, dragging, and the hover pictures of its buttons.
#include "app/client.h"
#include "matches/match_zoom.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/key_events.h"

#include <cstdint>

namespace {

// Picture numbers of the normal and hover looks of each button, shared by HookHover and
// RestoreNormal.
constexpr ButtonPictures ROW_PICTURES{522, 523, true};
constexpr ButtonPictures SIGN_PICTURES{527, 528};
constexpr ButtonPictures UPPAGE_PICTURES{535, 536};
constexpr ButtonPictures DOWNPAGE_PICTURES{538, 539};
// The sign-up button shows this picture from a click until the sign-up is answered.
constexpr int GIF_SIGN_WAITING = 544;

}  // namespace

MatchListPanel::MatchListPanel(Client& client) : client(client) {}

MatchListPanel::~MatchListPanel() = default;

Matches& MatchListPanel::matches() { return client.matches; }

const Matches& MatchListPanel::matches() const { return client.matches; }

// Needs the panel laid out, since every control is dereferenced. A click on any of a row's five
// controls goes to MatchRow_Click with that slot, so the whole row picks the run.
void MatchListPanel::ConnectHandlers() {
    Media& media = client.media;
    for (int k = 0; k < LIST_ROWS; ++k) {
        HookHover(events, media, *ImgMatch[k], ROW_PICTURES);
        for (Control* part : {static_cast<Control*>(ImgMatch[k].get()), static_cast<Control*>(LblMathName[k].get()),
                              static_cast<Control*>(LblMathStart[k].get()), static_cast<Control*>(LblMathLeft[k].get()),
                              static_cast<Control*>(LblMathNum[k].get())})
            HookClick(events, *part, [this, k] { MatchRow_Click(k); });
    }
    HookHover(events, media, *ImgSign, SIGN_PICTURES);
    HookClick(events, *ImgSign, [this] { ImgSign_Click(); });
    HookHover(events, media, *ImgCloseList, CLOSE_PICTURES);
    HookClick(events, *ImgCloseList, [this] { ImgCloseList_Click(); });
    HookHover(events, media, *ImgUppage, UPPAGE_PICTURES);
    HookHover(events, media, *ImgDownpage, DOWNPAGE_PICTURES);
    HookClick(events, *ImgUppage, [this] { ImgUppage_Click(); });
    HookClick(events, *ImgDownpage, [this] { ImgDownpage_Click(); });
    HookPanelMouse(
        events, *Pic_matchDetail, [this](int16_t button, float X, float Y) { Pic_matchDetail_MouseDown(button, X, Y); },
        [this](int16_t button, float X, float Y) { Pic_matchDetail_MouseMove(button, X, Y); },
        [this](int16_t button, float X, float Y) { Pic_matchDetail_MouseUp(button, X, Y); });
    // Keys on the panel reach Pic_matchDetail_KeyDown, where Esc closes it.
    events.push_back(std::make_unique<KeyEvents>(
        *Pic_matchDetail, [this](int16_t key, int16_t) { Pic_matchDetail_KeyDown(key); }, nullptr, true));
}

// LaidOut is checked first, so Pic_matchDetail is never read before the layout made it.
bool MatchListPanel::IsOpen() const { return LaidOut() && Pic_matchDetail->Visible(); }

void MatchListPanel::Hide() {
    if (LaidOut()) Pic_matchDetail->SetVisible(false);
}

// A second press closes the panel. Opening hides the ranking panel and refills the current page
// before the panel zooms out from the button.
void MatchListPanel::OpenOrClose(const Control& button) {
    if (!LaidOut()) return;
    if (IsOpen()) return Hide();
    matches().rankingPanel.Hide();
    ShowListPage(matches().book.ListPage());
    ZoomPanelOpen(client, *Pic_matchDetail, button);
}

void MatchListPanel::ShowListPage(int16_t page) {
    InitCurMatchShow(page);
    ShowMatchDetail(matches().book.SlotRow(0));
}

// Null for any row outside 1 to ShownRows, so callers need no range check of their own.
const MatchRecord* MatchListPanel::ShownRow(int row) const {
    const MatchBook& book = matches().book;
    if (row <= 0 || row > book.ShownRows()) return nullptr;
    return &book.ShownRunAt(static_cast<int16_t>(row));
}

void MatchListPanel::ImgDownpage_Click() {
    const int16_t page = matches().book.ListPage();
    // On the last page, for example page 3 of 3, the click does nothing.
    if (page >= matches().book.ListPages()) return;
    ShowListPage(static_cast<int16_t>(page + 1));
}

void MatchListPanel::ImgUppage_Click() {
    const int16_t page = matches().book.ListPage();
    if (page <= 1) return;
    ShowListPage(static_cast<int16_t>(page - 1));
}

void MatchListPanel::MatchRow_Click(int k) {
    const int row = matches().book.SlotRow(k);
    const MatchRecord* match = ShownRow(row);
    // Slot k is mapped to its shown row; empty slots and runs with a type index out of range leave
    // the detail side as it is.
    if (!match || match->TypeIdx < 1 || match->TypeIdx > matches().book.MatchTypeCount()) return;
    ShowMatchDetail(static_cast<int16_t>(row));
}

// The sign-up is marked on the match as the automatic sign-up marks its own,
// so that the automatic one does not send it again.
void MatchListPanel::ImgSign_Click() {
    const MatchRecord* match = ShownRow(matches().book.DetailRow());
    if (!match) return;
    // Disabled, so a second click cannot send the sign-up again before it is answered;
    // ShowMatchDetail enables it again.
    ImgSign->SetEnabled(false);
    matches().requests.SendMatchSignUp(*match);
    MatchBook& book = matches().book;
    // The run is marked only when it is found among the current runs.
    if (const int16_t i = book.FindCurMatchIndex(match->CId); i >= 1)
        book.MarkRunActed(i, client.platform.clock.TickCount());
    client.media.LoadResPicture(*ImgSign, GIF_SIGN_WAITING);
    // Tag "2" marks the waiting button, where ShowSignState sets "0" when it shows the button.
    ImgSign->Tag = "2";
}

void MatchListPanel::ImgCloseList_Click() { Hide(); }

void MatchListPanel::Pic_matchDetail_KeyDown(int16_t key) {
    if (key == KEY_ESC) Hide();
}

// The three mouse handlers feed one drag state, each passing the stamp's Tag along.
void MatchListPanel::Pic_matchDetail_MouseDown(int16_t button, float X, float Y) {
    drag_.Start(ImgShowSign->Tag, button, X, Y);
}

void MatchListPanel::Pic_matchDetail_MouseMove(int16_t button, float X, float Y) {
    // A move over the panel itself is off every button, so all hover looks are put back.
    ImgMatchListName->MouseOut();
    RestoreListPanelPictures();
    // After a step that moved the panel, events are given EVENT_PUMP_SECONDS to be handled.
    if (drag_.Follow(*Pic_matchDetail, ImgShowSign->Tag, button, X, Y) == PanelDrag::Step::Moved)
        client.platform.clock.WaitSeconds(EVENT_PUMP_SECONDS);
}

void MatchListPanel::Pic_matchDetail_MouseUp(int16_t button, float X, float Y) {
    drag_.End(*Pic_matchDetail, ImgShowSign->Tag, button, X, Y);
}

void MatchListPanel::RestoreListPanelPictures() {
    Media& media = client.media;
    for (auto& row : ImgMatch) RestoreNormal(media, *row, ROW_PICTURES);
    RestoreNormal(media, *ImgSign, SIGN_PICTURES, true);
    RestoreNormal(media, *ImgCloseList, CLOSE_PICTURES);
    RestoreNormal(media, *ImgUppage, UPPAGE_PICTURES, true);
    RestoreNormal(media, *ImgDownpage, DOWNPAGE_PICTURES, true);
}

// For moves over the table, the close button always gets its normal look; the page buttons only
// while the panel is visible.
void MatchListPanel::RestoreTablePictures() {
    if (!LaidOut()) return;
    RestoreNormal(client.media, *ImgCloseList, CLOSE_PICTURES);
    if (!Pic_matchDetail->Visible()) return;
    RestoreNormal(client.media, *ImgUppage, UPPAGE_PICTURES, true);
    RestoreNormal(client.media, *ImgDownpage, DOWNPAGE_PICTURES, true);
}
