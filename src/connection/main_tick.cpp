// The 50 ms main tick: one pass of every periodic step, in a fixed order.
#include "app/client.h"
#include "connection/commands.h"
#include "connection/hall_messages.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "platform/process.h"

namespace {
// Receive steps without a frame while seated before the link counts as dead
// (about 4 minutes).
constexpr int32_t SILENT_LINK_STEPS = 2400;
}  // namespace

// All seven counters advance before any step reads them; each step then tests and resets only its
// own counter, in the fixed order login, send, receive, blink, the two countdowns and the link
// check.
void Connection::TimerBong_Timer() {
    // Off while the tick runs, so a wait inside it never starts a second tick.
    TimerBong.SetEnabled(false);
    for (TickCounter* counter : {&g_send_ticks, &g_recv_ticks, &g_login_ticks, &g_blink_ticks, &g_link_watch_ticks,
                                 &g_turn_countdown_ticks, &g_start_countdown_ticks})
        counter->Count();
    client.play.CountClaimBubbleTick();
    ModuleTicks();
    LoginStep();
    SendStep();
    ReceiveStep();
    BlinkStep();
    TurnCountdownStep();
    StartCountdownStep();
    LinkCheckStep();
    client.play.StepClaimBubble();
    // FeedStep runs only while the props buffer is on; emoticon expiry and badge animation run
    // when the buffer is off or FeedStep returns false.
    if (!client.props.g_prop_buffer_on || !client.props.FeedStep()) {
        client.panels.words.ExpireEmoticons();
        client.dispatch.AnimateBadges();
    }
    TimerBong.SetEnabled(true);
}

void Connection::ModuleTicks() {
    Rewards& rewards = client.rewards;
    client.matches.refreshLeftTime();
    rewards.StepHandEnd();
    client.panels.words.CountEmoticonTick();
    if (rewards.jackpot.Rolling()) rewards.jackpot.UpdateJackpotDigits();
}

void Connection::LoginStep() {
    // The login frame goes out only on a due tick with nothing waiting to be received. The hall
    // gets the not-logged-in notice on each such tick, even while the socket is not yet connected.
    // In that case g_login_pending stays set, and the step tries again on its next due tick.
    if (g_login_pending && g_login_ticks.Due() && link.RecvWaiting() == 0) {
        hall.PostToHall(WM_GAME_NOT_LOGGED_IN);
        if (Winsock1.State() == TcpLink::StateConnected) {
            g_logged_in = -1;
            SendLoginFrame();
            g_link_watch_on = true;
            g_link_watch_ticks = 0;
            g_login_pending = false;
            g_login_ticks = 0;
            if (client.props.Prop_GameDllState > 0) client.props.rec_state(MJTABLE_PROPS_STATE_LINK, true);
        }
    }
    g_login_ticks.Wrap();
}

void Connection::SendStep() {
    // Each due pass sends at most one frame. With nothing queued or a socket that is not
    // connected, g_send_pending is cleared, and sending stops until something sets it again.
    if (g_send_pending && g_send_ticks.Due()) {
        if (link.HasFrameToSend() && Winsock1.State() == TcpLink::StateConnected) {
            SendOrHoldFrame(link.TakeFrameToSend());
        } else {
            g_send_pending = false;
        }
        g_send_ticks = 0;
    }
    g_send_ticks.Wrap();
}

// Props frames of the cigarette purchase are held by the shop while a
// settlement is received; the dispatcher sends them when the next hand starts.
void Connection::SendOrHoldFrame(const Frame& frame) {
    // HoldFrame returning false means the shop kept nothing, so the frame goes to the socket at
    // once.
    if (!client.shop.HoldFrame(frame, client.dispatch.g_in_session)) Winsock1.SendData(frame.data(), frame.size());
}

void Connection::ReceiveStep() {
    if (g_data_arrived && g_recv_ticks.Due()) {
        // The silence count grows only while a session runs.
        if (client.dispatch.g_in_session) LinkWatchdog();
        // A parked frame that is due goes before a new one, and only one frame is handled per due
        // pass.
        if (ParkedFrameDue())
            DispatchParkedFrame();
        else if (link.HasFrame())
            ReceiveFrame();
        // The counter restarts at 1 rather than 0 while another frame or a due parked frame is
        // waiting.
        g_recv_ticks = link.HasFrame() || ParkedFrameDue() ? 1 : 0;
    }
    g_recv_ticks.Wrap();
}

// A player who left during a settlement leaves once it is shown; the
// settlement's own frames behind that news are read meanwhile.
void Connection::ReceiveFrame() {
    ReadPacket();
    // While g_settling is set, a player-left frame is parked instead of dispatched; if the ring
    // refuses it, the packet is put back to be read on a later pass.
    if (g_settling && info.cmd == CMD_PLAYER_LEFT) {
        // Beyond four parked, the frame waits at the head of the ring.
        if (!link.ParkFrame(Received().Bytes())) link.UnreadPacket();
        // Only the low four bits of the seat are compared with our own seat, so the keep-alive
        // starts when someone else left.
        if ((info.seat & 15) != client.table.custom[0].seat && !TimerKeepAlive.Enabled())
            TimerKeepAlive.SetEnabled(true);
        return;
    }
    DispatchReceived();
}

void Connection::DispatchParkedFrame() {
    ReadParkedPacket();
    DispatchReceived();
}

void Connection::DispatchReceived() {
    // Any frame dispatched during a session resets the silence count, and parked frames count too.
    if (client.dispatch.g_in_session) g_no_frame_count = 0;
    client.dispatch.DispatchServerCommand(info, Received());
}

void Connection::LinkWatchdog() {
    // On the 2400th step in a row without a dispatched frame, the count restarts at 0 and the
    // table drops to idle after the hall gets the screen back.
    if (++g_no_frame_count < SILENT_LINK_STEPS) return;
    g_no_frame_count = 0;
    if (!hall.HallWindowExists()) client.platform.process.End(0);
    if (client.props.Prop_GameDllState > 0) client.props.ExitPropPlugin(0);
    client.mainForm.SetState(Form::Minimized);
    hall.RestoreHallWindow();
    ClearTableToIdle();
    client.table.Sysmsg[0]->Clear();
    client.table.Sysmsg[0]->AddItem(gbk::FromUtf8("已经与服务器断开连接，请重新入座！"));
}

void Connection::BlinkStep() {
    if (g_blink_on && g_blink_ticks.Due()) {
        client.play.StepDiscardBlink();
        client.panels.chat.StepChatFlash();
        g_blink_ticks = 0;
    }
    g_blink_ticks.Wrap();
}

// One step a second by the seconds-since-midnight clock; a negative difference
// means midnight passed and counts as a second.
bool Connection::SecondPassed(double& last) {
    // Example: with last = 86399.6 and now = 0.3, elapsed is negative, so a second has passed and
    // last becomes 0.3; with last = 10.2 and now = 10.9, elapsed is 0.7 and nothing happens.
    const double now = client.platform.clock.SecondsSinceMidnight();
    const double elapsed = now - last;
    if (elapsed < 1 && elapsed >= 0) return false;
    last = now;
    return true;
}

void Connection::TurnCountdownStep() {
    if (g_table_active && g_turn_countdown_on && SecondPassed(g_turn_tick_time)) {
        if (client.session.CountDownSecond()) {
            client.table.StepCountdownDigits(client.session);
            if (client.session.CountdownNearEnd() && client.media.g_sound_on == -1) {
                client.media.PlaySoundFile(client.media.SoundPath(SOUND_TISHI), 0);
                client.media.SetSoundVolume(3000);
            }
        }
        // When the countdown has run out on another player's turn, it just stops. On our turn it
        // times out only if MayTimeOut allows; otherwise the countdown stays on and is checked
        // again each second.
        if (client.session.CountdownRanOut()) {
            if (!client.session.IsMyTurn()) {
                StopTurnCountdown();
            } else if (client.session.MayTimeOut()) {
                TurnTimedOut();
            }
        }
        g_turn_countdown_ticks = 0;
    }
    g_turn_countdown_ticks.Wrap();
}

void Connection::TurnTimedOut() {
    client.session.TimeOutTurn();
    // The F1 key press is made for the player only when not on autoplay and CountTimeout returns
    // true; the props plugin also gets it when loaded.
    if (!client.session.IsAutoPlay() && client.session.CountTimeout()) {
        if (client.props.Prop_GameDllState > 0) client.props.SetKeyDown(KEY_F1);
        client.play.Pic1_KeyDown(KEY_F1, 0);
    }
    if (client.play.g_zhahu_open) client.play.HideZhahu();
    StopTurnCountdown();
    // Fast mode plays the turn with AutoPlayTurn; otherwise AutoPlayTimeout is used.
    if (client.session.IsFastMode())
        client.seats.AutoPlayTurn();
    else
        client.seats.AutoPlayTimeout();
}

void Connection::StartCountdownStep() {
    if (g_table_active && g_start_countdown_on && SecondPassed(g_start_tick_time)) {
        // When CountDownSecond returns false, the start countdown ends instead of showing digits.
        if (client.session.CountDownSecond()) {
            client.table.StepCountdownDigits(client.session);
        } else {
            StartCountdownEnded();
        }
        g_start_countdown_ticks = 0;
    }
    g_start_countdown_ticks.Wrap();
}

void Connection::StartCountdownEnded() {
    client.table.HideCountdown();
    // The table is prepared here only if the dispatcher has not already prepared it; the bet is
    // applied before the ready frame goes out.
    if (!client.dispatch.g_table_prepared) client.dispatch.PrepareTableForNextHand();
    client.rewards.betStrip.ApplyBetForComingHand();
    SendReadyFrame(client.table.custom[0].seat);
    client.panels.shuffle.StartSeatShuffleIfAsked();
    g_start_countdown_on = false;
}

void Connection::SendReadyFrame(uint8_t seat) {
    MsgInfo ready;
    ready.cmd = CMD_CONTINUE;
    ready.seat = seat;
    // The ready mark travels in Value[3] of a CMD_CONTINUE message.
    ready.Value[3] = CONT_READY;
    SendGameMessage(ready);
}

void Connection::LinkCheckStep() {
    if (g_link_watch_on && g_link_watch_ticks.Due()) {
        // The socket state is looked at only on due ticks while the watch is on.
        if (Winsock1.State() != TcpLink::StateConnected) LinkLost();
        g_link_watch_ticks = 0;
    }
    g_link_watch_ticks.Wrap();
}

void Connection::LinkLost() {
    if (client.props.Prop_GameDllState > 0) client.props.rec_state(MJTABLE_PROPS_STATE_LINK, false);
    if (!hall.HallWindowExists()) client.platform.process.End(0);
    // With reconnection not allowed, g_link_watch_on stays set, so the loss is found again on
    // every due tick.
    if (!g_reconnect_allowed) return;
    g_table_active = 0;
    g_link_watch_on = false;
    g_link_watch_ticks = 0;
    // A reconnection window that is already loaded is kept, so attempts under way go on.
    LoadReconnectWindow();
}
