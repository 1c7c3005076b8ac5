#pragma once
// The lottery draw: the prize banner on the table and its digits, rolling,
// faster, stopped on the prize, or the prize at once. The hand-end sequence
// times the draw; the banner and the digits are made on the first reset and
// kept for the life of the window.
#include <array>
#include <memory>
#include <string>

class APNG;
class Client;
class HandEndSequence;

// Digit places of the lottery prize.
constexpr size_t PRIZE_PLACES = 11;

class LotteryDraw {
public:
    LotteryDraw(Client& client, HandEndSequence& handEnd);
    ~LotteryDraw();

    // The banner and its digits placed and hidden (made on the first call),
    // no prize and nothing drawn.
    void ResetLotteryDisplay();
    // A hand's lottery prize: below 1000 none, and one longer than the
    // digit places none either (logged). True when there is a prize to draw.
    bool ReceivePrize(double prize);
    double Prize() const { return g_lottery_prize; }

    // The draw's opening, its digits rolling, faster and stopped on the
    // prize; the prize at once; hidden.
    void StartLotteryDraw();
    void RollPrizeDigits();
    void RollPrizeFast();
    void StopPrizeDigits();
    void ShowLotteryFinal();
    void HideLotteryDisplay();

    std::unique_ptr<APNG> APNG_prize;
    std::array<std::unique_ptr<APNG>, PRIZE_PLACES> APNG_prizenum;

private:
    std::string PrizeText() const;
    APNG& PrizeDigit(size_t i);

    Client& client;
    HandEndSequence& handEnd;
    double g_lottery_prize = 0;
};
