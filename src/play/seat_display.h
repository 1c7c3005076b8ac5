#pragma once
// The tiles of a seat's claims as they are laid on the table: the meld of a
// chow, pung or kong, a one-tile kong in its special column or on its pung.
// The local game and a watched table lay them alike but for their own
// layouts, so the display takes the view it draws.
#include "table/seat_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class Client;
class Image;

// The local game's table, where the own melds are laid by the own meld
// display and the claimed discard waits in the centre; or a watched table,
// where the bottom seat is laid like the others and the discard was already
// in its row.
enum class TableView { Local, Watched };

class SeatDisplay {
public:
    SeatDisplay(Client& client, TableView view) : client(client), view(view) {}
    // The seat's first two concealed tiles and the claimed discard become the
    // meld; the third concealed tile moves behind the last one, so the hand
    // stays in one run. Only a pung's tiles are marked as such. In the local
    // view not for the own seat.
    void LayChowOrPung(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles);
    // The first three concealed tiles make the meld; the fourth is the claimed
    // discard of an exposed kong, or the seat's last concealed tile of a
    // concealed one, raised over the middle tile. In the local view not for
    // the own seat.
    void LayKong(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles);
    // The konged tile waits in the first slot of the seat's next meld, then
    // goes to its special column or onto the pung it completes.
    void LaySingleKong(uint8_t position, int16_t tile);
    // `image` becomes the next tile of a special column, showing `tile`.
    void PutInColumn(uint8_t position, int16_t image, Laid column, int16_t tile);
    // Tile n of a position's special column; n outside the column's four is
    // a run-time error.
    Image& ColumnImage(uint8_t position, Laid column, int n);
    static int ColumnEntry(Laid column, int n);

private:
    // A slot of the record the view's hands use; one outside is a run-time
    // error.
    int SlotIndex(int index) const;
    // The seat holds the `used` concealed tiles a claim takes from it.
    void CheckClaimedTiles(uint8_t position, int used) const;
    // Meld tile `slot` at its place in the seat's meld row, showing `entry`.
    void LayMeldTile(uint8_t position, int slot, int16_t entry, bool kong);
    // After a chow or pung another seat's last concealed tile stands apart as
    // the tile it will discard (local view), or at the end of its row (watched).
    void SetLastTileApart(uint8_t position);
    void MoveLastTileToRowEnd(uint8_t position);
    // The column a konged tile goes to, or none for a tile added to a pung.
    std::optional<Laid> KongColumnOf(int16_t tile) const;
    // Left and top of tile n of a column, by the tile sizes set now.
    std::pair<double, double> ColumnPlace(uint8_t position, Laid column, int n) const;
    // Over the middle tile of the seat's first pung of `tile`; without such a
    // pung the tile stays where it is, as it was.
    void LayOnPung(uint8_t position, int16_t image, int16_t tile);

    Client& client;
    const TableView view;
};
