#pragma once
// Hand play: tile moves, claims and the local player's input.
// Routines marked "NOT BUILT: play" stand in for those still to come.
#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>

class Client;

class Play {
public:
    explicit Play(Client& client) : client(client) {}
    // A seat takes tiles from the wall: one, or a deal step of four.
    void ReceiveTiles(uint8_t seat, int16_t count, std::array<int16_t, 4>& tiles) {
        (void)seat, (void)count, (void)tiles;
    }  // NOT BUILT: play
    // A seat's discard shown face up in the centre.
    void ShowSeatDiscard(uint8_t seat, int16_t tile, int16_t previous_img) {
        (void)seat, (void)tile, (void)previous_img;
    }  // NOT BUILT: play
    // A seat's claim: bubble, word, voice and meld.
    void ShowClaimAction(int16_t action, uint8_t seat, std::array<int16_t, 3>& tiles) {
        (void)action, (void)seat, (void)tiles;
    }  // NOT BUILT: play
    // The pi tile lying on top of the tail stack.
    void RedrawIndicatorTile() {}  // NOT BUILT: play
    // The deal: the next draw lays the last discard again.
    void MoveDiscardOnNextDraw() { g_skip_discard_move = 0; }
    void Pic1_KeyDown(int16_t key, int16_t shift) { (void)key, (void)shift; }  // NOT BUILT: play
    // The false-win notice is closed: its flag is cleared (the notice window
    // itself comes with the win button).
    void HideZhahu() { g_zhahu_open = 0; }
    // A false win is offered: the win button may show the notice.
    void OpenZhahu() { g_zhahu_open = -1; }
    // No tile is marked as the last discard.
    void StartUp() { g_last_discard_img = -1; }
    // The start button's own action is blocked until a reconnect order.
    void ResetToIdle() { BlockStartButton(); }
    void BlockStartButton() { g_toolbar_state[2] = -1; }
    void UnblockStartButton() { g_toolbar_state[2] = 0; }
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
    int16_t g_special_imgs[4][12] = {};
    // Concealed kongs of the other seats: image, tile, screen position.
    std::array<int16_t, 16> g_hand_tab1{};
    std::array<int16_t, 16> g_hand_tab2{};
    std::array<uint8_t, 16> g_hand_tab3{};
    uint8_t g_hand_tab_count = 0;
};
