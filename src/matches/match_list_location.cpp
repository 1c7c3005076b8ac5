// Command 80: where the match list lies, its MD5, and the network side and
// room base the cigarette bet uses; and the list's page, shown once the list
// is read and the registrations are in.
//   16-47    MD5 of the list, hexadecimal text
//   48-255   URL of the list, a text region; z is the zero byte ending it
//   z+1      version (unused)   z+2  network side, 0 meaning 2
//   z+3      membership (unused)   z+4..z+7  room base, unsigned, 0 meaning 200
#include "app/client.h"
#include "connection/text_region.h"
#include "platform/spaces.h"

namespace {

constexpr int LIST_MD5_AT = 16;
constexpr int LIST_MD5_END = 48;
constexpr int LIST_URL_AT = 48;
constexpr uint8_t DEFAULT_NET_DIRECTION = 2;
constexpr double DEFAULT_ROOM_BASE = 200;

// The last run the player takes part in that is under way, for the ranking
// button.
const MatchRecord* RunningMatchOfPlayer(const MatchBook& book) {
    const MatchRecord* running = nullptr;
    for (int16_t i = 1; i <= book.CurMatchCount(); ++i) {
        const MatchRecord& match = book.RunAt(i);
        if (!match.StratTime.empty() && match.CMstate == 1 && match.SignFlg == 1) running = &match;
    }
    return running;
}

}  // namespace

void Matches::ReceiveMatchList(const FrameReader& frame) {
    std::string& g_match_list_url = list_fetch.g_match_list_url;
    list_fetch.CancelMatchListDownload();
    list_fetch.list_state.NewLocation();
    book.ForgetSchedule();
    g_match_list_url = MatchText(frame, LIST_URL_AT);
    // A URL filling its whole region still has its tail when the byte after
    // it is zero.
    const int z = LIST_URL_AT + static_cast<int>(g_match_list_url.size());
    if (frame.Byte(z) == 0) {
        const uint8_t side = frame.Byte(z + 2);
        const uint32_t base = frame.U32LittleEndian(z + 4);
        client.shop.SetNetDirectionAndRoomBase(side ? side : DEFAULT_NET_DIRECTION, base ? base : DEFAULT_ROOM_BASE);
    }
    g_match_list_url = TrimSpaces(g_match_list_url);
    if (g_match_list_url.empty()) return SwitchMatchListOff();
    list_fetch.Md5_Server = TrimSpaces(frame.Text(LIST_MD5_AT, LIST_MD5_END));
    if (list_fetch.Md5_Server.empty()) return SwitchMatchListOff();
    list_fetch.LoadMatchList();
}

void Matches::SwitchMatchListOff() {
    list_fetch.list_state.Withdraw();
    buttons.HideMatchButtons();
}

Matches::PageShowing Matches::ShowListWhenComplete() {
    MatchListState& list_state = list_fetch.list_state;
    if (!list_state.ReadAndRegistered()) return PageShowing::Waiting;
    book.splitMatchInfo();
    int16_t page = 1;
    if (!listPanel.InitCurMatchShow(page)) {
        list_state.SwitchOff();
        return PageShowing::Failed;
    }
    list_state.ShowPage();
    buttons.ShowMatchButtons();
    return PageShowing::Shown;
}

// The downloaded list goes on the table when the registrations came
// meanwhile, with the ranking button of a run the player is in.
bool Matches::ShowDownloadedList() {
    switch (ShowListWhenComplete()) {
    case PageShowing::Waiting: return true;
    case PageShowing::Failed: return false;
    case PageShowing::Shown: break;
    }
    if (const MatchRecord* running = RunningMatchOfPlayer(book)) buttons.ShowRankingButton(running->CId);
    listPanel.ShowMatchDetail(book.SlotRow(0));
    return true;
}
