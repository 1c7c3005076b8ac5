// The hand-end sequence on its own, on milliseconds passed in: what shows
// and when the ready frame goes, for the events of a hand's end at their
// times, stepped every 50 ms as the main tick does.
#include "rewards/hand_end_sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The hand-end events Play can feed in: a scheduled score board, a prize won, the jade reward
// shown, a press that hurries the end, and a new hand's end.
enum class Event { Board, Prize, Jade, Press, End };

// Short labels used in the expected strings, with "?" for any value not listed.
const char* Name(HandEndAction action) {
    switch (action) {
    case HandEndAction::HideJadeReward: return "hide jade";
    case HandEndAction::ReshowJadeDigits: return "jade again";
    case HandEndAction::StartLotteryDraw: return "banner";
    case HandEndAction::RollPrizeDigits: return "roll";
    case HandEndAction::RollPrizeFast: return "fast";
    case HandEndAction::StopPrizeDigits: return "stop";
    case HandEndAction::ShowLotteryFinal: return "prize";
    case HandEndAction::HideLottery: return "hide banner";
    case HandEndAction::ShowBoard: return "board";
    case HandEndAction::SendReady: return "ready";
    }
    return "?";
}

// Seat passed with each press and later expected as the ready frame's seat.
constexpr uint8_t SEAT = 4;

// Runs the events at their times (before that tick's step) up to `until`
// and gives "time what" for each action, comma-separated. The jade digits
// can always be shown again here.
std::string Play(HandEndSequence& s, const std::multimap<int64_t, Event>& events, int64_t until = 20000) {
    std::string shown;
    auto note = [&](int64_t t, const HandEndSequence::Actions& actions) {
        for (HandEndAction a : actions) {
            // Acknowledges each reshow at once, so the sequence runs as if the jade digits were
            // shown again.
            if (a == HandEndAction::ReshowJadeDigits) s.JadeDigitsReshown();
            shown += (shown.empty() ? "" : ", ") + std::to_string(t) + " " + Name(a);
        }
    };
    // Steps every 50 ms. The events at a tick run before that tick's step, and no step runs at 0,
    // so events at 0 only schedule.
    for (int64_t t = 0; t <= until; t += 50) {
        const auto [first, last] = events.equal_range(t);
        for (auto e = first; e != last; ++e) {
            switch (e->second) {
            case Event::Board: s.ScheduleScoreBoard(t); break;
            case Event::Prize: s.PrizeWon(); break;
            case Event::Jade: s.JadeRewardShown(t); break;
            case Event::Press: note(t, s.Hurry(t, SEAT)); break;
            case Event::End: note(t, s.End()); break;
            }
        }
        if (t > 0) note(t, s.Step(t));
    }
    return shown;
}

TEST(HandEndSequence, EventsAtTheirTimesShowInOrder) {
    using E = Event;
    struct Case {
        const char* what;
        std::multimap<int64_t, Event> events;
        std::string shown;
    };
    // Each expected string lists the tick at which each action came out of Hurry, End or Step, in
    // order of emission.
    const Case cases[] = {
        {"a plain hand: the board 2 s after the settlement", {{0, E::Board}}, "2050 hide banner, 2050 board"},
        {"the jade reward alone stays 5 s", {{0, E::Jade}}, "5000 hide jade"},
        {"jade 5 s, the draw rolls 1 s slow and 2 s fast, the prize stays 5 s, then the board",
         {{0, E::Board}, {0, E::Prize}, {0, E::Jade}},
         "5000 hide jade, 5000 banner, 5050 roll, 6100 fast, 8200 stop, 13250 hide banner, 13250 board"},
        {"a prize without jade is drawn once the board is due",
         {{0, E::Board}, {0, E::Prize}},
         "2050 banner, 2050 hide jade, 2100 roll, 3150 fast, 5250 stop, 10300 hide banner, 10300 board"},
        {"the press shows the jade again, the prize 2 s later, the board, then one ready frame",
         {{0, E::Board}, {0, E::Prize}, {0, E::Jade}, {500, E::Press}},
         "500 jade again, 2050 banner, 2050 hide jade, 2100 roll, 2500 hide jade, 2500 prize, 4500 hide banner, "
         "4500 board, 6500 hide jade, 6500 hide banner, 6500 ready"},
        {"a press with the prize waiting shows it at once",
         {{0, E::Prize}, {100, E::Press}},
         "100 prize, 2100 hide jade, 2100 hide banner, 2100 ready"},
        {"a press after the board readies 2 s later",
         {{0, E::Board}, {2100, E::Press}},
         "2050 hide banner, 2050 board, 4100 hide jade, 4100 hide banner, 4100 ready"},
        {"a new hand cuts everything short: no board, no ready frame",
         {{0, E::Board}, {0, E::Prize}, {0, E::Jade}, {500, E::Press}, {1000, E::End}},
         "500 jade again, 1000 hide jade, 1000 hide banner"},
    };
    // Each case runs on a fresh sequence. After 20 s nothing may still be running and no prize may
    // still wait.
    for (const Case& c : cases) {
        HandEndSequence s;
        EXPECT_EQ(Play(s, c.events), c.shown) << c.what;
        EXPECT_FALSE(s.Running()) << c.what;
        EXPECT_FALSE(s.PrizeWaits()) << c.what;
    }
}

// A lone press at 0 records the pressing seat as the ready seat and marks the sequence hurried.
TEST(HandEndSequence, ReadyFrameGoesFromTheSeatOfThePress) {
    HandEndSequence s;
    Play(s, {{0, Event::Press}}, 1000);
    EXPECT_EQ(s.ReadySeat(), SEAT);
    EXPECT_TRUE(s.Hurried());
}

// The middle of the table is covered while the jade animation or the draw
// runs, not while the board merely waits.
TEST(HandEndSequence, OnShowWhileTheJadeOrTheDrawStands) {
    // A board alone does not cover the table, but jade with a prize does. At 5000 the jade ends
    // and the draw takes over. By 13250 the draw, the prize and the board are all done.
    HandEndSequence s;
    s.ScheduleScoreBoard(0);
    EXPECT_FALSE(s.OnShow());
    s.PrizeWon();
    s.JadeRewardShown(0);
    EXPECT_TRUE(s.OnShow());
    for (int64_t t = 50; t <= 5000; t += 50) s.Step(t);
    EXPECT_TRUE(s.OnShow()) << "the draw follows the jade";
    EXPECT_TRUE(s.Drawing());
    for (int64_t t = 5050; t <= 13250; t += 50) s.Step(t);
    EXPECT_FALSE(s.OnShow());
    EXPECT_FALSE(s.BoardWaits());
    EXPECT_FALSE(s.PrizeWaits());
}

}  // namespace
