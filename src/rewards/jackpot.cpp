// The jackpot amount in the twelve green labels of the betting strip: a
// changed amount rolls in digit by digit, the units digit settling first.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/colors.h"
#include "platform/window_design.h"
#include "rewards/reward_clock.h"
#include "rewards/reward_controls.h"

#include <algorithm>

namespace {
// Labels 0 to 9 are emptied while the first place rolls; 10 and 11 stay.
constexpr size_t FLICKERING_LABELS = 10;
// After a place's roll digit has stepped through 0 to 9, it reaches this value, and the next call
// settles that place on its real character instead of rolling on.
constexpr uint8_t SETTLE_NEXT = 10;
// Roll digits 0 to 4 each wait more than 200 ms and 5 to 9 more than 100 ms, so one place takes at
// least 5 × 200 + 5 × 100 = 1500 ms before it settles.
constexpr int64_t SLOW_STEP_MS = 200;
constexpr int64_t FAST_STEP_MS = 100;

// Place i counts from the amount's last character, so place 0 is label 11, the rightmost one. With
// the text "1234", label 11 shows '4' and label 8 shows '1'.
Label& JackpotLabel(std::array<std::unique_ptr<Label>, JACKPOT_PLACES>& labels, size_t i) {
    return *labels[JACKPOT_PLACES - 1 - i];
}

void ShowInLabel(Label& label, const std::string& caption) {
    label.SetCaption(caption);
    label.SetVisible(true);
    label.Refresh();
}

void EmptyAndHide(Label& label) {
    label.SetCaption("");
    label.SetVisible(false);
}

}  // namespace

void Jackpot::MakeLabels(Control& strip) {
    for (size_t i = 0; i < JACKPOT_PLACES; ++i) {
        Lb_prize[i] = MakeLabel(strip, ArrayName("Lb_prize", int(i)), COLOR_GREEN, 12);
        Lb_prize[i]->SetFontBold(true);
    }
}

void Jackpot::ResetJackpotDisplay() {
    for (size_t i = 0; i < JACKPOT_PLACES; ++i) {
        Label& label = *Lb_prize[i];
        // Labels are 150 design units apart from 350, so label 0 is leftmost and label 11, the
        // units place, ends at 2000.
        label.Move((350.0 + 150 * i) / TWIPS, 100.0 / TWIPS, 375.0 / TWIPS, 255.0 / TWIPS);
        label.SetVisible(false);
    }
    // A zero amount makes the next ReceiveJackpot show at once rather than roll.
    g_pool_step_time = 0;
    g_pool_rolling = false;
    g_pool_roll_pos = 0;
    g_pool_roll_digit = 0;
    g_pool_amount = 0;
}

void Jackpot::ReceiveJackpot(double amount) {
    // Past the twelve labels an amount has no place: the labels keep theirs.
    if (RewardNumberText(amount).size() > JACKPOT_PLACES) return client.LogUnknown("frame", CMD_ACTIVITY);
    // Only a known amount that changes rolls in. The labels are not touched here; the main tick's
    // UpdateJackpotDigits drives the roll, and a step time of 0 lets its first call pass the wait.
    if (g_pool_amount > 0 && g_pool_amount != amount) {
        g_pool_amount = amount;
        g_pool_step_time = 0;
        g_pool_roll_pos = 0;
        g_pool_roll_digit = 0;
        g_pool_rolling = true;
        return;
    }
    g_pool_rolling = false;
    g_pool_amount = amount;
    UpdateJackpotDigits();
}

void Jackpot::UpdateJackpotDigits() {
    const std::string text = RewardNumberText(g_pool_amount);
    const size_t n = std::min(text.size(), JACKPOT_PLACES);
    const auto character = [&](size_t i) { return std::string(1, text[n - 1 - i]); };
    // Not rolling: all twelve labels are emptied and then the n characters are shown
    // right-aligned.
    if (!g_pool_rolling) {
        for (auto& label : Lb_prize) EmptyAndHide(*label);
        for (size_t i = 0; i < n; ++i) ShowInLabel(JackpotLabel(Lb_prize, i), character(i));
        return;
    }
    // Labels 10 and 11 keep their old characters until the roll reaches them. Places past the new
    // text's length stay hidden, because only places below n are rolled.
    if (g_pool_roll_pos == 0)
        for (size_t k = 0; k < FLICKERING_LABELS; ++k) EmptyAndHide(*Lb_prize[k]);
    // The end test comes before the settle, so the call after the last place settles turns rolling
    // off.
    if (g_pool_roll_pos >= n) {
        g_pool_rolling = false;
        return;
    }
    if (g_pool_roll_digit == SETTLE_NEXT) {
        ShowInLabel(JackpotLabel(Lb_prize, g_pool_roll_pos), character(g_pool_roll_pos));
        ++g_pool_roll_pos;
        g_pool_roll_digit = 0;
        return;
    }
    const int64_t now = RewardsNow(client.platform.clock);
    if (now - g_pool_step_time <= (g_pool_roll_digit < 5 ? SLOW_STEP_MS : FAST_STEP_MS)) return;
    // Every unsettled place shows the same rolling digit; settled places keep their character.
    for (size_t i = g_pool_roll_pos; i < n; ++i)
        ShowInLabel(JackpotLabel(Lb_prize, i), std::to_string(g_pool_roll_digit));
    ++g_pool_roll_digit;
    g_pool_step_time = now;
}

// The query has no payload; the server answers with a kind-1 activity notice.
void Jackpot::SendJackpotQuery() {
    // Nothing is sent while G_MatchType is above 1.
    if (client.matches.G_MatchType > 1) return;
    Frame frame{};
    frame[3] = CMD_ACTIVITY;
    client.matches.requests.SendMatchCmd(frame);
}
