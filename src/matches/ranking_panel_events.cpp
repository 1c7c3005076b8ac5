// The ranking panel's handlers: the ranking button opens it for the match the
// channel pointed it at (asking the server for a fresh ranking unless a
// cool-down runs) and closes it; the refresh asks again once the match clock
// has ended the cool-down; the paging steps through the places held; Esc
// closes it; the left button drags it.
#include "app/client.h"
#include "matches/match_zoom.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "platform/key_events.h"

#include <algorithm>
#include <cstdint>

namespace {

// CMstate of a run under way.
constexpr uint8_t RUN_UNDER_WAY = 1;

constexpr ButtonPictures REFRESH_PICTURES{552, 553};
constexpr ButtonPictures UPPAGE_PICTURES{529, 530};
constexpr ButtonPictures DOWNPAGE_PICTURES{532, 533};

// A request went out or a cool-down runs: the refresh waits, disabled.
void ShowRefreshWaiting(Media& media, Image& refresh) {
    refresh.Tag = "2";
    media.LoadResPicture(refresh, GIF_REFRESH_WAITING);
    refresh.SetEnabled(false);
}

}  // namespace

void RankingPanel::ConnectHandlers() {
    Media& media = client.media;
    HookHover(events, media, *ImgCloseList, CLOSE_PICTURES);
    HookClick(events, *ImgCloseList, [this] { ImgCloseList_Click(); });
    HookHover(events, media, *ImgUppage, UPPAGE_PICTURES);
    HookHover(events, media, *ImgDownpage, DOWNPAGE_PICTURES);
    HookHover(events, media, *ImgRefresh, REFRESH_PICTURES);
    HookPanelMouse(
        events, *Pic_sortDetail, [this](int16_t button, float X, float Y) { Pic_sortDetail_MouseDown(button, X, Y); },
        [this](int16_t button, float X, float Y) { Pic_sortDetail_MouseMove(button, X, Y); },
        [this](int16_t button, float X, float Y) { Pic_sortDetail_MouseUp(button, X, Y); });
    // A disabled button takes no click: the refresh waits out its cool-down.
    HookClick(events, *ImgUppage, [this] { ImgUppage_Click(); });
    HookClick(events, *ImgDownpage, [this] { ImgDownpage_Click(); });
    HookClick(events, *ImgRefresh, [this] { ImgRefresh_Click(); });
    events.push_back(std::make_unique<KeyEvents>(
        *Pic_sortDetail, [this](int16_t key, int16_t) { Pic_sortDetail_KeyDown(key); }, nullptr, true));
}

const MatchRecord* RankingPanel::RankedMatch() {
    if (!LaidOut()) return nullptr;
    const MatchBook& book = matches().book;
    const int32_t match_id = book.RankedMatchId();
    if (match_id <= 0) return nullptr;
    const int16_t i = book.FindCurMatchIndex(match_id);
    return i < 1 ? nullptr : &book.RunAt(i);
}

void RankingPanel::RequestRanking(const MatchRecord& match) {
    matches().g_rank_refresh_tick = client.platform.clock.TickCount();
    matches().book.ForgetRankingPage();
    matches().requests.SendMatchSortRequest(match);
}

// The drawing starts again from its background at each step of the zoom; the
// first page is painted after it.
void RankingPanel::OpenOrClose(const Control& button) {
    if (!LaidOut()) return;
    if (IsOpen()) return Hide();
    const MatchRecord* match = RankedMatch();
    if (!match) return;
    FillRankingPanel(*match);
    matches().listPanel.Hide();
    if (!ZoomPanelOpen(client, *Pic_sortDetail, button, [this] { ResetSortDrawing(); })) return;
    // The zoom let events run: a new schedule may have replaced the match.
    if ((match = RankedMatch())) ShowRankingPage(*match, 1);
}

// The gap, rules and time lines; a running match asks for its ranking unless
// a cool-down runs, any other ends the cool-down and hides the refresh.
void RankingPanel::FillRankingPanel(const MatchRecord& match) {
    const MatchBook& book = matches().book;
    LblSortInfo[2]->SetCaption(LeaderGapText(match));
    const bool typed = match.TypeIdx >= 1 && match.TypeIdx <= book.MatchTypeCount();
    LblSortInfo[4]->SetCaption(gbk::FromUtf8("比赛规则：") + (typed ? book.MatchTypeAt(match.TypeIdx).TypeRule : ""));
    const bool running = match.CMstate == RUN_UNDER_WAY;
    uint64_t& refresh_tick = matches().g_rank_refresh_tick;
    if (!running)
        refresh_tick = 0;
    else if (refresh_tick == 0)
        RequestRanking(match);
    ShowRefreshWaiting(client.media, *ImgRefresh);
    ImgRefresh->SetVisible(running);
    Label& time = *LblSortTime;
    time.SetCaption(running ? match.StratTime : match.EndStratTime);
    time.SetVisible(true);
    time.ZOrder(0);
    LblSortInfo[3]->SetCaption("");
    LblSortInfo[3]->SetVisible(false);
}

void RankingPanel::ImgRefresh_Click() {
    const MatchRecord* match = RankedMatch();
    if (!match || match->CMstate != RUN_UNDER_WAY) return;
    RequestRanking(*match);
    ShowRefreshWaiting(client.media, *ImgRefresh);
}

// Ten places a page, from the ranking page shown (none while a
// requested ranking is on its way: next shows the first page).
void RankingPanel::StepRankingPage(bool next) {
    const MatchRecord* match = RankedMatch();
    if (!match) return;
    const MatchBook& book = matches().book;
    const int64_t page = book.RankingPage();
    const int64_t pages = book.RankingPages();
    if (next ? page >= pages : page <= 1) return;
    const int64_t start = (next ? page : page - 2) * PAGE_PLACES + 1;
    ShowRankingPage(*match, static_cast<int16_t>(std::clamp<int64_t>(start, 1, INT16_MAX)));
}

void RankingPanel::ImgCloseList_Click() { Hide(); }

void RankingPanel::Pic_sortDetail_KeyDown(int16_t key) {
    if (key == KEY_ESC) Hide();
}

void RankingPanel::Pic_sortDetail_MouseDown(int16_t button, float X, float Y) {
    drag_.Start(Pic_sortDetail->Tag, button, X, Y);
}

// The panel restores its pictures after the drag step, and not while the
// pointer stays within the threshold of a held drag.
void RankingPanel::Pic_sortDetail_MouseMove(int16_t button, float X, float Y) {
    const PanelDrag::Step step = drag_.Follow(*Pic_sortDetail, Pic_sortDetail->Tag, button, X, Y);
    if (step == PanelDrag::Step::Held) return;
    if (step == PanelDrag::Step::Moved) {
        client.platform.clock.WaitSeconds(EVENT_PUMP_SECONDS);
        Pic_sortDetail->Refresh();
    }
    RestoreRankingPanelPictures();
}

void RankingPanel::Pic_sortDetail_MouseUp(int16_t button, float X, float Y) {
    drag_.End(*Pic_sortDetail, Pic_sortDetail->Tag, button, X, Y);
}

void RankingPanel::RestoreRankingPanelPictures() {
    Media& media = client.media;
    RestoreNormal(media, *ImgCloseList, CLOSE_PICTURES);
    RestoreNormal(media, *ImgUppage, UPPAGE_PICTURES, true);
    RestoreNormal(media, *ImgDownpage, DOWNPAGE_PICTURES, true);
    RestoreNormal(media, *ImgRefresh, REFRESH_PICTURES, true);
}

void RankingPanel::RestoreTablePictures() {
    if (!LaidOut()) return;
    RestoreNormal(client.media, *ImgCloseList, CLOSE_PICTURES);
    if (Pic_sortDetail->Visible()) RestoreRankingPanelPictures();
}
