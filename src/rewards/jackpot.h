#pragma once
// The jackpot: the amount the server names, shown in twelve green labels of
// the betting strip, a changed amount rolling in digit by digit.
#include <array>
#include <cstdint>
#include <memory>

class Client;
class Control;
class Label;

// Digit places of the jackpot.
constexpr size_t JACKPOT_PLACES = 12;

class Jackpot {
public:
    explicit Jackpot(Client& client) : client(client) {}

    // The labels on the betting strip, made with it.
    void MakeLabels(Control& strip);
    // The labels placed and hidden, no amount known and nothing rolling.
    void ResetJackpotDisplay();
    // Asks the server for the jackpot amount; never from a match room.
    void SendJackpotQuery();
    // A jackpot amount from the server: a changed amount rolls in, a first
    // or repeated one shows at once.
    void ReceiveJackpot(double amount);
    // A main-tick step while an amount rolls in.
    void UpdateJackpotDigits();
    bool Rolling() const { return g_pool_rolling; }
    // A hand without a lottery prize: a rolling amount stops where it is.
    void StopRolling() { g_pool_rolling = false; }

    std::array<std::unique_ptr<Label>, JACKPOT_PLACES> Lb_prize;

    double g_pool_amount = 0;
    bool g_pool_rolling = false;
    uint8_t g_pool_roll_pos = 0;
    uint8_t g_pool_roll_digit = 0;
    int64_t g_pool_step_time = 0;

private:
    Client& client;
};
