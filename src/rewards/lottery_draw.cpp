// The lottery draw on the table: the prize banner and its digits, rolling,
// faster, stopped on the prize, or the prize at once. The hand-end sequence
// times the draw.
#include "app/client.h"
#include "platform/clock.h"

namespace {
constexpr int PRIZE_BANNER_SHEET = 802;
constexpr int PRIZE_DIGIT_SHEET = 801;
constexpr int BANNER_FRAME_MS = 200;
constexpr int SLOW_ROLL_MS = 100;
constexpr int FAST_ROLL_MS = 50;

// The digit element of position i, counted from the prize's last character.
APNG& PrizeDigit(RewardControls& c, size_t i) { return *c.APNG_prizenum[PRIZE_PLACES - 1 - i]; }

// The prize's text; one longer than the digits never reaches a draw.
std::string PrizeText(const Rewards& r) {
    std::string text = RewardNumberText(r.g_lottery_prize);
    if (text.size() > PRIZE_PLACES) text.clear();
    return text;
}

void OpenBanner(APNG& banner) {
    if (banner.Visible()) return;
    banner.SetVisible(true);
    banner.ZOrder(0);
    banner.Start(-1, BANNER_FRAME_MS);
}
}  // namespace

void Rewards::ResetLotteryDisplay() {
    const double sx = client.session.g_scale_x, sy = client.session.g_scale_y;
    if (!controls.APNG_prize) {
        controls.APNG_prize = MakeSheetControl(client, "APNG_prize", PRIZE_BANNER_SHEET, 1, 3);
        for (size_t i = 0; i < PRIZE_PLACES; ++i)
            controls.APNG_prizenum[i] = MakeSheetControl(client, ArrayName("APNG_prizenum", int(i)), PRIZE_DIGIT_SHEET, 1, 10);
    }
    APNG& banner = *controls.APNG_prize;
    banner.Move(200 * sx, 280 * sy, 603, 115);
    PauseAndHide(banner);
    banner.ZOrder(1);
    for (size_t i = 0; i < PRIZE_PLACES; ++i) {
        APNG& digit = *controls.APNG_prizenum[i];
        digit.Move(banner.Left() + (140 + 40.0 * i) * sx, banner.Top() + 35 * sy, 38, 53);
        PauseAndHide(digit);
        digit.ZOrder(0);
    }
    handEnd.ResetDraw();
    g_lottery_prize = 0;
}

void Rewards::StartLotteryDraw() {
    APNG& banner = *controls.APNG_prize;
    banner.SetVisible(true);
    banner.ZOrder(0);
    banner.Start(-1, BANNER_FRAME_MS);
}

void Rewards::ShowLotteryFinal() {
    OpenBanner(*controls.APNG_prize);
    for (auto& digit : controls.APNG_prizenum) PauseAndHide(*digit);
    const std::string text = PrizeText(*this);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) ShowFrameInFront(PrizeDigit(controls, i), DigitFrame(text[n - 1 - i]));
}

void Rewards::HideLotteryDisplay() {
    if (!controls.APNG_prize) return;
    for (auto& digit : controls.APNG_prizenum) PauseAndHide(*digit);
    PauseAndHide(*controls.APNG_prize);
}

// A digit still hidden starts on a random figure.
void Rewards::RollPrizeDigits() {
    OpenBanner(*controls.APNG_prize);
    const size_t n = PrizeText(*this).size();
    for (size_t i = 0; i < n; ++i) {
        APNG& digit = PrizeDigit(controls, i);
        if (!digit.Visible()) ShowFrameInFront(digit, static_cast<int>(client.platform.clock.Rnd() * 9));
        digit.Start(-1, SLOW_ROLL_MS);
    }
}

void Rewards::RollPrizeFast() {
    const size_t n = PrizeText(*this).size();
    for (size_t i = 0; i < n; ++i) PrizeDigit(controls, i).Start(-1, FAST_ROLL_MS);
}

void Rewards::StopPrizeDigits() {
    const std::string text = PrizeText(*this);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) PrizeDigit(controls, i).Pause(DigitFrame(text[n - 1 - i]));
}
