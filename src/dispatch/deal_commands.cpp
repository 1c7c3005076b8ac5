// Commands 1, 5 and 2: the deal, a draw and a discard.
//   1  Value(1) tiles dealt to each seat (four a step, at most twelve);
//      bytes 16-39 the local player's twelve tiles as (face, suit bit) pairs
//   5  seat draws one tile; the local player's tile is Value(3)
//   2  seat discarded the tile Value(3)
#include "app/client.h"
#include "platform/runtime_error.h"
#include "session/seat_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int DEAL_TILES = 12;
constexpr int DEAL_STEP_TILES = 4;

// A seat takes tiles from the wall: the own table's display, or the watched
// table's.
void ShowTilesTaken(Client& client, uint8_t seat, int16_t count, const std::array<int16_t, 4>& tiles) {
    if (!client.session.IsWatching())
        client.play.ReceiveTiles(seat, count, tiles);
    else
        client.seats.ShowDraw(seat, count, tiles);
}

}  // namespace

void Dispatch::TurnReset() {
    g_must_discard = 0;
    client.connection.StopTurnCountdown();
    ResetActionButtons();
    client.play.HideChoices();
}

std::array<uint8_t, 4> Dispatch::DealOrder(uint8_t own_seat) {
    const uint8_t own = SeatBitToIndex(own_seat);
    std::array<uint8_t, 4> seats{};
    for (uint8_t k = 0; k < 4; ++k) seats[k] = SeatIndexToBit(static_cast<uint8_t>((k + own) % 4));
    return seats;
}

void Dispatch::ReceiveDeal(const MsgInfo& info, const FrameReader& frame) {
    if (client.table.custom[0].concealed_count == 0 && client.props.Loaded()) client.props.ResetPropShow();
    // Value(1) 2 to 14 makes one to three steps; below 2 none. More would
    // take tiles the frame does not hold.
    const long last_step = std::lrint(info.Value[1] / double(DEAL_STEP_TILES) - 1);
    if (last_step >= DEAL_TILES / DEAL_STEP_TILES) throw RuntimeError("deal of more tiles than the frame holds");
    std::array<int16_t, DEAL_TILES> tiles{};
    for (int k = 0; k < DEAL_TILES; ++k)
        tiles[k] = static_cast<int16_t>(frame.Byte(16 + 2 * k) + 16 * frame.Byte(17 + 2 * k));
    client.play.MoveDiscardOnNextDraw();
    const auto seats = DealOrder(client.table.custom[0].seat);
    for (long step = 0; step <= last_step; ++step) {
        std::array<int16_t, DEAL_STEP_TILES> step_tiles{};
        std::copy_n(tiles.begin() + DEAL_STEP_TILES * step, DEAL_STEP_TILES, step_tiles.begin());
        for (const uint8_t seat : seats) {
            client.media.PlayEffect(SOUND_DEAL);
            ShowTilesTaken(client, seat, DEAL_STEP_TILES, step_tiles);
        }
    }
}

void Dispatch::ReceiveDraw(const MsgInfo& info) {
    TurnReset();
    ShowTilesTaken(client, info.seat, 1, info.Value);
}

void Dispatch::ReceiveDiscard(const MsgInfo& info) {
    TurnReset();
    client.media.PlayEffect(SOUND_DISCARD);
    if (client.play.g_zhahu_open != 0) client.play.HideZhahu();
    const uint8_t seat = info.seat & 15;
    const int16_t tile = info.Value[3];
    if (client.session.IsWatching()) {
        client.seats.ShowDiscard(seat, tile);
        return;
    }
    client.play.ShowSeatDiscard(seat, tile);
    client.seats.CountSeenTile(tile, 1);
}
