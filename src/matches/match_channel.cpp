// The match channel: commands 72 to 99 as the dispatcher hands them on.
#include "app/client.h"
#include "connection/channel_commands.h"

Matches::Matches(Client& client)
    : client(client),
      buttons(client),
      listPanel(client),
      rankingPanel(client),
      list_fetch(client, book),
      match_clock(client.platform.clock),
      requests(client, match_clock),
      banner(client),
      infoBox(client) {
    list_fetch.PrepareForList = [this] { initMatchUI(); };
    list_fetch.ShowDownloadedList = [this] { return ShowDownloadedList(); };
}

Matches::~Matches() = default;

void Matches::initMatchData() {
    g_auto_signup_secs = 0;
    buttons.ForgetButtonLines();

    book.ClearTables();
    client.shop.ForgetItems();

    g_match_state_last = 0;
    list_fetch.Reset();

    g_rank_refresh_tick = 0;
    match_clock.Reset();
}

// Every number of the channel reaches its owner's handler; the numbers that
// carry nothing for the client (76, 84, 96 to 99) and any other reach the
// log's unknown line. The handlers raise RuntimeError for a field past the
// channel's limits (match_numbers.h); the decoder does not catch it, so it
// ends in the dispatcher's error path.
void Matches::MatchMsgDecode(const FrameReader& frame) {
    const uint8_t command = frame.Byte(3);
    switch (command) {
    case CMD_MATCH_SIGNUP: return ReceiveSignUpReply(frame);
    case CMD_MATCH_CANCEL: return ReceiveCancelReply(frame);
    case CMD_MATCH_MINE: return ReceiveOwnRegistrations(frame);
    case CMD_MATCH_STATE: return ReceiveMatchState(frame);
    case CMD_MATCH_PLACE: return ReceiveOwnPlace(frame);
    case CMD_MATCH_FINAL: return ReceiveFinalResult(frame);
    case CMD_MATCH_ENTRANTS: return ReceiveEntrants(frame);
    case CMD_MATCH_JADE_BASE: return ReceiveJadeBase(frame);
    case CMD_MATCH_CHAMPION: return ReceiveChampion(frame);
    case CMD_MATCH_AUTO_SIGNUP: return ReceiveAutoSignUpWindow(frame);
    case CMD_COINS_CHANGE: return client.dispatch.ReceiveOwnCoins(frame);
    case CMD_OTHER_COINS: return client.dispatch.ReceiveOtherCoins(frame);
    case CMD_MATCH_RANKING: return ReceiveRankingPage(frame);
    case CMD_SMOKE: return banner.ReceiveSmokeNotice(frame);
    case CMD_PRIZE_RANK: return client.rewards.prizeRanking.ParsePrizeRankList(frame);
    case CMD_ACTIVITY: return client.rewards.ReceiveActivity(frame);
    case CMD_MATCH_LIST: return ReceiveMatchList(frame);
    case CMD_SERVER_TIME: return ReceiveServerTime(frame);
    case CMD_MATCH_SCHEDULE: return ReceiveSchedule(frame);
    case CMD_MATCH_NEXT: return ReceiveNextRun(frame);
    case CMD_PROP_BAG: return client.shop.ReceivePropBag(frame);
    case CMD_PROP_CHANGE: return client.shop.ReceivePropChange(frame);
    default: return client.LogUnknown("command", command);
    }
}

void Matches::ChannelOffReset() {
    list_fetch.list_state.SwitchOff();
    buttons.HideMatchButtons();
}
