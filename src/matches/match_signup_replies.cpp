// Commands 72 to 74: the server's replies to a sign-up and a cancellation,
// and the runs the player is registered for; with the lookups and redraws of
// the list panel that the channel's commands share.
//   72: 16-19 match id, 20-23 start of the run, 24 result (1 signed up),
//       25-26 entrants, 27-30 jade base (both only when signed up),
//       31-255 the server's text
//   73: 16-19 match id, 20-23 start (unused), 24 result (1 cancelled),
//       25-255 the server's text
//   74: 16 entries n (0 to 28); entry k from 17 + 9k: match id (4), start of
//       the run (4), state (1; 2 = under way with the player in it)
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/game_name.h"
#include "connection/match_numbers.h"
#include "connection/text_region.h"
#include "platform/clock.h"
#include "platform/gbk.h"

namespace {

constexpr int RESULT_AT = 24;
constexpr int ENTRANTS_AT = 25;
constexpr int JADE_BASE_AT = 27;
constexpr int SIGNUP_TEXT_AT = 31;
constexpr int CANCEL_TEXT_AT = 25;
constexpr uint8_t REPLY_DONE = 1;

constexpr int REGISTRATIONS_AT = 16;
constexpr int REGISTRATION_BYTES = 9;
constexpr int MAX_REGISTRATIONS = 28;
constexpr uint8_t REGISTRATION_RUNNING = 2;

// The match a reply names and the server's text. Index 0 when the match is
// not in the table (logged).
struct Reply {
    int16_t index = 0;
    int32_t match_id = 0;
    std::string message;
};

Reply ReadReply(Matches& m, const FrameReader& frame, int text_at) {
    Reply reply{0, 0, MatchText(frame, text_at)};
    reply.match_id = MatchLong(frame, MATCH_ID_AT);
    reply.index = m.book.FindCurMatchIndex(reply.match_id);
    if (reply.index < 1) m.client.LogUnknown("frame", frame.Byte(3));
    return reply;
}

// One registration of command 74 on its match: the registered run becomes
// the current run when it comes first, else the next run.
void ApplyRegistration(Matches& m, const FrameReader& frame, int at) {
    const int16_t i = m.book.FindCurMatchIndex(MatchLong(frame, at));
    if (i < 1) return;
    const int32_t secs = MatchLong(frame, at + 4);
    m.book.ApplyRegistration(i, TimeNumToStr(secs, true, m.G_MatchType), secs,
                             frame.Byte(at + 8) == REGISTRATION_RUNNING, m.client.platform.clock.TickCount());
    const MatchRecord& match = m.book.RunAt(i);
    if (match.CMstate == 1 && !m.buttons.RankingButtonShown()) m.buttons.ShowRankingButton(match.CId);
}

}  // namespace

// A sign-up the server confirmed: for the current run it is marked there;
// for the next run, or a run later than the current one, that run becomes
// the current run. Only the first case changes the display list.
void Matches::ReceiveSignUpReply(const FrameReader& frame) {
    if (!ReplyExpected()) return;
    const auto [i, match_id, message] = ReadReply(*this, frame, SIGNUP_TEXT_AT);
    if (i < 1) return;
    const int32_t secs = MatchLong(frame, RUN_START_AT);
    const std::string start = TimeNumToStr(secs, true, G_MatchType);
    if (frame.Byte(RESULT_AT) == REPLY_DONE) {
        const int16_t entrants = MatchInteger(frame, ENTRANTS_AT);
        const int32_t jade_base = MatchLong(frame, JADE_BASE_AT);
        const SignUpRun run = book.ConfirmSignUp(i, start, secs, entrants, client.platform.clock.TickCount());
        if (run != SignUpRun::Other) listPanel.SetMatchPrizeTable(book.RunAt(i), jade_base, start);
        if (run == SignUpRun::Current) {
            book.splitMatchInfo();
            listPanel.RefreshShownDetail(match_id);
        }
    }
    client.media.ShowSysMsg(gbk::FromUtf8("报名(") + start + gbk::FromUtf8(")：") + message);
}

void Matches::ReceiveCancelReply(const FrameReader& frame) {
    if (!ReplyExpected()) return;
    const auto [i, match_id, message] = ReadReply(*this, frame, CANCEL_TEXT_AT);
    if (i < 1) return;
    if (frame.Byte(RESULT_AT) == REPLY_DONE) {
        book.CancelSignUp(i, client.platform.clock.TickCount());
        book.splitMatchInfo();
        listPanel.RefreshShownDetail(match_id);
    }
    client.media.ShowSysMsg(message);
}

// A reply before the list page is shown switches the channel off, silently.
bool Matches::ReplyExpected() {
    if (list_fetch.list_state.IsShown()) return true;
    ChannelOffReset();
    return false;
}

// The registrations mark their matches; with a list read and no download
// under way the list page is built and the match button comes out.
void Matches::ReceiveOwnRegistrations(const FrameReader& frame) {
    if (!list_fetch.list_state.ListExpected()) return client.LogUnknown("command", CMD_MATCH_MINE);
    if (list_fetch.Md5_Server.empty() || list_fetch.g_match_list_url.empty()) return ChannelOffReset();
    list_fetch.list_state.RegistrationsArrived();
    const int entries = frame.Byte(REGISTRATIONS_AT);
    for (int k = 0; k < entries; ++k) {
        if (k == MAX_REGISTRATIONS) throw RuntimeError("match frame: more than 28 registrations");
        ApplyRegistration(*this, frame, REGISTRATIONS_AT + 1 + REGISTRATION_BYTES * k);
    }
    ShowListWhenComplete();
}
