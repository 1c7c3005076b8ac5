// The local player's answers to a turn prompt: the claims, the win and the
// pass, each one command 7. A claim first copies the hand tiles it uses into
// the next meld's slots, which the own meld display lays out once the server
// confirms the claim.
//   command 7 sent: byte 6 the own seat bit, byte 7 the prompt tag (stamped
//   by SendGameMessage), Value(0) the action, Value(1..3) tile words
//   (tile And &HFFF) Or &H2000, or 0
#include "app/client.h"
#include "connection/commands.h"
#include "play/claim_constants.h"
#include "table/tile_code.h"

namespace {

constexpr int16_t MOUSE_RIGHT = 2;

int16_t ClaimWord(int16_t tile) { return static_cast<int16_t>((tile & 0xFFF) | TILE_FLAG_CLAIM); }

}  // namespace

void Play::SendClaim(int16_t action, int16_t tile1, int16_t tile2, int16_t tile3) {
    MsgInfo msg;
    msg.cmd = CMD_ACTION;
    msg.seat = client.table.custom[0].seat;
    msg.Value = {action, tile1, tile2, tile3};
    client.connection.SendGameMessage(msg);
}

void Play::MarkMeldSlot(int offset, HandSlot taken, int16_t state) {
    SeatRecord& own = client.table.custom[0];
    taken.state = state;
    own.SetSlot(own.meld_index + offset, taken);
}

int16_t Play::MeldSlotTile(int offset) const {
    const SeatRecord& own = client.table.custom[0];
    return own.SlotAt(own.meld_index + offset).tile;
}

// The prompt has its answer: no pass follows.
void Play::MarkAnswered() { client.dispatch.MarkActionSent(); }

void Play::SendChi(int16_t first_slot, int16_t second_slot) {
    const SeatRecord& own = client.table.custom[0];
    MarkMeldSlot(-2, own.SlotAt(first_slot), SLOT_CHOW);
    MarkMeldSlot(-1, own.SlotAt(second_slot), SLOT_CHOW);
    MarkMeldSlot(0, HandSlot{0, g_last_discard, g_last_discard_img}, SLOT_CHOW);
    SendClaim(ACT_CHI, ClaimWord(MeldSlotTile(-2)), ClaimWord(MeldSlotTile(-1)), ClaimWord(MeldSlotTile(0)));
    MarkAnswered();
}

// A discard the server corrected swaps a hand tile in place, so copies may
// stand apart; sorting brings them together, as the meld display expects.
int Play::GatherConcealedRun(int16_t tile, int length) {
    const SeatRecord& own = client.table.custom[0];
    const auto find = [&] {
        const int end = own.first_concealed + own.concealed_count;
        for (int i = own.first_concealed; i + length <= end; ++i) {
            int k = 0;
            while (k < length && SameTile(own.SlotAt(i + k).tile, tile)) ++k;
            if (k == length) return i;
        }
        return -1;
    };
    int run = find();
    if (run < 0 && CountConcealed(tile) >= length) {
        client.table.SortHandTiles(0, own.concealed_count);
        run = find();
    }
    return run;
}

// The hand's own claim: it is checked here, not trusted, since a discard the
// server corrected may have left the hand out of order.
bool Play::SendPeng(int16_t tile) {
    const int pair = GatherConcealedRun(tile, 2);
    if (pair < 0) return false;
    const SeatRecord& own = client.table.custom[0];
    MarkMeldSlot(-2, own.SlotAt(pair), SLOT_PUNG);
    MarkMeldSlot(-1, own.SlotAt(pair + 1), SLOT_PUNG);
    MarkMeldSlot(0, HandSlot{0, tile, g_last_discard_img}, SLOT_PUNG);
    const int16_t word = ClaimWord(MeldSlotTile(-2));
    SendClaim(ACT_PENG, word, word, word);
    MarkAnswered();
    return true;
}

void Play::SendExposedKong(int16_t slot) { SendKongOfSlots(slot, SLOT_EXPOSED_KONG, ACT_EXPOSED_KONG); }

void Play::SendConcealedKong(int16_t slot) { SendKongOfSlots(slot, SLOT_CONCEALED_KONG, ACT_CONCEALED_KONG); }

// Slots slot..slot+2 become the meld; the claim names the tile three times.
void Play::SendKongOfSlots(int16_t slot, int16_t state, int16_t action) {
    const SeatRecord& own = client.table.custom[0];
    for (int k = 0; k < 3; ++k) MarkMeldSlot(k - 2, own.SlotAt(slot + k), state);
    const int16_t word = ClaimWord(MeldSlotTile(-2));
    SendClaim(action, word, word, word);
    MarkAnswered();
}

// The konged tile waits in the next meld's first slot until it is laid.
void Play::SendSingleKong(int16_t slot) {
    MarkMeldSlot(-2, client.table.custom[0].SlotAt(slot), SLOT_SINGLE_KONG);
    SendClaim(ACT_SINGLE_KONG, 0, 0, ClaimWord(MeldSlotTile(-2)));
    MarkAnswered();
}

// A win leaves the prompt open to a pass: the server may refuse it.
void Play::SendHu() { SendClaim(ACT_HU, 0, 0, 0); }

void Play::SendPass() {
    if (client.dispatch.g_action_sent != 0) return;
    SendClaim(ACT_PASS, 0, 0, 0);
    MarkAnswered();
}

// On the own turn (a full hand) the countdown goes on: a discard is still due.
void Play::PassByRightClick(int16_t button) {
    Connection& connection = client.connection;
    Table& table = client.table;
    if (!connection.g_table_active || button != MOUSE_RIGHT || !table.Operation[BUTTON_PASS]->Visible() ||
        client.session.IsTurnInputTaken())
        return;
    client.session.TakeTurnInput();
    if ((table.custom[0].concealed_count - 2) % 3 != 0) connection.StopTurnCountdownFully();
    SendPass();
    client.dispatch.ResetActionButtons();
    client.session.EndTurnInput();
}

void Play::PlayClaimVoice(const std::string& suffix) {
    Media& media = client.media;
    if (media.g_sound_on == 0) return;
    media.PlayVoice(0, suffix);
    media.SetSoundVolume(3000);
}

// The choices' countdowns: shown in green in front of the table.
void Play::RestartCountdown(int16_t seconds) {
    client.connection.StartTurnCountdown(seconds, true);
    client.table.ShowCountdownDigits(seconds);
}
