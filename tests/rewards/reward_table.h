#pragma once
// A laid-out table at the end of a won hand, on fake time: the board waits,
// the server's notices arrive through the dispatcher, and the main tick runs
// in 50 ms steps.
#include "../settlement/settlement_table.h"
#include "connection/channel_commands.h"


#include <functional>

// A command 95 frame of `kind` with its text (kinds 7 and 8 from byte 19).
inline Frame ActivityFrame(uint16_t kind, const std::string& text, std::array<uint8_t, 3> rgb = {}) {
    Frame f{};
    f[3] = CMD_ACTIVITY;
    f[9] = rgb[0], f[10] = rgb[1], f[11] = rgb[2];
    f[16] = kind & 255, f[17] = kind >> 8;
    const size_t from = kind == ACTIVITY_LOTTERY || kind == ACTIVITY_WEALTH ? 19 : 18;
    for (size_t i = 0; i < text.size() && from + i < f.size(); ++i) f[from + i] = static_cast<uint8_t>(text[i]);
    return f;
}

class RewardTable : public SettlementTable {
protected:
    RewardTable() {
        client().connection.g_hall_title.clear();
        client().mainForm.SetState(Form::Normal);
    }

    Rewards& rewards() { return client().rewards; }
    RewardControls& controls() { return rewards().controls; }
    int64_t Now() { return static_cast<int64_t>(tc.clock.ms); }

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
