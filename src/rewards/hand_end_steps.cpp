// The hand-end sequence on the table: the main tick's step and the start
// button ask the sequence what is to show, and it shows on the reward
// controls in that order. The hand's rewards arrive here too.
#include "app/client.h"
#include "connection/channel_commands.h"
#include "platform/clock.h"
#include "platform/number_text.h"

namespace {
constexpr double LOWEST_PRIZE = 1000;
// The jade digits fit the reward frame up to 16 (16 design pixels apart).
constexpr size_t JADE_PLACES = 16;
}  // namespace

int64_t Rewards::Now() const { return static_cast<int64_t>(client.platform.clock.TickCount()); }

void Rewards::StepHandEnd() {
    if (handEnd.Running()) PerformHandEnd(handEnd.Step(Now()));
}

// The sequence starts even when the jade digits cannot be shown again, so
// the press always ends in one ready frame.
void Rewards::ShowRewardsNow() { PerformHandEnd(handEnd.Hurry(Now(), client.table.custom[0].seat)); }

void Rewards::EndRewardSequence() { PerformHandEnd(handEnd.End()); }

void Rewards::PerformHandEnd(const HandEndSequence::Actions& actions) {
    for (HandEndAction action : actions) {
        switch (action) {
        case HandEndAction::HideJadeReward: HideJadeReward(); break;
        case HandEndAction::ReshowJadeDigits:
            if (ReshowJadeDigits()) handEnd.JadeDigitsReshown();
            break;
        case HandEndAction::StartLotteryDraw: StartLotteryDraw(); break;
        case HandEndAction::RollPrizeDigits: RollPrizeDigits(); break;
        case HandEndAction::RollPrizeFast: RollPrizeFast(); break;
        case HandEndAction::StopPrizeDigits: StopPrizeDigits(); break;
        case HandEndAction::ShowLotteryFinal: ShowLotteryFinal(); break;
        case HandEndAction::HideLottery: HideLotteryDisplay(); break;
        case HandEndAction::ShowBoard: client.settlement.ShowScoreOverWindow(); break;
        case HandEndAction::SendReady: client.connection.SendReadyFrame(handEnd.ReadySeat()); break;
        }
    }
}

// A prize or jade text longer than its digit places has none to show: the
// prize counts as none and the jade reward on show stays.
void Rewards::ReceiveHandRewards(double prize, const std::string& jade_text) {
    g_lottery_prize = prize < LOWEST_PRIZE ? 0 : prize;
    if (RewardNumberText(g_lottery_prize).size() > PRIZE_PLACES) {
        g_lottery_prize = 0;
        client.LogUnknown("frame", CMD_ACTIVITY);
    }
    if (jade_text.size() > JADE_PLACES) {
        client.LogUnknown("frame", CMD_ACTIVITY);
    } else {
        g_jade_text = jade_text;
        if (LeadingNumber(QString::fromLatin1(jade_text.data(), int(jade_text.size()))) > 0) ShowJadeReward();
    }
    if (g_lottery_prize > 0)
        handEnd.PrizeWon();
    else
        jackpot.StopRolling();
}
