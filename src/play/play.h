#pragma once
// Hand play: tile moves, claims and the local player's input.
#include "connection/tick_counter.h"
#include "play/play_constants.h"
#include "play/zhahu_form.h"
#include "table/seat_record.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class Client;
class Image;

class Play {
public:
    explicit Play(Client& client) : client(client) {}
    // A seat takes tiles from the wall: one (the own tile in tiles[3]), or a
    // deal step of four. The previous discard is laid first (draw_display.cpp).
    void ReceiveTiles(uint8_t seat, int16_t count, const std::array<int16_t, 4>& tiles);
    // A seat's discard shown face up in the centre and voiced; the own seat's
    // discard shown at the click is confirmed or corrected (discard_display.cpp).
    void ShowSeatDiscard(uint8_t seat, int16_t tile);
    // The discard waiting in the centre goes into its discarder's rows or
    // special area as the next tiles leave the wall (discard_rows.cpp).
    void LayLastDiscard(uint8_t seat, int16_t count);
    // A lying tile goes to the next place of its position's discard rows,
    // at the position's tile size, and the place moves on.
    void PutInDiscardRow(uint8_t position, int16_t image);
    // The claim display (claim_display.cpp, seat_display.cpp): another seat's
    // claim is announced by its bubble, word and voice and laid out beside its
    // hand; the own seat's meld goes to the own meld display. A kong sends the
    // seat's next tile to the wall's tail.
    void ShowClaimAction(int16_t action, uint8_t seat, std::array<int16_t, 3>& tiles);

    // --- The local player's claims, their choices, the own melds and the
    // false-win notice (claim_senders.cpp, chow_choice.cpp, kong_choice.cpp,
    // own_meld.cpp, zhahu_form.cpp).
    // Each claim marks the next meld's slots with the hand tiles it uses and
    // queues its command 7; all but the win count as the prompt's answer.
    void SendChi(int16_t first_slot, int16_t second_slot);
    // False, with nothing sent, when the hand holds no pair of `tile`.
    bool SendPeng(int16_t tile);
    void SendExposedKong(int16_t slot);
    void SendConcealedKong(int16_t slot);
    void SendSingleKong(int16_t slot);
    void SendHu();
    // The pass, queued only while the prompt has no answer yet.
    void SendPass();
    // The right button released over the table surface passes while the
    // pass button shows and the turn's input is free.
    void PassByRightClick(int16_t button);
    // A claim's voice of the local player, while sound is on.
    void PlayClaimVoice(const std::string& suffix);
    // The chows the last discard allows: the only one is sent, several are
    // offered as pairs of pictures; none lets the countdown end the turn.
    void ChooseChi(int16_t tile);
    // A click on chow picture `index` (0..5) sends the pair it belongs to.
    void ChiClick(int index);
    // The kongs the prompt allows: sent at once when the turn timed out or
    // only one exists, else offered as pictures. True when a frame went out.
    bool ChooseKong();
    // True when the only kong on offer is a lone wild tile.
    bool IsLoneWildKong();
    // A click on kong picture `index` (0..5) sends that kong.
    void GangClick(int index);
    // The chow and kong choice pictures hidden and disabled: a choice belongs
    // to the prompt that offered it.
    void HideChoices();
    // The server confirmed the local seat's claim: the meld is laid from the
    // slots its sender marked and the concealed tiles close up. The caller
    // updates the counts afterwards.
    void ShowOwnChi(int16_t first_slot, int16_t second_slot, std::array<int16_t, 3>& tiles);
    void ShowOwnPeng(std::array<int16_t, 3>& tiles);
    void ShowOwnExposedKong(int16_t slot, std::array<int16_t, 3>& tiles);
    void ShowOwnConcealedKong(int16_t slot, std::array<int16_t, 3>& tiles);
    void ShowOwnAddedKong(int16_t slot);
    // The false-win notice over the table, while the table window is neither
    // minimised nor maximised.
    void ShowZhahu();
    // Chow options as pairs of hand slots, the lower face first; after a
    // pick, entries 0 and 1 hold the pair sent.
    std::array<int16_t, 6> g_chi_options{};
    // Kong candidates by hand slot; entry 0 is the kong sent.
    std::array<int16_t, 10> g_kong_options{};
    std::unique_ptr<ZhahuForm> frmZhahu;
    // The pi tile lying on top of the tail stack (indicator_tile.cpp).
    void RedrawIndicatorTile();
    // The wall image that shows the pi tile.
    // The deal: the next draw lays the last discard again.
    void MoveDiscardOnNextDraw() { g_skip_discard_move = 0; }
    // --- The local player's input on the table window: hand tiles
    // (hand_input.cpp), action buttons (action_buttons.cpp), keys
    // (table_keys.cpp), toolbar and table clicks (toolbar.cpp); the controls'
    // events reach them from table_input.cpp.
    // The pointer over a tile image raises the own concealed tile under it.
    void MJ_Image_MouseMove(int16_t index);
    // A press on a tile image (1 left, 2 right): the own discard, or a right
    // click's pass; then the reveal after a won hand.
    void MJ_Image_MouseDown(int16_t index, int16_t button);
    // Command 15: a seat's concealed tiles, the first in tiles[3]; once no
    // other seat hides a tile, every hand is laid open (hand_reveal.cpp).
    void RevealHandTiles(uint8_t seat, const std::array<int16_t, 4>& tiles);
    // The own tile of `slot` face up in the centre of the table, the hand
    // closed up behind it and sorted.
    void LayOwnTileInCentre(int slot, int16_t tile);
    // --- The own discard's steps, shared by the click and the automatic play.
    // Command 2 for an own tile.
    void SendOwnDiscard(int16_t tile);
    // The image of own slot `slot` is the last discard, locked with the
    // slot's tile until the server's echo of the discard finds it.
    void LockOwnDiscard(int slot);
    // The own tile's image face up in the centre, behind the other tiles; the
    // own tile size is left at the centre's.
    void ShowOwnTileInCentre(int16_t image, int16_t tile);
    // A win on another seat's discard declared by the automatic play: the
    // discard stands at the end of the own hand, at the tile size set now.
    void StandLastDiscardInHand();
    // A chow picked by the player or the automatic play: its pair goes first
    // in the options, where the own meld display takes it from once the
    // server confirms.
    void SendChosenChi(int16_t first_slot, int16_t second_slot) {
        g_chi_options[0] = first_slot;
        g_chi_options[1] = second_slot;
        SendChi(first_slot, second_slot);
    }
    // Keys: the table surface's and the window's own (while key preview is on).
    void Pic1_KeyDown(int16_t key, int16_t shift);
    void MainForm_KeyDown(int16_t key, int16_t shift);
    // The boss key from the window, the table surface, the message lists or
    // the chat box.
    enum class BossKeyFrom { Window, Table, Lists, Chat };
    void BossKey(BossKeyFrom from);
    // The toolbar's nine buttons and the table surface's mouse.
    void AnNiu_Click(int16_t index);
    void AnNiu_MouseMove(int16_t index);
    // The toolbar's highlighted buttons get their normal pictures.
    void RestoreToolbarPictures();
    void Pic1_Click();
    // The false-win notice is hidden and its flag cleared.
    void HideZhahu();
    // A false win is offered: the win button may show the notice.
    void OpenZhahu() { g_zhahu_open = -1; }
    // No tile is marked as the last discard.
    void StartUp() { g_last_discard_img = -1; }
    // The start button's own action is blocked until a reconnect order.
    void ResetToIdle() { BlockStartButton(); }
    void BlockStartButton() { g_toolbar_state[2] = -1; }
    void UnblockStartButton() { g_toolbar_state[2] = 0; }
    void ReleaseToolbarButton(size_t button) { g_toolbar_state.at(button) = 0; }
    // A watched table's snapshot: the send, chat and start buttons count as
    // pressed, are disabled and show their highlighted pictures.
    void LockToolbarForSnapshot();
    // Every toolbar button idle but the start button, which stays blocked.
    void ResetToolbarStates() {
        g_toolbar_state.fill(0);
        g_toolbar_state2.fill(0);
        BlockStartButton();
    }
    // The table is cleared: no discard is marked or locked.
    void ClearDiscardMarks() {
        g_last_discard_img = -1;
        g_discard_lock = 0;
        g_locked_discard = 0;
    }
    // The per-hand reset of the seat records: the hand's claims, revealed and
    // side discards, special tiles and winner are forgotten.
    void ResetHandState() {
        g_claim_marker = -1;
        g_last_discard = 0;
        for (auto& row : g_reveal_tiles) std::fill(std::begin(row), std::end(row), int16_t(0));
        g_side_discards.fill(0);
        g_side_discard_count = 0;
        for (auto& row : g_special_imgs) std::fill(std::begin(row), std::end(row), int16_t(0));
        g_winner_pos = -1;
    }
    // The settlement names the winner when no win was shown in the hand.
    void SetWinnerPos(int16_t position) { g_winner_pos = position; }
    // Another seat's tile stands as a back in hand slot `slot`, a single tile
    // set apart from the hand; the slot takes its image.
    void PlaceSeatTile(uint8_t position, int16_t slot, int16_t image, bool set_apart);
    // The watched table's displays: the discard last laid in a row (or the
    // fourth tile of a concealed kong), the right seat's row tile a claim took
    // back, the kong that sends the next tile to the tail, and a tile laid in
    // a special area.
    void SetLastDiscardTile(int16_t tile) { g_last_discard = tile; }
    void SetLastDiscardImage(int16_t image) { g_last_discard_img = image; }
    void MarkLastDiscard(uint8_t position, int16_t image) {
        g_last_discard_pos = position;
        g_last_discard_img = image;
    }
    void ForgetRightSeatDiscard() { --g_side_discard_count; }
    void SetClaimMarker(int16_t marker) { g_claim_marker = marker; }
    // A claim's word: its place in a position's row of word pictures, and
    // the suffix of its voice.
    struct SpokenClaim {
        int word;
        const char* voice;
    };
    // The word loaded into the claim word picture and voiced in the seat's
    // voice at full volume; without a word the sound playing stops.
    void SayClaimWord(uint8_t position, const std::optional<SpokenClaim>& word);
    // A claim's bubble beside the seat at `position` (1..3) framing the claim
    // word, both shown in front.
    void PlaceClaimBubble(uint8_t position, double opposite_down, double opposite_left);
    // The main tick's steps of the claim bubble: its counter counts with the
    // tick's other counters, before any frame is read, and the step hides
    // Speak(var) and the claim word once the bubble's time is up.
    void CountClaimBubbleTick() { g_bubble_ticks.Count(); }
    void StepClaimBubble();
    void StopClaimBubble() { g_bubble_on = false; }
    // The main tick's blink step of the last discard: while its count lasts
    // the tile turns visible and hidden, and a tile blinked before is shown.
    void StepDiscardBlink();
    // The table was cleared: no tile image is left to show again after a blink.
    void ForgetBlinkedTile() { g_blink_prev_img = -1; }
    // Entry 0..11 of a position's special area; another entry is a run-time error.
    void RecordSpecialImage(uint8_t position, int entry, int16_t image) {
        if (position > 3 || entry < 0 || entry >= 12) throw RuntimeError("special tile " + std::to_string(entry));
        g_special_imgs[position][entry] = image;
    }
    // The red dragon under the red-dragon rule, konged one tile at a time:
    // it alone has a column of its own.
    bool IsRedDragonKong(int16_t tile) const;
    // A new hand: no claim shown yet, and no seat has laid an open meld.
    void ClearHandClaims() {
        g_actions_shown = 0;
        g_hand_opened.fill(0);
    }
    // A new wall: no concealed kong of another seat is known.
    void ClearConcealedKongs() {
        g_hand_tab1.fill(0);
        g_hand_tab2.fill(0);
        g_hand_tab3.fill(0);
        g_hand_tab_count = 0;
    }

    Client& client;
    int16_t g_zhahu_open = 0;
    int16_t g_skip_discard_move = 0;
    std::array<int16_t, 9> g_toolbar_state{};
    std::array<int16_t, 9> g_toolbar_state2{};
    int16_t g_claim_marker = -1;
    int16_t g_last_discard = 0;
    int16_t g_last_discard_img = -1;
    int16_t g_discard_lock = 0;
    int16_t g_locked_discard = 0;
    int16_t g_winner_pos = -1;
    int16_t g_reveal_tiles[3][18] = {};
    std::array<int16_t, 24> g_side_discards{};
    int16_t g_side_discard_count = 0;
    // Images laid in each position's special area: entries 0..3 red dragons
    // or pi tiles, 4..7 wild tiles, 8..11 second pi tiles.
    int16_t g_special_imgs[4][12] = {};
    uint8_t g_last_discard_pos = 0;
    // The wall image turned face up as the pi tile.
    // Concealed kongs of the other seats: image, tile, screen position.
    std::array<int16_t, 16> g_hand_tab1{};
    std::array<int16_t, 16> g_hand_tab2{};
    std::array<uint8_t, 16> g_hand_tab3{};
    uint8_t g_hand_tab_count = 0;
    // Claims (command 7) shown in this hand; the automatic play wins only
    // after enough of them.
    int16_t g_actions_shown = 0;
    // By screen position: -1 once the seat laid a chow, pung or exposed kong.
    std::array<int16_t, 4> g_hand_opened{};
    // The last discard's blinks left, and the tile blinked last.
    int16_t g_blink_count = 0;
    int16_t g_blink_prev_img = -1;
    // The claim bubble shown last: Speak(g_bubble_var) hides when its
    // counter reaches its period.
    bool g_bubble_on = false;
    TickCounter g_bubble_ticks{BUBBLE_PERIOD};
    int16_t g_bubble_var = 0;

private:
    // The tile just laid in a discard row blinks three times.
    void BlinkLastDiscard() { g_blink_count = 3; }
    // A claim bubble shown now at Speak(var).
    void StartClaimBubble(int16_t var) {
        g_bubble_on = true;
        g_bubble_ticks = 0;
        g_bubble_var = var;
    }
    // The table window's input wiring reaches the handlers below.
    friend class TableInput;
    // The action buttons and the reveal's clicks on tile images.
    void Operation_Click(int16_t index);
    // After a won hand a click turns a face-down concealed-kong tile, or a
    // wall tile the server revealed, face up (reveal_click.cpp).
    void RevealClickedTile(int16_t index);
    // Keys of the table surface and the system-message lists.
    void Pic1_KeyPress(int16_t key_ascii);
    void Sysmsg_KeyDown(int16_t key, int16_t shift);
    void OpenChatHistory();
    // Steps of the input handlers.
    void DiscardByClick(int16_t index);
    void PassByTileClick();
    void WithdrawForClaim();
    void ClaimChow();
    void ClaimPung();
    void ClaimKong();
    void ClaimWin();
    void PassByButton();
    void ShowFalseWinNotice();
    void EscapeOnTable();
    // The match panel or the shop's panel in front of the others hidden;
    // false when none is open.
    bool HideFrontPanel();
    // The plug-in hears that a window now covers its part of the table.
    void TellPluginTableCovered();
    // Normal picture entry of a toolbar button; its hover picture follows it.
    int ToolbarPicture(int button) const;
    void PressStartButton();
    void ToggleSoundSettings();
    void MinimiseTable();
    // The side seat's special columns, hand, bubble and claim word back in
    // their front-to-back order.
    void RestackSideArea(uint8_t position);
    // A row tile of the right seat joins its list, and its columns are
    // restacked: within a column earlier tiles cover later ones.
    void StackRightSeatDiscard(int16_t image);
    // The image of a hand slot; a slot outside the hand in play or without
    // an image is a run-time error.
    int16_t SlotImage(const SeatRecord& seat, int index);
    // The first concealed slot of the own hand holding `tile` (low bytes
    // compared), or -1.
    int FindConcealed(int16_t tile) const;
    // The display's blocking pauses: no other handler runs meanwhile.
    void Pause(double seconds);
    // The centre tile is centred by the size it had in the hand, then takes
    // its side's discard size from its top left corner.
    void MoveToCentre(Image& tile, uint8_t position);
    void ConfirmOwnDiscard(int16_t tile);
    void TakeOwnDiscard(int16_t tile);
    void TakeSeatDiscard(uint8_t position, int16_t tile);
    void ReceiveOwnTiles(int16_t first_free, int16_t count, const std::array<int16_t, 4>& tiles);
    void ReceiveOwnSingleTile(int16_t slot, int16_t tile);
    void TurnOwnHandFaceDown();
    void ReceiveSeatTiles(uint8_t position, int16_t first_free, int16_t count);
    // The column a discard goes to, or none for the rows.
    std::optional<Laid> ColumnOf(int16_t tile) const;
    void LayInSpecialArea(uint8_t position, int16_t image, Laid column);
    void LayInRow(uint8_t position, int16_t image);
    void AdvanceDiscardPlace(uint8_t position);
    void RestackLeftSeat();
    void RestackRightSeat();
    // Tiles first..end-1 of a column brought to the front, or sent to the back.
    void StackSpecial(uint8_t position, Laid column, int first, int end, int z);

    // --- The local player's claims and choices.
    // A kong the search found: its slot and kind (1 red dragon or pi tile,
    // 2 added to a pung, 3 exposed, 4 concealed, 5 wild tile).
    struct KongCandidate {
        int16_t slot;
        int kind;
    };
    void SendClaim(int16_t action, int16_t tile1, int16_t tile2, int16_t tile3);
    void SendKongOfSlots(int16_t slot, int16_t state, int16_t action);
    // Slot `offset` (-2, -1, 0) of the next own meld takes a hand slot's
    // record with the claim's state.
    void MarkMeldSlot(int offset, HandSlot taken, int16_t state);
    int16_t MeldSlotTile(int offset) const;
    void MarkAnswered();
    // Tile codes compared by their low byte, as frames carry them.
    static bool SameTile(int16_t a, int16_t b) { return (a & 0xFF) == (b & 0xFF); }
    static void HideChoiceRow(std::span<std::unique_ptr<Image>> pictures);
    // The countdown runs again from `seconds`, shown in green.
    void RestartCountdown(int16_t seconds);
    // Every kong the prompt allows, in the order offered; their slots go to
    // g_kong_options.
    std::vector<KongCandidate> FindKongs();
    void SendKongOfKind(const KongCandidate& kong);
    void SendOnlyKong(const KongCandidate& kong);
    void OfferKongs(const std::vector<KongCandidate>& kongs);
    // The kong of a picked slot, tried as the click has always tried it;
    // false when none fits.
    bool SendPickedKong(int16_t slot);
    // A choice picture of the tile in `slot`, 0.8 of a hand tile, at `row`
    // (rising from the chow button's top) and `column` from `left`.
    void PlaceChoice(Image& picture, int16_t slot, int row, int column, double left);
    // Concealed tiles of the own hand equal to `tile`.
    int CountConcealed(int16_t tile) const;
    // The first slot of `length` copies of `tile` standing together in the
    // own concealed hand, or -1 when it holds fewer.
    int GatherConcealedRun(int16_t tile, int length);
    // A pi tile under the pi rule.
    bool IsPiTile(int16_t tile) const;
    ZhahuForm& Zhahu();
    // The own meld's three tiles laid from their marked slots.
    enum class MeldFace { Tiles, KongFace, FaceDown };
    void LayOwnMeld(const std::array<int16_t, 3>& tiles, MeldFace face);
    // A kong's fourth tile raised over the meld's middle tile.
    void RaiseFourthTile(int16_t image, int16_t tile);
    // Slot `to` takes slot `from`'s record and its image moves by `dx`.
    void ShiftOwnSlot(int to, int from, double dx);

    // A slot of the hand's eighteen; one past them is a run-time error.
    static int HandSlotIndex(int index);
    // A side seat's concealed tiles, then its bubble and claim word, restacked.
    void StackSideHand(uint8_t position);

    // Claim display steps (claim_display.cpp); the seat display lays the
    // melds of the other seats.
    void AnnounceClaim(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles);
    void ShowWordInBubble(Image& bubble);
    void ShowMeldChange(int16_t action, uint8_t position, std::array<int16_t, 3>& tiles);
    void ShowWin(uint8_t position);
    void ShowKong(int16_t action, uint8_t position, std::array<int16_t, 3>& tiles);
    void SendNextDrawToTail();
    void RecordConcealedKong(int16_t image, int16_t tile, uint8_t position);

    // The reveals at a hand's end (hand_reveal.cpp, reveal_click.cpp).
    // Entry k of a side position's revealed tiles; k outside them is a
    // run-time error.
    int16_t& RevealEntry(uint8_t position, int k);
    // Tiles revealed for a side position: those before its first free entry.
    int RevealedCount(uint8_t position);
    void StoreRevealedTiles(uint8_t position, const std::array<int16_t, 4>& tiles);
    void OpenOwnHand();
    void OpenSeatHand(uint8_t position);
    void LayWinningDiscard(uint8_t position, int revealed, const Image& last);
    // True when the image was a face-down concealed-kong tile, now turned.
    bool TurnConcealedKongTile(int16_t index);
    void CloseWallGap(int16_t index, int entry);
    void CloseHeadGap(int16_t index, int entry);
    // Image `mover` takes the place of image `place`, keeping its size.
    void TakePlace(int mover, int place);
};
