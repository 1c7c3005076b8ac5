// The lottery draw: the prize banner opens, its digits roll, speed up, stop
// on the prize, stay 5 s and close; then a pending board shows.
#include "app/client.h"
#include "platform/clock.h"

namespace {
constexpr int PRIZE_BANNER_SHEET = 802;
constexpr int PRIZE_DIGIT_SHEET = 801;
constexpr int BANNER_FRAME_MS = 200;
constexpr int SLOW_ROLL_MS = 100;
constexpr int FAST_ROLL_MS = 50;
constexpr int64_t SLOW_ROLL_FOR_MS = 1000;
constexpr int64_t FAST_ROLL_FOR_MS = 2000;
constexpr int64_t PRIZE_ON_SHOW_MS = 5000;

enum DrawStage : uint8_t { STAGE_START = 0, STAGE_ROLLING = 1, STAGE_FAST = 5, STAGE_STOP = 10, STAGE_ON_SHOW = 11 };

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
    g_draw_stamp = 0;
    g_draw_running = false;
    g_draw_stage = STAGE_START;
    g_lottery_prize = 0;
}

void Rewards::StartLotteryDraw() {
    g_draw_stamp = 0;
    g_draw_stage = STAGE_START;
    g_draw_running = true;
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
    g_jade_state = false;
}

void Rewards::HideLotteryDisplay() {
    if (!controls.APNG_prize) return;
    for (auto& digit : controls.APNG_prizenum) PauseAndHide(*digit);
    PauseAndHide(*controls.APNG_prize);
    g_draw_running = false;
}

void Rewards::UpdateLotteryDraw() {
    if (!g_jade_state) {
        g_draw_running = false;
        return;
    }
    const std::string text = PrizeText(*this);
    const size_t n = text.size();
    switch (g_draw_stage) {
    case STAGE_START:
        OpenBanner(*controls.APNG_prize);
        for (size_t i = 0; i < n; ++i) {
            APNG& digit = PrizeDigit(controls, i);
            if (!digit.Visible()) ShowFrameInFront(digit, static_cast<int>(client.platform.clock.Rnd() * 9));
            digit.Start(-1, SLOW_ROLL_MS);
        }
        g_draw_stage = STAGE_ROLLING;
        g_draw_stamp = Now();
        return;
    case STAGE_ROLLING:
        if (Elapsed(g_draw_stamp) <= SLOW_ROLL_FOR_MS) return;
        for (size_t i = 0; i < n; ++i) PrizeDigit(controls, i).Start(-1, FAST_ROLL_MS);
        g_draw_stage = STAGE_FAST;
        g_draw_stamp = Now();
        return;
    case STAGE_FAST:
        if (Elapsed(g_draw_stamp) <= FAST_ROLL_FOR_MS) return;
        g_draw_stage = STAGE_STOP;
        g_draw_stamp = Now();
        return;
    case STAGE_STOP:
        for (size_t i = 0; i < n; ++i) PrizeDigit(controls, i).Pause(DigitFrame(text[n - 1 - i]));
        g_draw_stamp = Now();
        g_draw_stage = STAGE_ON_SHOW;
        return;
    case STAGE_ON_SHOW:
        if (Elapsed(g_draw_stamp) <= PRIZE_ON_SHOW_MS) return;
        HideLotteryDisplay();
        g_jade_state = false;
        if (g_jade_tick2_on) ShowPendingResult();
        return;
    default:
        return;
    }
}
