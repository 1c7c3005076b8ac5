#pragma once
// Server command dispatch.
#include "connection/frame.h"
#include "dispatch/player_detail.h"
#include "media/animation.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Client;

class Dispatch {
public:
    explicit Dispatch(Client& client);
    // The one entry of every received frame: refreshes the echo tag and runs
    // the branch of the frame's command.
    void DispatchServerCommand(const MsgInfo& info, const FrameReader& frame);

private:
    // The branches, one a command. Each is handed the frame's header in `info`;
    // a branch that reads the payload is handed the frame too.
    // Deal, draw and discard (deal_commands.cpp).
    void ReceiveDeal(const MsgInfo& info, const FrameReader& frame);
    void ReceiveDraw(const MsgInfo& info);
    void ReceiveDiscard(const MsgInfo& info);
    // The first steps of commands 2, 5, 6 and 7: no turn is open.
    void TurnReset();
    // Turn prompt and claim (prompt_commands.cpp).
    void ReceivePrompt(const MsgInfo& info, const FrameReader& frame);
    void ReceiveClaim(const MsgInfo& info);
    // Seating and ready marks (seating_commands.cpp).
    void ReceiveSeatPlayer(const MsgInfo& info);
    void ReceivePlayerReady(const MsgInfo& info, const FrameReader& frame);
    // Hand start, dice and the wall (hand_start.cpp).
    void ReceiveHandStart(const MsgInfo& info, const FrameReader& frame);
    // Wild and pi tiles (wild_tiles.cpp).
    void ReceiveWildTiles(const MsgInfo& info, const FrameReader& frame);
    // The countdown animation (countdown_animation.cpp).
    void ReceiveCountdownAnimation(const MsgInfo& info);
    // A player's record (player_info.cpp).
    void ReceivePlayerInfo(const MsgInfo& info, const FrameReader& frame);
    // Continue, leave and next-hand notices (continue_command.cpp).
    void ReceiveContinue(const MsgInfo& info, const FrameReader& frame);
    // One seat's settlement of the hand (settle_command.cpp).
    void ReceiveSettle(const MsgInfo& info, const FrameReader& frame);
    // The end-of-hand reveal and the snapshot's header (reveal_commands.cpp,
    // snapshot_header.cpp).
    void ReceiveRevealTiles(const MsgInfo& info, const FrameReader& frame);
    // A player left the table (player_left.cpp).
    void ReceivePlayerLeft(const FrameReader& frame);
    // One seat of a running hand's snapshot (seat_snapshot.cpp).
    void ReceiveSnapshotSeat(const MsgInfo& info, const FrameReader& frame);
    void ReceiveSnapshotHeader(const MsgInfo& info);

public:
    // The wall: 136 positions, the head where the deal and the draws take
    // their tiles and the tail where kong replacements come from. Each returns
    // the position taken and moves on.
    int16_t TakeWallHead();
    int16_t TakeWallTail();

    // No hand prepared or running.
    void StartUp();
    // Out of the session: the players' records keep only who they are.
    void ResetToIdle();
    void LeaveSession() { g_in_session = 0; }
    // The table's first layout: no hand runs, no arrival is counted, and the
    // table waits for the continue.
    void WaitForFirstHand() {
        g_waiting_continue = -1;
        g_arrival_counting = 0;
        g_hand_running = 0;
    }
    // The per-hand reset of the seat records.
    void ResetHandState() {
        g_wild_tile = -1;
        g_must_discard = 0;
        g_arrival_count = 0;
        g_settle_count = 0;
        LeaveSession();
    }
    // No badge animates.
    void ResetBadges() {
        g_vip_anim.fill(0);
        g_vip_shown.fill(0);
        g_vip_any = 0;
    }
    // A new wall: no tail tile is revealed.
    void ClearTailTiles() {
        g_tail_tiles.fill(0);
        g_tail_pos.fill(0);
        g_tail_count = 0;
    }
    // Revealed tail tile `k` was turned face up and left the wall.
    void MarkTailTileShown(int k) { g_tail_pos.at(k) = -1; }
    // The server's wealth text: the wealth label shows it and the result
    // display takes it.
    void ShowWealthText(const std::string& text);
    void ClearWealthMultipliers() { std::fill(std::begin(g_seat_wealth_mult), std::end(g_seat_wealth_mult), 0); }
    void SetTablePrepared(bool prepared) { g_table_prepared = prepared ? -1 : 0; }
    // The countdown animation stops and its frames are hidden.
    void StopCountdownAnimation();
    // A watching client's command line names the watched player.
    void SetWatchedPlayer(double uid) { Detail[0].uid = uid; }
    // The main tick's step of the membership badges: each shown badge turns
    // to its next picture every 500 ms.
    void AnimateBadges();

    Client& client;
    // The wall (wall_model.cpp).
    int16_t g_wall_start = 0;
    int16_t g_wall_end = 0;
    std::array<PlayerDetail, 4> Detail;
    uint8_t g_prompt_tag = 0;
    bool g_seats_assigned = false;
    int32_t g_seat_wealth_mult[4] = {0, 0, 0, 0};
    int32_t g_wealth_mult = 0;
    int16_t g_in_session = 0;
    int16_t g_hand_running = 0;
    int16_t g_waiting_continue = 0;
    int16_t g_arrival_counting = 0;
    int16_t g_arrival_count = 0;
    int16_t g_settle_count = 0;
    int16_t g_must_discard = 0;
    int16_t g_table_prepared = 0;
    int16_t g_wild_tile = -1;
    int16_t g_pi_tile = 0;
    int16_t g_pi_tile2 = 0;
    int16_t g_rule_variant = 0;  // 2 red-dragon rule, 3 pi rule
    // Tail tiles of the reveal and the wall positions they came from.
    std::array<int16_t, 5> g_tail_tiles{};
    std::array<int16_t, 5> g_tail_pos{};
    uint8_t g_tail_count = 0;
    int32_t g_user_id = 0;
    std::array<std::string, 4> g_seat_voice;
    int16_t g_countdown_anim_on = 0;
    std::array<int16_t, 4> g_vip_anim{};
    std::array<int16_t, 4> g_vip_shown{};
    int16_t g_vip_any = 0;

    // State of the deal, draw and discard commands.
    // The seats a deal step serves, as seat bits: the local seat first, then
    // the next, the opposite and the previous.
    static std::array<uint8_t, 4> DealOrder(uint8_t own_seat);

    // State of the turn prompt and the claims.
    // -1 once a pass or a chow, pung or kong claim went out for this prompt.
    int16_t g_action_sent = 0;
    // By button (chow, pung, kong, win, pass): 2 while the prompt offers it.
    std::array<int16_t, 5> g_action_button_state{};
    // The whole offer of the last prompt with a kong in it.
    int16_t g_allowed_actions = 0;
    // The win offered: 1 a real one; a false win 2 alone, 3 beside a chow,
    // pung or kong.
    int16_t g_hu_prompt = 0;
    // The local player's answers change the prompt's state through these.
    void SetMustDiscard(bool due) { g_must_discard = due ? -1 : 0; }
    void MarkActionSent() { g_action_sent = -1; }
    void WithdrawOffers() { g_action_button_state.fill(0); }
    void WithdrawOffer(int button) { g_action_button_state.at(button) = 0; }
    void ClearHuPrompt() { g_hu_prompt = 0; }

    // State of the seating and the ready marks.
    // (g_arrival_count, g_arrival_counting and g_seats_assigned above.)
    // The start button counts as pressed and shows it.
    void ShowStartButtonPressed();
    // The start button pressed and the table cleared for the coming hand.
    void PrepareTableForNextHand();

    // State of the hand start.
    // Frame byte 16 of the hand start: the hand counts with the second roll.
    int16_t g_dice_doubling = 0;
    // The wealth multiplier's caption for the result display, "0" for none.
    std::string g_wealth_caption = "0";
    // The five action buttons hidden, disabled and showing their idle pictures.
    void ResetActionButtons();

    // State of the wild and pi tiles and of the countdown animation.
    // Consecutive wild tiles of the hand, 0 none.
    int16_t g_wild_streak = 0;
    // The wall position the pi tile was taken from.
    int16_t g_pi_wall_pos = 0;
    // Made by the first countdown animation and kept: the three frames in
    // the middle of the table, the timer that turns them and the animation.
    std::unique_ptr<Image> Picture_ani1, Picture_ani2, Picture_ani3;
    std::unique_ptr<Timer> Timer_ani;
    std::unique_ptr<Animation> g_countdown_anim;

private:
    // State of the player records and the login reply.
    // Command 20 in its steps (player_info.cpp, player_video.cpp,
    // player_labels.cpp, seat_draw.cpp). Watching, the frame is held until the
    // table's fourth arrives; true when this frame is that fourth.
    bool HoldWatchedFrame(const FrameReader& frame);
    int PlaceUnseatedPlayer(const std::string& account_name);
    void ReceiveOwnSeatRecord(const FrameReader& frame);
    // The plug-in takes the record of the player at a position, whose avatar
    // picture is then hidden and disabled; a refusal switches the plug-in off.
    void NoticePluginOfPlayer(int position);
    void ShowPlayerRecord(int position, const FrameReader& frame);
    void ShowPlayerLabels(int position);
    // Avatar, nickname, coins and level at the table and in the result
    // windows, from the position's record.
    void ShowSeatLabels(int position);
    // The position's coins in its coins label, followed by "金币".
    void ShowPlayerCoins(int position);
    void ShowTableRules(const FrameReader& frame, int position);
    void ShowBadge(int position);
    // Bytes 234-237; false, with the wealth picture and label hidden, when
    // the table has no multiplier.
    bool ReadWealthMultiplier(const FrameReader& frame, int position);
    // The wealth label's size and place by the number it shows.
    void PlaceWealthLabel(int32_t shown);
    // The fourth arrival: the seat draw and the voice sets.
    void SeatDrawWhenAllArrived();
    void HandOutVoiceSets();
    // The table window back from minimised, in front of the hall.
    void BringTableWindowUp();
    // The same before a hand is followed (the next hand, a watched table
    // rebuilt), unless the automatic play minimised the window.
    void BringTableUpForHand();
    // Video of command 20, behind the video switch but the first.
    void ResetRemoteVideo();
    // The video pictures of position k (1 to 3) hidden.
    void HideRemoteVideo(int k);
    void NoticeChangedPlayer(int position);
    void LinkVideoPeer(int position);
    void StartOwnVideo();
    // Command 16's kinds (continue_command.cpp, hand_end_question.cpp,
    // table_break_up.cpp).
    void ReceiveHandEndQuestion(const MsgInfo& info, const FrameReader& frame);
    void ReceiveNextHand(const MsgInfo& info, const FrameReader& frame);
    void ReceivePlayersLeft(const MsgInfo& info);
    void ReceiveCoinsLow(const MsgInfo& info);

public:
    // State of the settlement frames.
    // The fan of each position's settlement, by screen position.
    std::array<int16_t, 4> g_hand_fan{};
    // Frame byte 30 of the last settlement: 1 one amount, 2 two.
    int16_t g_settle_kind = 0;
    // The hand is over and the table waits: the two system lines ask for the
    // continue, the start button is free again and, unless watching, the
    // start countdown runs from `seconds`.
    void InviteNextHand(int16_t seconds);

    // State of the end-of-hand reveal and the snapshot header.
    // The dealer's seat bit and the two values the wall start comes from, kept
    // for the watched table's seating.
    uint8_t g_snapshot_dealer = 0;
    std::array<int16_t, 2> g_snapshot_dice{};

    // State of the watched table and its snapshot (watched_seating.cpp,
    // seat_snapshot.cpp, snapshot_completion.cpp).
    // The four players' frames of a watched table, held until the fourth
    // arrives; a slot is free while its command byte (3) is 0.
    std::array<Frame, 4> g_watch_frames{};
    // The largest head count and the smallest tail mark of the seat
    // snapshots so far.
    std::array<int16_t, 2> g_snapshot_ext{};
    // Each position's number of discards.
    std::array<int16_t, 4> g_snapshot_b7{};
    // Wall images the snapshot has handed out, counted from the head.
    int16_t g_snapshot_tmp = 0;
    // -1 once a snapshot rebuilt the watched table; the return to idle
    // clears it.
    int16_t g_watch_seat_bit = 0;
    // The next wall image for a snapshot's discard; -1 once none is given
    // back and the images handed out have passed the head count.
    int16_t TakeSnapshotDiscardImage() {
        return snapshot_free_.empty() && g_snapshot_tmp > g_snapshot_ext[0] ? -1 : TakeSnapshotImage();
    }

    // The settlement frames. Commands 9 and 17 share one count of frames;
    // true at a hand's fourth, which starts the count again.
    bool CountSettleFrame() {
        if (++g_settle_count < 4) return false;
        g_settle_count = 0;
        return true;
    }
    // What a settled hand changes of a player's record.
    void SetPlayerLevel(int position, const std::string& level) { Detail.at(position).levelname = level; }
    void SetPlayerCoins(int position, double coins) { Detail.at(position).ucoin = coins; }
    // Coins won or lost outside a hand: never below 0; the seat's coins label
    // shows the new amount (player_labels.cpp).
    void AddPlayerCoins(int position, double change);
    // Commands 91 and 92 of the match channel: the player's own coins changed
    // outside a hand, with a message; another player's at the table, silently
    // (coin_notices.cpp).
    void ReceiveOwnCoins(const FrameReader& frame);
    void ReceiveOtherCoins(const FrameReader& frame);
    void SetPlayerPoints(int position, double points) { Detail.at(position).score = points; }
    void CountPlayerHand(int position, bool won) { ++(won ? Detail.at(position).wins : Detail.at(position).losses); }

private:
    // Steps of the seating, the hand start, the reveal and the watched table.
    // The three others are ready after a hand: the table is prepared.
    void PrepareWhenOthersReady();
    // The table cleared, laid out and its seat records reset for a hand.
    void ClearTableForHand();
    void HideReadyMarks();
    // The fourth arrival: every screen position takes its seat and name,
    // counted from the seat whose name is the local player's.
    void AssignSeats();
    void ShowReadyMark(const std::string& name);
    // The dealer's position rolls the dice, which place the wall's head. The
    // roll counts a die of 0 as 1 and leaves that in `dice`.
    void RollForDealer(uint8_t dealer_seat, std::array<int16_t, 4>& dice);
    // Head and tail from the dealer's position and the four dice (wall_model.cpp).
    void PlaceWallFromDice(int dealer, const std::array<int16_t, 4>& dice);
    void ShowDiceMultiplier(const std::array<int16_t, 4>& dice);
    void ShowWealthMultiplier();
    // The dealer label shows the wind of the dealer's seat.
    void ShowDealerWind(uint8_t seat);
    // The wall's tiles named by the hand's first reveal, and their places.
    void RecordTailTiles(const FrameReader& frame);
    // The four held frames seated around the watched player.
    void SeatWatchedTable();
    // The fourth seat snapshot: wild tile, rest of the wall, pi tile,
    // discards and the head moved past the tiles gone.
    void CompleteSnapshot();
    // The wild tile, large, beside the table.
    void ShowWildTile();
    void EndSettlement();
    void ShowDrawnHand();
    // Position 1 to 3 emptied of its player: labels, ready mark, name,
    // record and badge. The system lines are the caller's: the coins-low
    // line must stay.
    void ClearLeftPosition(int position);
    // The player of position 1 to 3 is gone for good: the position cleared,
    // the table no longer prepared, and the player's last name, plug-in
    // user and video dropped.
    void VacateSeat(int position);
    // The position's wealth multiplier goes and the label shows the smallest
    // left; false, with picture and label hidden, when the table has none.
    bool ShowRemainingWealth(int position);
    // The notice and system lines of players that left; the others' places
    // emptied and the table left without a leave command.
    void LeaveAfterOthersLeft(uint8_t leavers);
    void LeaveForLowCoins(const MsgInfo& info);
    void SizeWealthLabelAfterBreakUp();
    void TakeDownLeaver(int position);
    // After a departure the table waits again, counting `seconds` down.
    void RestartStartCountdown(int16_t seconds);
    // The hand-end panel: the countdown under the wealth picture, the seat
    // shuffle's picture, caption and page below the table's middle.
    void LayOutHandEndPanel();
    // A table with a wealth multiplier takes the one of bytes 16-19.
    void RefreshWealthMultiplier(const FrameReader& frame);
    // A watching client ends once its table breaks up.
    void EndWatching();
    // The time of day as the departure lines show it: 9:5:7.
    std::string ClockText() const;
    // The watched player's seat and the three others around it; nothing
    // changes when no held frame carries the watched player's id.
    void SeatAroundWatchedPlayer(const std::array<PlayerDetail, 4>& records);
    void PlaceWatchedWall();
    // No player's frame held, no snapshot open or applied.
    void ForgetWatchedTable();
    // A snapshot is open from its header until the fourth seat frame after
    // it, which it counts apart from the players' arrivals.
    bool snapshot_open_ = false;
    int16_t snapshot_frames_ = 0;
    // The positions laid (bits by position) and the wall images each took;
    // a position sent again gives its images back for the next tiles.
    uint8_t snapshot_positions_ = 0;
    std::array<std::vector<int16_t>, 4> snapshot_images_;
    std::vector<int16_t> snapshot_free_;
    // Nothing laid or counted; open between a header and its fourth seat.
    void ResetSnapshot(bool open);
    // A position sent again: its tiles leave the table and its record is as
    // the header left it.
    void TakeBackSnapshotSeat(int position);
    // The next wall image for the snapshot's tiles: one given back first,
    // else the next from the head.
    int16_t TakeSnapshotImage();
    int16_t TakeSeatImage(int position);
    void LaySpecialTiles(int position, std::array<int16_t, 24>& open, uint8_t& count);
    void LaySnapshotMelds(int position, std::array<int16_t, 24>& open, uint8_t count);
    void LaySnapshotConcealed(int position, const std::vector<int16_t>& concealed);
    void RestackSnapshotSeat(int position);
    void ShowRestOfWall(int16_t head);
    // Commands the client has no branch for go to the props plug-in when it
    // is loaded, else to the unknown log line.
    void OfferToPlugin(int command, const FrameReader& frame);
};
