// The jade reward of a hand: its digits in a frame over the looping
// jade-finish animation; the hand-end sequence times it.
#include "rewards/jade_tasks.h"

#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/number_text.h"
#include "rewards/reward_clock.h"
#include "rewards/reward_controls.h"

namespace {
constexpr int FINISH_FRAME_MS = 200;
// The jade digits fit the reward frame up to 16 (16 design pixels apart).
constexpr size_t JADE_PLACES = 16;

// Design pixels from the frame's left edge to digit i of n.
double DigitOffset(size_t n, size_t i) {
    switch (n) {
    case 1: return 190;
    case 2: return 180 + 20.0 * i;
    case 3: return 170 + 20.0 * i;
    case 4: return 160 + 20.0 * i;
    default: return 140 + 16.0 * i;
    }
}
}  // namespace

void JadeTasks::ReceiveJadeText(const std::string& jade_text) {
    if (jade_text.size() > JADE_PLACES) return client.LogUnknown("frame", CMD_ACTIVITY);
    g_jade_text = jade_text;
    if (LeadingNumber(QString::fromLatin1(jade_text.data(), int(jade_text.size()))) > 0) ShowJadeReward();
}

void JadeTasks::ShowJadeReward() {
    if (!APNG_Jadefinish) return;
    const double s = client.session.g_scale_x;
    APNG_Jadefinish->Start(-1, FINISH_FRAME_MS);
    APNG_Jadefinish->SetVisible(true);
    APNG_Jadefinish->ZOrder(0);
    APNG_JadeKuang->SetVisible(true);
    APNG_JadeKuang->ZOrder(0);
    const size_t n = g_jade_text.size();
    APNG_JadeNum.resize(1);
    for (size_t i = 1; i < n; ++i) APNG_JadeNum.push_back(MakeJadeDigit(i));
    for (size_t i = 0; i < n; ++i) {
        APNG& digit = *APNG_JadeNum[i];
        digit.SetTop(APNG_JadeKuang->Top() + 30 * s);
        digit.SetLeft(APNG_JadeKuang->Left() + DigitOffset(n, i) * s);
        digit.ZOrder(0);
    }
    for (auto& digit : APNG_JadeNum) PauseAndHide(*digit);
    for (size_t k = 0; k < n; ++k) ShowFrameInFront(*APNG_JadeNum[k], DigitFrame(g_jade_text[k]));
    handEnd.JadeRewardShown(RewardsNow(client.platform.clock));
}

void JadeTasks::HideJadeReward() {
    if (APNG_Jadefinish) {
        PauseAndHide(*APNG_Jadefinish);
        PauseAndHide(*APNG_JadeKuang);
        for (auto& digit : APNG_JadeNum) PauseAndHide(*digit);
    }
    HideJadeTaskPanel();
}

// The start button shows the jade digits again, right-aligned on the last
// element; false when there are fewer elements than characters (a later
// text replaced the one on show).
bool JadeTasks::ReshowJadeDigits() {
    const size_t n = g_jade_text.size();
    if (APNG_JadeNum.size() < n) return false;
    const size_t m = APNG_JadeNum.size() - 1;
    for (auto& digit : APNG_JadeNum) PauseAndHide(*digit);
    for (size_t i = 0; i < n; ++i) ShowFrameInFront(*APNG_JadeNum[m - i], DigitFrame(g_jade_text[n - 1 - i]));
    return true;
}
