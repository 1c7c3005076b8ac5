// The lottery draw on the table: the prize banner and its digits, rolling,
// faster, stopped on the prize, or the prize at once. The hand-end sequence
// times the draw.
#include "rewards/lottery_draw.h"

#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/clock.h"
#include "rewards/reward_controls.h"

namespace {
// Prizes below this amount are treated as no prize at all.
constexpr double LOWEST_PRIZE = 1000;
constexpr int PRIZE_BANNER_SHEET = 802;
constexpr int PRIZE_DIGIT_SHEET = 801;
constexpr int BANNER_FRAME_MS = 200;
constexpr int SLOW_ROLL_MS = 100;
constexpr int FAST_ROLL_MS = 50;

// A banner already visible is left running rather than restarted, unlike StartLotteryDraw, which
// always restarts it.
void OpenBanner(APNG& banner) {
    if (banner.Visible()) return;
    banner.SetVisible(true);
    banner.ZOrder(0);
    banner.Start(-1, BANNER_FRAME_MS);
}
}  // namespace

LotteryDraw::LotteryDraw(Client& client, HandEndSequence& handEnd) : client(client), handEnd(handEnd) {}
LotteryDraw::~LotteryDraw() = default;

// The digit element of position i, counted from the prize's last character.
APNG& LotteryDraw::PrizeDigit(size_t i) { return *APNG_prizenum[PRIZE_PLACES - 1 - i]; }

// The prize's text; one longer than the digits never reaches a draw.
std::string LotteryDraw::PrizeText() const {
    std::string text = RewardNumberText(g_lottery_prize);
    // With an empty text, the roll, stop and final steps touch no digit.
    if (text.size() > PRIZE_PLACES) text.clear();
    return text;
}

void LotteryDraw::ResetLotteryDisplay() {
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    // The banner and the eleven digit elements are made on the first reset and reused by every
    // later one.
    if (!APNG_prize) {
        APNG_prize = MakeSheetControl(client, "APNG_prize", PRIZE_BANNER_SHEET, 1, 3);
        for (size_t i = 0; i < PRIZE_PLACES; ++i)
            APNG_prizenum[i] = MakeSheetControl(client, ArrayName("APNG_prizenum", int(i)), PRIZE_DIGIT_SHEET, 1, 10);
    }
    APNG& banner = *APNG_prize;
    banner.Move(200 * sx, 280 * sy, 603, 115);
    PauseAndHide(banner);
    banner.ZOrder(1);
    for (size_t i = 0; i < PRIZE_PLACES; ++i) {
        APNG& digit = *APNG_prizenum[i];
        // Digit i is placed 40 scaled units further right than digit i − 1, so element 10 is the
        // units place. A prize of "12000" uses elements 6 to 10.
        digit.Move(banner.Left() + (140 + 40.0 * i) * sx, banner.Top() + 35 * sy, 38, 53);
        PauseAndHide(digit);
        digit.ZOrder(0);
    }
    handEnd.ResetDraw();
    g_lottery_prize = 0;
}

bool LotteryDraw::ReceivePrize(double prize) {
    // For example, 999 becomes 0 and 1000 is kept. A prize of 0 returned here makes
    // ReceiveHandRewards stop the jackpot roll.
    g_lottery_prize = prize < LOWEST_PRIZE ? 0 : prize;
    if (RewardNumberText(g_lottery_prize).size() > PRIZE_PLACES) {
        g_lottery_prize = 0;
        client.LogUnknown("frame", CMD_ACTIVITY);
    }
    return g_lottery_prize > 0;
}

void LotteryDraw::StartLotteryDraw() {
    APNG& banner = *APNG_prize;
    banner.SetVisible(true);
    banner.ZOrder(0);
    banner.Start(-1, BANNER_FRAME_MS);
}

void LotteryDraw::ShowLotteryFinal() {
    OpenBanner(*APNG_prize);
    // All eleven digits are hidden first so that a shorter prize leaves nothing of a longer one on
    // show.
    for (auto& digit : APNG_prizenum) PauseAndHide(*digit);
    const std::string text = PrizeText();
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) ShowFrameInFront(PrizeDigit(i), DigitFrame(text[n - 1 - i]));
}

void LotteryDraw::HideLotteryDisplay() {
    if (!APNG_prize) return;
    for (auto& digit : APNG_prizenum) PauseAndHide(*digit);
    PauseAndHide(*APNG_prize);
}

// A digit still hidden starts on a random figure.
void LotteryDraw::RollPrizeDigits() {
    OpenBanner(*APNG_prize);
    const size_t n = PrizeText().size();
    for (size_t i = 0; i < n; ++i) {
        APNG& digit = PrizeDigit(i);
        if (!digit.Visible()) ShowFrameInFront(digit, static_cast<int>(client.platform.clock.Rnd() * 9));
        // A digit already visible keeps its frame and only takes on the slow interval.
        digit.Start(-1, SLOW_ROLL_MS);
    }
}

void LotteryDraw::RollPrizeFast() {
    const size_t n = PrizeText().size();
    // Only the interval changes; digits still hidden stay hidden.
    for (size_t i = 0; i < n; ++i) PrizeDigit(i).Start(-1, FAST_ROLL_MS);
}

void LotteryDraw::StopPrizeDigits() {
    const std::string text = PrizeText();
    const size_t n = text.size();
    // Each digit pauses on its prize character, so the roll ends on the prize.
    for (size_t i = 0; i < n; ++i) PrizeDigit(i).Pause(DigitFrame(text[n - 1 - i]));
}
