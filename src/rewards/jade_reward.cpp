// The jade reward of a hand: its digits in a frame over the looping
// jade-finish animation; the hand-end sequence times it.
#include "app/client.h"
#include "rewards/jade_controls.h"

namespace {
constexpr int FINISH_FRAME_MS = 200;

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

void Rewards::ShowJadeReward() {
    RewardControls& c = controls;
    if (!c.APNG_Jadefinish) return;
    const double s = client.session.g_scale_x;
    c.APNG_Jadefinish->Start(-1, FINISH_FRAME_MS);
    c.APNG_Jadefinish->SetVisible(true);
    c.APNG_Jadefinish->ZOrder(0);
    c.APNG_JadeKuang->SetVisible(true);
    c.APNG_JadeKuang->ZOrder(0);
    const size_t n = g_jade_text.size();
    c.APNG_JadeNum.resize(1);
    for (size_t i = 1; i < n; ++i) c.APNG_JadeNum.push_back(MakeJadeDigit(client, i));
    for (size_t i = 0; i < n; ++i) {
        APNG& digit = *c.APNG_JadeNum[i];
        digit.SetTop(c.APNG_JadeKuang->Top() + 30 * s);
        digit.SetLeft(c.APNG_JadeKuang->Left() + DigitOffset(n, i) * s);
        digit.ZOrder(0);
    }
    for (auto& digit : c.APNG_JadeNum) PauseAndHide(*digit);
    for (size_t k = 0; k < n; ++k) ShowFrameInFront(*c.APNG_JadeNum[k], DigitFrame(g_jade_text[k]));
    handEnd.JadeRewardShown(Now());
}

void Rewards::HideJadeReward() {
    RewardControls& c = controls;
    if (c.APNG_Jadefinish) {
        PauseAndHide(*c.APNG_Jadefinish);
        PauseAndHide(*c.APNG_JadeKuang);
        for (auto& digit : c.APNG_JadeNum) PauseAndHide(*digit);
    }
    HideJadeTaskPanel();
}

// The start button shows the jade digits again, right-aligned on the last
// element; false when there are fewer elements than characters (a later
// text replaced the one on show).
bool Rewards::ReshowJadeDigits() {
    std::vector<std::unique_ptr<APNG>>& digits = controls.APNG_JadeNum;
    const size_t n = g_jade_text.size();
    if (digits.size() < n) return false;
    const size_t m = digits.size() - 1;
    for (auto& digit : digits) PauseAndHide(*digit);
    for (size_t i = 0; i < n; ++i) ShowFrameInFront(*digits[m - i], DigitFrame(g_jade_text[n - 1 - i]));
    return true;
}
