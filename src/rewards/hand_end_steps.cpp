// The hand-end sequence on the table: the main tick's step and the start
// button ask the sequence what is to show, and it shows on the reward
// controls in that order. The hand's rewards arrive here too.
#include "app/client.h"
#include "rewards/reward_clock.h"

void Rewards::StepHandEnd() {
    if (handEnd.Running()) PerformHandEnd(handEnd.Step(RewardsNow(client.platform.clock)));
}

// The sequence starts even when the jade digits cannot be shown again, so
// the press always ends in one ready frame.
void Rewards::ShowRewardsNow() {
    PerformHandEnd(handEnd.Hurry(RewardsNow(client.platform.clock), client.table.custom[0].seat));
}

void Rewards::EndRewardSequence() { PerformHandEnd(handEnd.End()); }

void Rewards::PerformHandEnd(const HandEndSequence::Actions& actions) {
    for (HandEndAction action : actions) {
        switch (action) {
        case HandEndAction::HideJadeReward: jadeTasks.HideJadeReward(); break;
        case HandEndAction::ReshowJadeDigits:
            if (jadeTasks.ReshowJadeDigits()) handEnd.JadeDigitsReshown();
            break;
        case HandEndAction::StartLotteryDraw: lottery.StartLotteryDraw(); break;
        case HandEndAction::RollPrizeDigits: lottery.RollPrizeDigits(); break;
        case HandEndAction::RollPrizeFast: lottery.RollPrizeFast(); break;
        case HandEndAction::StopPrizeDigits: lottery.StopPrizeDigits(); break;
        case HandEndAction::ShowLotteryFinal: lottery.ShowLotteryFinal(); break;
        case HandEndAction::HideLottery: lottery.HideLotteryDisplay(); break;
        case HandEndAction::ShowBoard: client.settlement.ShowScoreOverWindow(); break;
        case HandEndAction::SendReady: client.connection.SendReadyFrame(handEnd.ReadySeat()); break;
        }
    }
}

// A prize or jade text longer than its digit places has none to show: the
// prize counts as none and the jade reward on show stays.
void Rewards::ReceiveHandRewards(double prize, const std::string& jade_text) {
    const bool prize_won = lottery.ReceivePrize(prize);
    jadeTasks.ReceiveJadeText(jade_text);
    if (prize_won)
        handEnd.PrizeWon();
    else
        jackpot.StopRolling();
}
