#pragma once
// Seat views of a watched table and the automatic play.
#include <array>
#include <cstdint>

class Client;
class HandEvaluator;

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
    // The watched table's displays of a draw, a discard and a claim.
    void ShowDraw(uint8_t seat, int16_t count, std::array<int16_t, 4>& tiles) {
        (void)seat, (void)count, (void)tiles;
    }  // NOT BUILT: seats
    void ShowDiscard(uint8_t seat, int16_t tile, int16_t previous_img) {
        (void)seat, (void)tile, (void)previous_img;
    }  // NOT BUILT: seats
    void ShowClaim(int16_t action, uint8_t seat, std::array<int16_t, 3>& tiles) {
        (void)action, (void)seat, (void)tiles;
    }  // NOT BUILT: seats
    // A watched table rebuilt from the snapshot: a seat's melded tiles sorted
    // (dots first, each suit by face), the pi tile laid on the tail stack in
    // wall image `image`, and the discards laid face down.
    void SortTiles(std::array<int16_t, 24>& tiles, uint8_t count) { (void)tiles, (void)count; }  // NOT BUILT: seats
    void ShowIndicatorTile(int16_t image) { (void)image; }  // NOT BUILT: seats
    void LaySnapshotDiscards() {}  // NOT BUILT: seats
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
};
