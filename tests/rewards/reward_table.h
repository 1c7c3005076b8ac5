#pragma once
// A laid-out table at the end of a won hand, on fake time: the board waits,
// the server's notices arrive through the dispatcher, and the main tick runs
// in 50 ms steps.
#include "../settlement/settlement_table.h"
#include "activity_frame.h"
#include "media/sprite_player.h"
#include "rewards/reward_clock.h"

#include <functional>

class RewardTable : public SettlementTable {
protected:
    RewardTable() {
        client().connection.g_hall_title.clear();
        client().mainForm.SetState(Form::Normal);
    }

    Rewards& rewards() { return client().rewards; }
    int64_t Now() { return RewardsNow(tc.clock); }

    // A frame from the server through the dispatcher.
    void Dispatch(const Frame& frame) {
        MsgInfo info = ParseHeader(frame);
        client().dispatch.DispatchServerCommand(info, FrameReader(frame));
    }
    // A won hand's four result frames: its board is now pending.
    void WinHand() {
        Amounts({8, -8, 0, 0});
        ReceiveHand(WonHand());
    }
    void Tick() { client().connection.TimerBong_Timer(); }
    // Main ticks every 50 ms until `done` holds; the milliseconds it took,
    // or -1 when `limit_ms` passed first.
    int64_t TickUntil(const std::function<bool()>& done, int64_t limit_ms = 20000) {
        const int64_t start = Now();
        while (!done()) {
            if (Now() - start >= limit_ms) return -1;
            tc.clock.ms += 50;
            Tick();
        }
        return Now() - start;
    }
    void TickFor(int64_t ms) {
        const int64_t end = Now() + ms;
        while (Now() < end) {
            tc.clock.ms += 50;
            Tick();
        }
    }

    // The ready frames queued since the last call: command 16 of the own seat
    // with Value(3) = 1.
    int ReadyFrames() {
        int ready = 0;
        Connection& c = client().connection;
        while (c.link.HasFrameToSend()) {
            const Frame f = c.link.TakeFrameToSend();
            if (f[3] == CMD_CONTINUE && f[6] == client().table.custom[0].seat && f[15] == CONT_READY) ++ready;
        }
        return ready;
    }
    // The digits on show of a set of digit controls, left to right.
    template <typename Digits>
    static std::string Shown(const Digits& digits) {
        std::string shown;
        for (const auto& digit : digits)
            if (digit->Visible()) shown += std::to_string(digit->m_FrameIndex % 10);
        return shown;
    }
    bool JadeOnShow() { return rewards().jadeTasks.APNG_JadeKuang->Visible(); }
    bool BannerOnShow() { return rewards().lottery.APNG_prize->Visible(); }
    bool BoardOnShow() { return score().Visible(); }
};
