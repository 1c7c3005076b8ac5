// The local player's mouse on the tile images: the pointer raises a concealed
// tile, a press discards it while a discard is due, and a right click on any
// other tile passes while the pass button shows. The steps of the own discard
// are shared with the automatic play.
#include "app/client.h"
#include "connection/commands.h"
#include "play/play_constants.h"
#include "table/tile_code.h"

// Only the hand row's tiles (a raised one included) can be raised, and only
// while playing with the start button pressed for this hand.
void Play::MJ_Image_MouseMove(int16_t index) {
    Table& table = client.table;
    Image& tile = table.TileImage(index);
    const SeatRecord& own = table.custom[0];
    const bool selectable =
        tile.Top() >= own.hand_y - HOVER_RAISE && !client.session.IsWatching() && g_toolbar_state[2] != 0;
    if (!selectable || !table.HandHasTile(index)) {
        if (tile.MousePointer() != 0) tile.SetMousePointer(0);
        return;
    }
    if (tile.MousePointer() != Control::CUSTOM_POINTER) tile.SetMousePointer(Control::CUSTOM_POINTER);
    if (tile.Top() != own.hand_y) return;
    for (int k = 0; k < own.concealed_count; ++k) {
        Image& other = table.TileImage(own.SlotAt(own.first_concealed + k).image);
        if (other.Top() == own.hand_y - HOVER_RAISE) other.SetTop(own.hand_y);
    }
    tile.SetTop(own.hand_y - HOVER_RAISE);
}

void Play::MJ_Image_MouseDown(int16_t index, int16_t button) {
    Connection& connection = client.connection;
    if (client.session.IsTurnTimedOut()) return;
    if (g_zhahu_open != 0) HideZhahu();
    if (connection.g_table_active == 0) return;
    const Table& table = client.table;
    const bool own_tile = table.HandHasTile(index);
    if (own_tile && client.dispatch.g_must_discard != 0)
        DiscardByClick(index);
    else if (button == 2 && !own_tile && table.Operation[4]->Visible())
        PassByTileClick();
    RevealClickedTile(index);
}

// The pass goes first when the prompt is still unanswered; the tile moves at
// once and the server's command 2 confirms or corrects it later. The discard
// due is cleared before the frame goes, so a second click sends nothing.
void Play::DiscardByClick(int16_t index) {
    Connection& connection = client.connection;
    Dispatch& dispatch = client.dispatch;
    client.session.TakeTurnInput();
    client.session.ClearTimeouts();
    dispatch.SetMustDiscard(false);
    connection.StopTurnCountdown();
    SendPass();
    dispatch.ResetActionButtons();
    const SeatRecord& own = client.table.custom[0];
    const int slot = client.table.FindHandTile(index);
    const int16_t tile = own.SlotAt(slot).tile;
    if (own.AtDiscardPosition()) SendOwnDiscard(tile);
    LockOwnDiscard(slot);
    LayOwnTileInCentre(slot, tile);
}

//   command 2 sent: byte 6 the own seat bit, byte 7 the prompt tag (stamped
//   by SendGameMessage), Value(3) (tile And &HFFF) Or &H4000
void Play::SendOwnDiscard(int16_t tile) {
    MsgInfo discard;
    discard.cmd = CMD_DISCARD;
    discard.seat = client.table.custom[0].seat;
    discard.Value[3] = static_cast<int16_t>((tile & 0xFFF) | TILE_FLAG_DISCARD);
    client.connection.SendGameMessage(discard);
}

void Play::LockOwnDiscard(int slot) {
    const SeatRecord& own = client.table.custom[0];
    g_last_discard_img = SlotImage(own, slot);
    g_discard_lock = 1;
    g_locked_discard = own.SlotAt(slot).tile;
    g_last_discard_pos = 0;
}

// An answer to another seat's discard stops the countdown; on the own turn
// it keeps running, for the discard is still due.
void Play::PassByTileClick() {
    client.dispatch.ResetActionButtons();
    if (!client.table.custom[0].AtDiscardPosition()) client.connection.StopTurnCountdownFully();
    SendPass();
}

// The centre tile is centred by its size in the hand; the tiles right of it
// shift left by one place without animation.
void Play::LayOwnTileInCentre(int slot, int16_t tile) {
    Table& table = client.table;
    SeatRecord& own = table.custom[0];
    ShowOwnTileInCentre(SlotImage(own, slot), tile);
    table.SetTileSize(0, HAND_TILE_SIZES);
    const int16_t w = table.g_tile_w[0];
    own.RemoveConcealed(slot);
    for (int k = slot; k < own.first_concealed + own.concealed_count; ++k) {
        Image& moved = table.TileImage(SlotImage(own, k));
        moved.SetLeft(own.hand_x + w * k);
        moved.SetTop(own.hand_y);
    }
    table.SortHandTiles(0, own.concealed_count);
}

void Play::ShowOwnTileInCentre(int16_t image, int16_t tile) {
    client.table.SetTileSize(0, LYING_TILE_SIZES);
    client.table.ShowTileImage(image, static_cast<int16_t>(TileEntry(0, tile)));
    Image& centre = client.table.TileImage(image);
    MoveToCentre(centre, 0);
    centre.ZOrder(1);
}

void Play::StandLastDiscardInHand() {
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    const Image& last = table.TileImage(SlotImage(own, own.first_concealed + own.concealed_count - 1));
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    table.TileImage(g_last_discard_img).Move(last.Left() + w, own.hand_y, w, h);
    table.ShowTileImage(g_last_discard_img, static_cast<int16_t>(TileEntry(0, g_last_discard)));
}
