#pragma once
// Seat views of a watched table and the automatic play.

#include <array>
#include <cstdint>

class Client;
class HandEvaluator;
class Image;

class Seats {
public:
    explicit Seats(Client& client) : client(client) {}
    // A local prompt whose countdown ran out, played by the client
    // (auto_play.cpp). In fast mode the hand evaluator wins, kongs, pungs or
    // chows when that is worth it, else the turn passes, and a discard due
    // throws away the evaluator's choice.
    void AutoPlayTurn();
    // Outside fast mode: a pass, and the last concealed tile thrown away when
    // a discard is due.
    void AutoPlayTimeout();
    // The watched table's displays of a draw, a discard and a claim. Every
    // hand shows backs, the watched seat's included. A draw moves wall images
    // into the hand (watched_draw.cpp); a discard is voiced, shown enlarged in
    // the centre for a second once a snapshot completed the table, and laid in
    // its row (watched_discard.cpp); another seat's claim is announced for two
    // seconds, then laid out as a meld (watched_claim.cpp, and the seat display
    // that the local game shares).
    void ShowDraw(uint8_t seat, int16_t count, const std::array<int16_t, 4>& tiles);
    void ShowDiscard(uint8_t seat, int16_t tile);
    void ShowClaim(int16_t action, uint8_t seat, std::array<int16_t, 3>& tiles);
    // A watched table rebuilt from the snapshot (watched_snapshot.cpp): a
    // seat's melded tiles sorted (dots first, each suit by face), the pi tile
    // laid on the tail stack in wall image `image`, and the discards laid face
    // down.
    void SortTiles(std::array<int16_t, 24>& tiles, uint8_t count);
    void ShowIndicatorTile(int16_t image);
    void LaySnapshotDiscards();
    // Where the last discard was laid in its row; a claim of it gives the
    // place back to its discarder.
    int16_t g_last_laid_x = 0;
    int16_t g_last_laid_y = 0;
    // End of the watched table's displays.

    // The tiles seen on the table, which the automatic play weighs. A tile
    // whose face is not 1 to 9 raises a run-time error.
    void CountSeenTile(int16_t tile, int16_t count);
    void ClearSeenTiles() {
        for (auto& suit : g_seen_tiles) suit.fill(0);
    }

    Client& client;
    // By suit index (honours, bamboo, characters, dots) and face - 1.
    std::array<std::array<int16_t, 9>, 4> g_seen_tiles{};

private:
    // Steps of the automatic play; a claim step is true when its claim went out.
    void ResetActionControls();
    bool AutoWin();
    bool AutoKong(HandEvaluator& evaluator);
    bool AutoPung(HandEvaluator& evaluator);
    bool AutoChow(HandEvaluator& evaluator);
    void AutoDiscard(HandEvaluator& evaluator);
    void CloseFalseWinNotice();

    // Steps of the watched table's displays (the files named above).
    // A lying tile goes into its discarder's rows at the next place, which
    // moves on; it becomes the last discard.
    void LayInDiscardRow(uint8_t position, int16_t image);
    void DrawOwnTiles(int16_t first_free, int16_t count, const std::array<int16_t, 4>& tiles);
    void DrawSeatTiles(uint8_t position, int16_t first_free, int16_t count);
    // The seat's last concealed tile enlarged in the centre for a moment.
    void ShowDiscardEnlarged(Image& tile, uint8_t position);
    void AnnounceClaim(int16_t action, uint8_t position, int16_t tile);
    // The claimed discard leaves its row: its place is its discarder's next.
    void GiveBackDiscardPlace();
    void RestackWatchedSide(uint8_t position, bool single_kong);
};
