// The match list's state without a client: what each stage lets through and
// where the channel's switches take it.
#include "matches/match_list_state.h"

#include <gtest/gtest.h>

namespace {

using Stage = MatchListStage;

MatchListState At(Stage stage) {
    MatchListState s;
    switch (stage) {
    case Stage::Off: break;
    case Stage::Downloading: s.StartDownload(); break;
    case Stage::Read: s.ListRead(); break;
    case Stage::Shown: s.ShowPage(); break;
    case Stage::Withdrawn:
        s.ShowPage();
        s.Withdraw();
        break;
    }
    EXPECT_EQ(s.Stage(), stage);
    return s;
}

// The server's news of matches applies while a list is on its way, read or
// shown; the replies to the player's own requests only while it is shown;
// the clock counts down while a page is up, withdrawn or not.
TEST(MatchListState, WhatEachStageLetsThrough) {
    struct Case {
        Stage stage;
        bool expected, shown, page_up;
    };
    const Case cases[] = {
        {Stage::Off, false, false, false},     {Stage::Downloading, true, false, false},
        {Stage::Read, true, false, false},     {Stage::Shown, true, true, true},
        {Stage::Withdrawn, false, false, true},
    };
    for (const Case& c : cases) {
        const MatchListState s = At(c.stage);
        SCOPED_TRACE(static_cast<int>(c.stage));
        EXPECT_EQ(s.ListExpected(), c.expected);
        EXPECT_EQ(s.IsShown(), c.shown);
        EXPECT_EQ(s.PageUp(), c.page_up);
        EXPECT_EQ(s.IsDownloading(), c.stage == Stage::Downloading);
    }
}

// A list read keeps a page on the table up; a location without a list
// withdraws a page and switches anything else off.
TEST(MatchListState, ReadAndWithdrawKeepAPageUp) {
    struct Case {
        Stage from, after_read, after_withdraw;
    };
    const Case cases[] = {
        {Stage::Off, Stage::Read, Stage::Off},
        {Stage::Read, Stage::Read, Stage::Off},
        {Stage::Shown, Stage::Shown, Stage::Withdrawn},
        {Stage::Withdrawn, Stage::Shown, Stage::Withdrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        MatchListState read = At(c.from);
        read.ListRead();
        EXPECT_EQ(read.Stage(), c.after_read);
        MatchListState withdrawn = At(c.from);
        withdrawn.Withdraw();
        EXPECT_EQ(withdrawn.Stage(), c.after_withdraw);
    }
}

// The page is shown once the list is read and the registrations are in,
// whichever comes last; never during a download, and the registrations are
// forgotten with a new location or a reset, not by switching off.
TEST(MatchListState, ReadAndRegisteredNeedsBoth) {
    MatchListState s;
    s.RegistrationsArrived();
    EXPECT_FALSE(s.ReadAndRegistered());
    s.StartDownload();
    EXPECT_FALSE(s.ReadAndRegistered());
    s.ListRead();
    EXPECT_TRUE(s.ReadAndRegistered());
    s.ShowPage();
    EXPECT_TRUE(s.ReadAndRegistered()) << "a shown page is built again";
    s.Withdraw();
    EXPECT_FALSE(s.ReadAndRegistered());
    s.SwitchOff();
    EXPECT_TRUE(s.RegistrationsIn());
    s.NewLocation();
    EXPECT_FALSE(s.RegistrationsIn());
    s.RegistrationsArrived();
    s.ShowPage();
    s.Reset();
    EXPECT_EQ(s.Stage(), Stage::Off);
    EXPECT_FALSE(s.RegistrationsIn());
}

}  // namespace
