// The ranking panel's handlers: the ranking button opens it for the match the
// channel pointed it at (asking the server for a fresh ranking unless a
// cool-down runs) and closes it; the refresh asks again once the match clock
// has ended the cool-down; the paging steps through the places held; Esc
// closes it. Dragging and hover pictures are the list panel's handlers.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"

#include <algorithm>
#include <cstdint>

namespace {

// CMstate of a run under way.
constexpr uint8_t RUN_UNDER_WAY = 1;

// A request went out or a cool-down runs: the refresh waits, disabled.
void ShowRefreshWaiting(Media& media, Image& refresh) {
    refresh.Tag = "2";
    media.LoadResPicture(refresh, GIF_REFRESH_WAITING);
    refresh.SetEnabled(false);
}

}  // namespace

void Matches::ConnectRankingHandlers() {
    MatchPanels* p = panels_.get();
    if (!p) return;
    p->ImgShowSort->MouseDown = [this](int16_t, int16_t, float, float) { ImgShowSort_MouseDown(); };
    // A disabled button takes no click: the refresh waits out its cool-down.
    const auto click = [p](Control& control, std::function<void()> handler) {
        p->events.push_back(std::make_unique<MouseEvents>(control, nullptr, [&control, handler = std::move(handler)] {
            if (control.Enabled()) handler();
        }));
    };
    click(*p->ImgUppage[1], [this] { ImgUppage_Click(1); });
    click(*p->ImgDownpage[1], [this] { ImgDownpage_Click(1); });
    click(*p->ImgRefresh, [this] { ImgRefresh_Click(); });
    p->events.push_back(std::make_unique<KeyEvents>(
        *p->Pic_sortDetail, [this](int16_t key, int16_t) { Pic_sortDetail_KeyDown(key); }, nullptr, true));
}

const MatchRecord* Matches::RankedMatch() {
    if (!panels_) return nullptr;
    const int32_t match_id = book.RankedMatchId();
    if (match_id <= 0) return nullptr;
    const int16_t i = book.FindCurMatchIndex(match_id);
    return i < 1 ? nullptr : &book.RunAt(i);
}

void Matches::RequestRanking(const MatchRecord& match) {
    g_rank_refresh_tick = client.platform.clock.TickCount();
    book.ForgetRankingPage();
    SendMatchSortRequest(match);
}

void Matches::ImgShowSort_MouseDown() {
    MatchPanels* p = panels_.get();
    if (!p || g_ranking_button_busy) return;
    const BusyMark mark(g_ranking_button_busy);
    PictureBox& panel = *p->Pic_sortDetail;
    if (panel.Visible()) {
        panel.SetVisible(false);
        return;
    }
    const MatchRecord* match = RankedMatch();
    if (!match) return;
    FillRankingPanel(*match);
    p->Pic_matchDetail->SetVisible(false);
    if (!ZoomPanelOpen(panel, *p->ImgShowSort)) return;
    // The zoom let events run: a new schedule may have replaced the match.
    if ((match = RankedMatch())) ShowRankingPage(*match, 1);
}

// The gap, rules and time lines; a running match asks for its ranking unless
// a cool-down runs, any other ends the cool-down and hides the refresh.
void Matches::FillRankingPanel(const MatchRecord& match) {
    MatchPanels& p = *panels_;
    p.LblSortInfo[2]->SetCaption(LeaderGapText(match));
    const bool typed = match.TypeIdx >= 1 && match.TypeIdx <= book.MatchTypeCount();
    p.LblSortInfo[4]->SetCaption(gbk::FromUtf8("比赛规则：") + (typed ? book.MatchTypeAt(match.TypeIdx).TypeRule : ""));
    const bool running = match.CMstate == RUN_UNDER_WAY;
    if (!running)
        g_rank_refresh_tick = 0;
    else if (g_rank_refresh_tick == 0)
        RequestRanking(match);
    Image& refresh = *p.ImgRefresh;
    ShowRefreshWaiting(client.media, refresh);
    refresh.SetVisible(running);
    Label& time = *p.LblSortTime;
    time.SetCaption(running ? match.StratTime : match.EndStratTime);
    time.SetVisible(true);
    time.ZOrder(0);
    p.LblSortInfo[3]->SetCaption("");
    p.LblSortInfo[3]->SetVisible(false);
}

void Matches::ImgRefresh_Click() {
    const MatchRecord* match = RankedMatch();
    if (!match || match->CMstate != RUN_UNDER_WAY) return;
    RequestRanking(*match);
    ShowRefreshWaiting(client.media, *panels_->ImgRefresh);
}

// Ten places a page, from the ranking page shown (none while a
// requested ranking is on its way: next shows the first page).
void Matches::StepRankingPage(bool next) {
    const MatchRecord* match = RankedMatch();
    if (!match) return;
    const int64_t page = book.RankingPage();
    const int64_t pages = book.RankingPages();
    if (next ? page >= pages : page <= 1) return;
    const int64_t start = (next ? page : page - 2) * PAGE_PLACES + 1;
    ShowRankingPage(*match, static_cast<int16_t>(std::clamp<int64_t>(start, 1, INT16_MAX)));
}

void Matches::Pic_sortDetail_KeyDown(int16_t key) {
    MatchPanels* p = panels_.get();
    if (!p || key != KEY_ESC) return;
    p->Pic_sortDetail->SetVisible(false);
}
