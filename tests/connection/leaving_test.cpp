// Leaving the table, returning to idle, the exit dialog and the notice window.
#include "connection/commands.h"
#include "connected_client.h"
#include "platform/gbk.h"

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

bool Restored(const FakeHall& hall) {
    const std::vector<uint32_t> commands = hall.Commands();
    return std::find(commands.begin(), commands.end(), 0xF120u) != commands.end();
}

// Each row seats the local player with seat bit 4, gives seat 2 a name and a visible image, then
// leaves. A connected row must send exactly one CMD_CONTINUE frame and a row with a closed socket
// none. In every row the bong and keep-alive timers stop, g_reconnect_allowed returns to 0 and
// seat 2's name and image clear.
TEST(Leaving, LeaveFrameGoesOutOnceAndOnlyWhileConnected) {
    // `frames` is how many leave frames the server should get; `wait` is the total the fake clock
    // records as waited inside LeaveTable.
    struct Case { bool connected; int16_t active2; size_t frames; double wait; };
    for (const Case& row : {Case{true, 0, 1, 0.4}, Case{false, 0, 0, 0.4}, Case{true, -1, 1, 0.8}}) {
        ConnectedClient at;
        ASSERT_TRUE(at.Start());
        Connection& c = at.c;
        at.t.client->table.custom[0].seat = 4;
        at.t.client->table.custom[2].name = "bob";
        at.t.client->table.ImgShow[2]->SetVisible(true);
        // A non-zero echo tag is set so the expected frame, which has nothing at bytes 260-261,
        // shows the leave frame does not carry it.
        c.link.g_echo_tag = {0x12, 0x34};
        // The 0.8 s row differs from the first row only by g_table_active2 = -1, so that flag
        // alone doubles the 0.4 s wait.
        c.g_table_active2 = row.active2;
        // Set to -1 here so the expected 0 afterwards shows LeaveTable cleared it.
        c.g_reconnect_allowed = -1;
        c.TimerKeepAlive.SetEnabled(true);
        // With the socket closed first, the row still expects the timers and seat 2 to be cleared,
        // but no frame at all.
        if (!row.connected) c.Winsock1.Close();

        c.LeaveTable();
        const std::vector<Frame> leaves = at.Received(CMD_CONTINUE);
        ASSERT_EQ(leaves.size(), row.frames);
        if (row.frames) {
            // The only byte set is the local seat's bit, custom[0].seat = 4, written at byte 6.
            EXPECT_EQ(leaves[0], MakeFrame(CMD_CONTINUE, {{6, 4}})) << "no echo tag, seat bit at 6";
        }
        // Counting every frame the server got, not only CMD_CONTINUE ones, is what lets this check
        // catch any other command.
        EXPECT_EQ(at.server.frames.size(), row.frames) << "nothing else goes out";
        EXPECT_DOUBLE_EQ(at.t.clock.waited, row.wait);
        EXPECT_FALSE(c.TimerBong.Enabled());
        EXPECT_FALSE(c.TimerKeepAlive.Enabled());
        EXPECT_EQ(c.g_reconnect_allowed, 0);
        EXPECT_TRUE(at.t.client->table.custom[2].name.empty());
        EXPECT_FALSE(at.t.client->table.ImgShow[2]->Visible());
    }
}

// One part of the state that returning to idle owns, read the same way on
// any client. `kept` parts keep the value they had; the others return to
// `idle` where the start-up leaves them otherwise, else to the value of a
// client that has just started.
struct IdlePart {
    std::string name;
    // Renders the part as text, so parts of any type compare alike; it is called on the played
    // client and on the fresh one.
    std::function<std::string(ConnectedClient&)> read;
    bool kept = false;
    // When empty, the expected value is read from the fresh client at check time.
    std::optional<std::string> idle = std::nullopt;
};

template <typename T>
std::string Show(const T& value) {
    // Uses gtest's printer, so a bool becomes "true"/"false" and a number prints in decimal; this
    // is why lbwealth's idle text is "0false". uint8_t values are cast to int before they get
    // here, since gtest prints a uint8_t as a character.
    return testing::PrintToString(value);
}

// Holds twenty-five table-wide parts, then fourteen parts for each of seats 0 to 3, each seat part
// named with its index in brackets, e.g. "Nid(2)".
std::vector<IdlePart> IdleParts() {
    std::vector<IdlePart> parts = {
        {"Sysmsg(0) lines", [](ConnectedClient& s) { return Show(s.table.Sysmsg[0]->ListCount()); }, false, "0"},
        {"Sysmsg(1) lines", [](ConnectedClient& s) { return Show(s.table.Sysmsg[1]->ListCount()); }, false, "0"},
        {"Text1 lines", [](ConnectedClient& s) { return Show(s.t.client->panels.chat.Text1->ListCount()); }},
        {"Chat", [](ConnectedClient& s) { return s.t.client->panels.chat.Chat->Text(); }},
        {"socket", [](ConnectedClient& s) { return Show(s.c.Winsock1.State()); }},
        {"g_logged_in", [](ConnectedClient& s) { return Show(s.c.g_logged_in); }},
        {"reconnect window", [](ConnectedClient& s) { return Show(s.c.frmReconnect != nullptr); }},
        {"TimerBong", [](ConnectedClient& s) { return Show(s.c.TimerBong.Enabled()); }},
        {"TimerKeepAlive", [](ConnectedClient& s) { return Show(s.c.TimerKeepAlive.Enabled()); }},
        {"g_settling", [](ConnectedClient& s) { return Show(s.c.g_settling); }},
        {"g_other_player_count", [](ConnectedClient& s) { return Show(s.c.g_other_player_count); }},
        {"g_hand_count", [](ConnectedClient& s) { return Show(s.session.g_hand_count); }},
        {"g_entered_ok", [](ConnectedClient& s) { return Show(s.c.g_entered_ok); }},
        {"g_timeout_count", [](ConnectedClient& s) { return Show(s.session.g_timeout_count); }},
        {"info.vr", [](ConnectedClient& s) { return Show(std::filesystem::exists(s.t.Path("info.vr"))); }},
        {"window state", [](ConnectedClient& s) { return Show(s.t.client->mainForm.State()); }},
        {"VR_Image", [](ConnectedClient& s) { return Show(s.table.VR_Image->Visible()); }},
        {"Words", [](ConnectedClient& s) { return Show(s.table.Words->Visible()); }},
        {"lbwealth", [](ConnectedClient& s) { return s.table.lbwealth->Caption() + Show(s.table.lbwealth->Visible()); },
         false, "0false"},
        {"Imgwealth", [](ConnectedClient& s) { return Show(s.table.Imgwealth->Visible()); }},
        {"lbl_matchtime", [](ConnectedClient& s) { return s.table.lbl_matchtime->Caption(); }},
        {"g_in_session", [](ConnectedClient& s) { return Show(s.dispatch.g_in_session); }},
        {"g_table_prepared", [](ConnectedClient& s) { return Show(s.dispatch.g_table_prepared); }},
        {"g_seats_assigned", [](ConnectedClient& s) { return Show(s.dispatch.g_seats_assigned); }},
        {"start button state", [](ConnectedClient& s) { return Show(s.t.client->play.g_toolbar_state[2]); }},
    };
    for (int i = 0; i < 4; ++i) {
        // `seat` turns a reader taking a seat index into an IdlePart for seat i, and passes `kept`
        // and `idle` through unchanged.
        auto seat = [i](std::string name, std::function<std::string(ConnectedClient&, int)> read, bool kept = false,
                        std::optional<std::string> idle = std::nullopt) {
            // read and i are captured by value, so each part still reads its own seat after the
            // loop's i and the `seat` lambda are gone.
            return IdlePart{name + "(" + std::to_string(i) + ")", [read, i](ConnectedClient& s) { return read(s, i); },
                            kept, idle};
        };
        // Of all these parts only the second half of Detail, the player's identity, is kept across
        // the reset; the game half (name, level, coins, wins, vip) must return to the fresh
        // client's values.
        const IdlePart seat_parts[] = {
            seat("Tou", [](ConnectedClient& s, int i) { return Show(s.table.Tou[i]->Picture()); }),
            seat("Nid", [](ConnectedClient& s, int i) { return s.table.Nid[i]->Caption(); }),
            seat("Cash", [](ConnectedClient& s, int i) { return s.table.Cash[i]->Caption(); }),
            seat("Level", [](ConnectedClient& s, int i) { return s.table.Level[i]->Caption(); }),
            seat("custom name", [](ConnectedClient& s, int i) { return s.table.custom[i].name; }, false, ""),
            seat("custom seat", [](ConnectedClient& s, int i) { return Show(int(s.table.custom[i].seat)); }),
            seat("img_vip", [](ConnectedClient& s, int i) { return Show(s.table.img_vip[i]->Visible()); }),
            seat("OK", [](ConnectedClient& s, int i) { return Show(s.table.OK[i]->Visible()); }),
            seat("Speak", [](ConnectedClient& s, int i) { return Show(s.table.Speak[i]->Visible()); }),
            seat("g_vip_anim", [](ConnectedClient& s, int i) { return Show(s.dispatch.g_vip_anim[i]); }),
            seat("g_vip_shown", [](ConnectedClient& s, int i) { return Show(s.dispatch.g_vip_shown[i]); }),
            seat("g_seat_wealth_mult", [](ConnectedClient& s, int i) { return Show(s.dispatch.g_seat_wealth_mult[i]); }),
            seat("Detail game fields", [](ConnectedClient& s, int i) {
                const PlayerDetail& d = s.dispatch.Detail[i];
                // The fields are joined with '|' so a change in any one of them changes the
                // string.
                return d.username + "|" + d.levelname + "|" + Show(d.ucoin) + "|" + Show(d.wins) + "|" + Show(d.vip);
            }),
            seat("Detail who the player is", [](ConnectedClient& s, int i) {
                const PlayerDetail& d = s.dispatch.Detail[i];
                // voice_group and voice_set are joined with no separator, so "27" and "10" read as
                // "2710"; voice_tone is cast to int so it prints as a number.
                return d.account + "|" + d.title + "|" + d.voice_group + d.voice_set + "|" + Show(int(d.voice_tone)) +
                       "|" + Show(d.uid);
            }, true),
        };
        // The same fourteen seat parts are appended once for each seat.
        parts.insert(parts.end(), std::begin(seat_parts), std::end(seat_parts));
    }
    return parts;
}

// A client that played a login and the seat commands, with the rest of what
// the table shows set by hand where no routine of ours fills it yet.
void PlayUntilEverythingIsDirty(ConnectedClient& s) {
    // An ASSERT in a void helper returns only from the helper, so a failed login ends up reported
    // as parts that were not dirtied.
    ASSERT_TRUE(s.LogIn());
    // Four CMD_SEAT_PLAYER frames, one per seat bit, each with a two-byte name at bytes 16-17;
    // seat 4, for example, gives "p4".
    for (uint8_t seat : {1, 2, 4, 8}) {
        Frame frame = MakeFrame(CMD_SEAT_PLAYER, {{6, seat}});
        frame[16] = 'p';
        frame[17] = static_cast<uint8_t>('0' + seat);
        s.Receive(frame);
    }
    // The file has to exist so that its presence differs from the fresh client's, which the check
    // before the reset requires.
    std::ofstream(s.t.Path("info.vr")) << "[1]\n";
    s.c.TimerKeepAlive.SetEnabled(true);
    s.c.TimerBong.SetEnabled(true);
    // Loading the reconnect window makes frmReconnect non-null, one of the parts the reset must
    // clear.
    s.c.LoadReconnectWindow();
    s.c.g_settling = -1;
    s.c.g_other_player_count = 3;
    s.session.g_hand_count = 5;
    s.c.g_entered_ok = 0;
    s.t.client->mainForm.SetState(Form::Normal);
    s.session.g_timeout_count = 2;
    s.c.g_logged_in = -1;
    s.t.client->panels.chat.Text1->AddItem("hi");
    s.t.client->panels.chat.Chat->SetText("typed");
    s.table.Sysmsg[1]->AddItem("y");
    // These three controls are shown by hand, since no routine in the test sets them.
    for (auto* control : {s.table.VR_Image.get(), s.table.Words.get(), s.table.Imgwealth.get()})
        control->SetVisible(true);
    s.table.lbwealth->SetCaption("9");
    s.table.lbwealth->SetVisible(true);
    s.table.lbl_matchtime->SetCaption("10:00");
    s.dispatch.g_in_session = -1;
    s.dispatch.g_table_prepared = -1;
    s.dispatch.g_seats_assigned = true;
    s.t.client->play.g_toolbar_state[2] = 0;
    for (int i = 0; i < 4; ++i) {
        // Picture ids 100 to 103 differ per seat; a 1x1 image is enough to give the control a
        // picture.
        s.table.Tou[i]->SetPicture(100 + i, QImage(1, 1, QImage::Format_RGB32));
        for (auto* label : {s.table.Nid[i].get(), s.table.Cash[i].get(), s.table.Level[i].get()}) label->SetCaption("x");
        s.table.custom[i].name = "p" + std::to_string(i);
        // Seat bits 1, 2, 4 and 8 for seats 0 to 3.
        s.table.custom[i].seat = static_cast<uint8_t>(1 << i);
        for (auto* control : {s.table.img_vip[i].get(), s.table.OK[i].get(), s.table.Speak[i].get()})
            control->SetVisible(true);
        s.dispatch.g_vip_anim[i] = 2;
        s.dispatch.g_vip_shown[i] = 1;
        s.dispatch.g_seat_wealth_mult[i] = 3;
        // Both halves of Detail are filled: the game half must be wiped and the identity half must
        // survive unchanged.
        PlayerDetail& d = s.dispatch.Detail[i];
        d.username = "Bob";
        d.ucoin = 500;
        d.levelname = "lv";
        d.wins = 3;
        d.vip = 3;
        d.account = "bob";
        d.title = "t";
        d.voice_group = "27";
        d.voice_set = "10";
        d.voice_tone = 2;
        d.uid = 77;
    }
}

// Every part the reset owns is dirty before it and, after it, as on a client
// that has just started (or as it was, for what is kept); a second reset of an
// idle client changes nothing.
TEST(Leaving, ResetToIdleLeavesWhatAFreshClientHas) {
    // The reference client is started but never logged in or played; parts that have no `idle`
    // value are compared against what it reports.
    ConnectedClient fresh(ConnectedClient::Route::None);
    ASSERT_TRUE(fresh.Start());
    ConnectedClient played;
    PlayUntilEverythingIsDirty(played);
    const std::vector<IdlePart> parts = IdleParts();
    std::vector<std::string> before;
    // Each part is recorded before the reset. A part that is not kept must also differ from its
    // target now, so a part nothing dirtied cannot pass the later check by accident.
    for (const IdlePart& part : parts) {
        before.push_back(part.read(played));
        if (!part.kept) {
            // value_or takes its argument already evaluated, so the fresh client is read even for
            // parts that have an `idle` value.
            EXPECT_NE(before.back(), part.idle.value_or(part.read(fresh))) << part.name << " was not dirtied";
        }
    }
    // The second round resets a client that is already idle and must give the same readings, kept
    // parts included.
    for (int round = 0; round < 2; ++round) {
        played.c.ResetToIdle();
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i].read(played), parts[i].kept ? before[i] : parts[i].idle.value_or(parts[i].read(fresh)))
                << parts[i].name << " after reset " << round + 1;
    }
    EXPECT_TRUE(played.Received(CMD_CONTINUE).empty()) << "returning to idle sends no leave frame";
}

TEST(Leaving, ExitDialogShowsItsTextsAndDialogButtons) {
    struct Case { int16_t in_session; int16_t watch; bool warning; };
    // Label2 is shown only in the row that is in session (-1) and not in watch mode; Label3 stays
    // hidden in every row.
    for (const Case& row : {Case{-1, 0, true}, Case{0, 0, false}, Case{-1, -1, false}}) {
        ConnectedClient at;
    ASSERT_TRUE(at.Start());
        at.t.client->dispatch.g_in_session = row.in_session;
        at.session.g_watch_mode = row.watch;
        ExitForm& form = at.c.LoadExitForm();
        // Captions are held in GBK and converted to UTF-8 before the compare.
        EXPECT_EQ(gbk::ToUtf8(form.Label1.Caption()), "您真的要退出吗？");
        EXPECT_EQ(gbk::ToUtf8(form.Label2.Caption()), "游戏正在进行，逃跑会扣分！");
        EXPECT_EQ(gbk::ToUtf8(form.Label3.Caption()), "游戏马上开始，请不要退出，退出会被托管扣分！");
        EXPECT_EQ(form.Label2.Visible(), row.warning);
        EXPECT_FALSE(form.Label3.Visible());
        // 200 of 255 is about 0.784; the 0.01 tolerance keeps the check from depending on how the
        // opacity is stored.
        EXPECT_NEAR(form.Widget()->windowOpacity(), 200 / 255.0, 0.01);
        // Picture 130 is the close button's normal image and 132 the cancel button's; hovering
        // over cancel switches it to 133.
        EXPECT_EQ(form.pbCloseMe.Picture(), 130);
        EXPECT_EQ(form.pbCancel.Picture(), 132);
        EXPECT_EQ(QSizeF(form.pbCloseMe.Width(), form.pbCloseMe.Height()), QSizeF(65, 30));
    }

    // A separate client shows the dialog, so that real enter, leave and click events reach the
    // cancel button.
    ConnectedClient at;
    ASSERT_TRUE(at.Start());
    ExitForm& form = at.c.LoadExitForm();
    form.Show();
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.pbCancel.Widget(), &enter);
    EXPECT_EQ(form.pbCancel.Picture(), 133);
    QCoreApplication::sendEvent(form.pbCancel.Widget(), &leave);
    EXPECT_EQ(form.pbCancel.Picture(), 132);
    QTest::mouseClick(form.pbCancel.Widget(), Qt::LeftButton);
    // The click closes the form asynchronously, so qWaitFor polls until frmExit is cleared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return at.c.frmExit == nullptr; }));
    EXPECT_TRUE(at.Received(CMD_CONTINUE).empty()) << "cancel leaves nothing";
}

TEST(Leaving, ConfirmingTheExitLeavesAndGivesTheScreenToTheHall) {
    ConnectedClient at;
    ASSERT_TRUE(at.Start());
    Connection& c = at.c;
    Client& client = *at.t.client;
    // The props state, countdown flag, seat bit and info.vr are set so that the expectations below
    // can show the confirm path changing each of them.
    client.props.Prop_GameDllState = 1;
    client.dispatch.g_countdown_anim_on = -1;
    client.table.custom[0].seat = 2;
    std::ofstream(at.t.Path("info.vr")) << "[1]\n";
    c.LoadReconnectWindow();
    // Pressing close on a dialog just loaded takes the whole exit path: leave frame, clean-up and
    // handing the screen back.
    c.LoadExitForm().pbCloseMe_Click();

    const std::vector<Frame> leaves = at.Received(CMD_CONTINUE);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0], MakeFrame(CMD_CONTINUE, {{6, 2}}));
    EXPECT_EQ(client.matches.g_match_flags[0], -1);
    // The 0.4 is LeaveTable's plain wait from the first test, so the confirm path waits another
    // 0.25 s on top of it.
    EXPECT_DOUBLE_EQ(at.t.clock.waited, 0.25 + 0.4);
    EXPECT_EQ(c.frmExit, nullptr);
    EXPECT_EQ(c.frmReconnect, nullptr);
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    // The confirm path deletes info.vr, and it also closes the reconnect window and the socket.
    EXPECT_FALSE(std::filesystem::exists(at.t.Path("info.vr")));
    EXPECT_EQ(client.mainForm.State(), Form::Minimized);
    EXPECT_TRUE(Restored(at.hall));
    EXPECT_EQ(client.dispatch.g_countdown_anim_on, 0);

    // With the hall closed the click ends the process, which Ends reports, but only after the
    // leave frame has gone out.
    ConnectedClient hallless;
    ASSERT_TRUE(hallless.Start());
    hallless.hall.Close();
    EXPECT_TRUE(Ends([&] { hallless.c.LoadExitForm().pbCloseMe_Click(); }));
    EXPECT_EQ(hallless.Received(CMD_CONTINUE).size(), 1u) << "the leave frame still went out";
}

TEST(Leaving, NoticeWindowOkReturnsToTheHallAndCancelStays) {
    ConnectedClient at;
    ASSERT_TRUE(at.Start());
    Connection& c = at.c;
    // The notice text is passed in GBK, and Label1 must show it unchanged.
    c.ShowOtherExit(gbk::FromUtf8("玩家bob退出了游戏！游戏结束！"));
    ASSERT_NE(c.frmOtherExit, nullptr);
    OtherExitForm& form = *c.frmOtherExit;
    // Showing the notice sets g_leaving to -1 before any button is pressed.
    EXPECT_EQ(c.g_leaving, -1);
    EXPECT_EQ(gbk::ToUtf8(form.Label1.Caption()), "玩家bob退出了游戏！游戏结束！");
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Topmost());
    EXPECT_NEAR(form.Widget()->windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_EQ(QSizeF(form.imgOK.Width(), form.imgOK.Height()), QSizeF(70, 30));
    EXPECT_FALSE(form.imgOK.PictureImage().isNull());
    EXPECT_FALSE(form.imgCancel.PictureImage().isNull());
    // Set before OK so that the expected 0 afterwards shows the OK path clears it.
    at.t.client->dispatch.g_table_prepared = -1;
    form.imgOK_Click();
    EXPECT_EQ(c.frmOtherExit, nullptr);
    EXPECT_EQ(at.t.client->dispatch.g_table_prepared, 0);
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    EXPECT_EQ(at.t.client->mainForm.State(), Form::Minimized);
    EXPECT_TRUE(Restored(at.hall));
    // OK returns to the hall without sending a leave frame.
    EXPECT_TRUE(at.Received(CMD_CONTINUE).empty());

    // A second client tests cancel. It starts from g_leaving = 0, in session and with the link
    // watch on, so each change cancel makes can be seen.
    ConnectedClient stay;
    ASSERT_TRUE(stay.Start());
    Connection& s = stay.c;
    s.ShowOtherExit("x");
    s.g_leaving = 0;
    stay.t.client->dispatch.g_in_session = -1;
    s.g_link_watch_on = true;
    QTest::mouseClick(s.frmOtherExit->imgCancel.Widget(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.frmOtherExit == nullptr; }));
    // Cancel sets g_leaving back to -1, ends the session and stops the link watch, but leaves the
    // socket connected.
    EXPECT_EQ(s.g_leaving, -1);
    EXPECT_EQ(stay.t.client->dispatch.g_in_session, 0);
    EXPECT_FALSE(s.g_link_watch_on);
    EXPECT_FALSE(Restored(stay.hall)) << "the table window stays";
    EXPECT_EQ(s.Winsock1.State(), TcpLink::StateConnected);
}

}  // namespace
