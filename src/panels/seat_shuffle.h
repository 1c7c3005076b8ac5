#pragma once
// The seat shuffle between hands: the shuffle picture and its turning caption
// below the table's middle, and the shuffle page under them. The server asks
// for it at a hand's end; it shows when the start countdown ends or the
// player presses start, and goes when the seats are known again.
#include "platform/timer.h"

#include <array>
#include <cstdint>
#include <string>

class Client;

class SeatShuffle {
public:
    explicit SeatShuffle(Client& client);

    // The caption's texts, and the first of them next.
    void StartUp();
    // The hand-end panel is laid out: a seat shuffle may show.
    void ArmSeatShuffle() { g_shuffle_on = -1; }
    // The coming hand's shuffle, when the hand-end panel armed it and the
    // server asked for it: the seat numbers are forgotten and the shuffle
    // shows, once per request.
    void StartSeatShuffleIfAsked();
    // The shuffle picture, caption and page shown, the caption turning.
    void ShowSeatShuffle();
    // The display ends: timer off, caption, picture and page hidden.
    void StopSeatShuffle();
    // Shown, armed, or its caption still turning.
    bool SeatShuffleActive() const;
    bool Shown() const { return g_shuffle_shown != 0; }

    Timer TimerShuffle;
    int16_t g_shuffle_step = 0, g_shuffle_on = 0, g_shuffle_shown = 0;
    std::array<std::string, 4> g_shuffle_texts;

private:
    // The caption's next text: the dots grow from two to five and start again.
    void TimerShuffle_Timer();

    Client& client;
};
