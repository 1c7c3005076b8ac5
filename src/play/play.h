#pragma once
// Hand play: tile moves, claims and the local player's input.
// Routines marked "NOT BUILT: play" stand in for those still to come.
#include <array>
#include <cstdint>

class Client;

class Play {
public:
    explicit Play(Client& client) : client(client) {}
    void Pic1_KeyDown(int16_t key, int16_t shift) { (void)key, (void)shift; }  // NOT BUILT: play
    // The false-win notice is closed: its flag is cleared (the notice window
    // itself comes with the win button).
    void HideZhahu() { g_zhahu_open = 0; }
    // No tile is marked as the last discard.
    void StartUp() { g_last_discard_img = -1; }
    // The start button shows its plain picture state.
    void ResetToIdle() { g_toolbar_state[2] = -1; }

    Client& client;
    int16_t g_zhahu_open = 0;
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
