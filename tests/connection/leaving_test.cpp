// Leaving the table, returning to idle, the exit dialog and the notice window.
#include "connection/commands.h"
#include "fake_hall.h"
#include "game_server.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

bool Restored(const FakeHall& hall) {
    const std::vector<uint32_t> commands = hall.Commands();
    return std::find(commands.begin(), commands.end(), 0xF120u) != commands.end();
}

// A client at the table of a real server, the hall present; the main tick
// runs only when a test calls it.
struct AtTable {
    AtTable() : t(HallLine(server.Port())) {
        t.client->connection.MainForm_Load();
        c().TimerBong.SetEnabled(false);
        connected = QTest::qWaitFor([&] { return c().Winsock1.State() == TcpLink::StateConnected; });
    }
    Connection& c() { return t.connection(); }
    // Frames of a command the server received, after a moment for stragglers.
    std::vector<Frame> Received(uint8_t command) {
        QTest::qWait(100);
        std::vector<Frame> found;
        for (const Frame& frame : server.frames)
            if (frame[3] == command) found.push_back(frame);
        return found;
    }
    bool Ends(const std::function<void()>& route) {
        try {
            route();
        } catch (const ProcessEnded&) {
            return true;
        }
        return false;
    }

    TestGameServer server;
    FakeHall hall;
    TestClient t;
    bool connected = false;
};

TEST(Leaving, LeaveFrameGoesOutOnceAndOnlyWhileConnected) {
    struct Case { bool connected; int16_t active2; size_t frames; double wait; };
    for (const Case& row : {Case{true, 0, 1, 0.4}, Case{false, 0, 0, 0.4}, Case{true, -1, 1, 0.8}}) {
        AtTable at;
        ASSERT_TRUE(at.connected);
        Connection& c = at.c();
        at.t.client->table.custom[0].seat = 4;
        at.t.client->table.custom[2].name = "bob";
        at.t.client->table.ImgShow[2]->SetVisible(true);
        c.link.g_echo_tag = {0x12, 0x34};
        c.g_table_active2 = row.active2;
        c.g_reconnect_allowed = -1;
        c.TimerKeepAlive.SetEnabled(true);
        if (!row.connected) c.Winsock1.Close();

        c.LeaveTable();
        const std::vector<Frame> leaves = at.Received(CMD_CONTINUE);
        ASSERT_EQ(leaves.size(), row.frames);
        if (row.frames) {
            EXPECT_EQ(leaves[0], MakeFrame(CMD_CONTINUE, {{6, 4}})) << "no echo tag, seat bit at 6";
        }
        EXPECT_EQ(at.server.frames.size(), row.frames) << "nothing else goes out";
        EXPECT_DOUBLE_EQ(at.t.clock.waited, row.wait);
        EXPECT_FALSE(c.TimerBong.Enabled());
        EXPECT_FALSE(c.TimerKeepAlive.Enabled());
        EXPECT_EQ(c.g_reconnect_allowed, 0);
        EXPECT_TRUE(at.t.client->table.custom[2].name.empty());
        EXPECT_FALSE(at.t.client->table.ImgShow[2]->Visible());
    }
}

TEST(Leaving, ResetToIdleClearsTheTableAndKeepsWhoThePlayersAre) {
    AtTable at;
    Connection& c = at.c();
    Client& client = *at.t.client;
    std::ofstream(at.t.Path("info.vr")) << "[1]\n";
    client.table.Sysmsg[0]->AddItem("x");
    client.table.Sysmsg[1]->AddItem("y");
    PlayerDetail& detail = client.dispatch.Detail[1];
    detail.username = "Bob";
    detail.ucoin = 500;
    detail.levelname = "lv";
    detail.wins = 3;
    detail.vip = 3;
    detail.account = "bob";
    detail.title = "t";
    detail.voice_group = "27";
    detail.voice_set = "10";
    detail.voice_tone = 2;
    detail.uid = 77;
    client.table.custom[1].name = "bob";
    client.table.custom[1].seat = 2;
    client.table.img_vip[1]->SetVisible(true);
    client.table.Nid[1]->SetCaption("Bob");
    client.table.OK[1]->SetVisible(true);
    client.table.VR_Image->SetVisible(true);
    client.table.lbl_matchtime->SetCaption("10:00");
    client.dispatch.g_in_session = -1;
    c.g_logged_in = -1;
    c.g_hand_count = 5;
    c.TimerBong.SetEnabled(true);
    c.TimerKeepAlive.SetEnabled(true);
    c.LoadReconnectWindow();

    for (int round = 0; round < 2; ++round) {  // a second reset on an idle client changes nothing
        c.ResetToIdle();
        EXPECT_EQ(client.table.Sysmsg[0]->ListCount() + client.table.Sysmsg[1]->ListCount(), 0);
        EXPECT_TRUE(client.table.custom[1].name.empty());
        EXPECT_EQ(client.table.custom[1].seat, 0);
        const PlayerDetail& kept = client.dispatch.Detail[1];
        EXPECT_TRUE(kept.username.empty() && kept.levelname.empty());
        EXPECT_EQ(kept.ucoin + kept.wins + kept.vip, 0);
        EXPECT_EQ(kept.account, "bob");
        EXPECT_EQ(kept.title, "t");
        EXPECT_EQ(kept.voice_group + kept.voice_set, "2710");
        EXPECT_EQ(kept.voice_tone, 2);
        EXPECT_EQ(kept.uid, 77);
        EXPECT_FALSE(client.table.img_vip[1]->Visible());
        EXPECT_TRUE(client.table.Nid[1]->Caption().empty());
        EXPECT_FALSE(client.table.OK[1]->Visible());
        EXPECT_FALSE(client.table.VR_Image->Visible());
        EXPECT_TRUE(client.table.lbl_matchtime->Caption().empty());
        EXPECT_FALSE(std::filesystem::exists(at.t.Path("info.vr")));
        EXPECT_EQ(client.mainForm.State(), Form::Minimized);
        EXPECT_FALSE(c.TimerBong.Enabled());
        EXPECT_FALSE(c.TimerKeepAlive.Enabled());
        EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
        EXPECT_EQ(c.g_logged_in, 0);
        EXPECT_EQ(client.dispatch.g_in_session, 0);
        EXPECT_EQ(client.play.g_toolbar_state[2], -1);
        EXPECT_EQ(c.g_hand_count, 0);
        EXPECT_EQ(c.frmReconnect, nullptr) << "no reconnection outlives the table";
    }
    EXPECT_TRUE(at.Received(CMD_CONTINUE).empty()) << "returning to idle sends no leave frame";
}

TEST(Leaving, ExitDialogShowsItsTextsAndDialogButtons) {
    struct Case { int16_t in_session; int16_t watch; bool warning; };
    for (const Case& row : {Case{-1, 0, true}, Case{0, 0, false}, Case{-1, -1, false}}) {
        AtTable at;
        at.t.client->dispatch.g_in_session = row.in_session;
        at.c().g_watch_mode = row.watch;
        ExitForm& form = at.c().LoadExitForm();
        EXPECT_EQ(gbk::ToUtf8(form.Label1.Caption()), "您真的要退出吗？");
        EXPECT_EQ(gbk::ToUtf8(form.Label2.Caption()), "游戏正在进行，逃跑会扣分！");
        EXPECT_EQ(gbk::ToUtf8(form.Label3.Caption()), "游戏马上开始，请不要退出，退出会被托管扣分！");
        EXPECT_EQ(form.Label2.Visible(), row.warning);
        EXPECT_FALSE(form.Label3.Visible());
        EXPECT_NEAR(form.Widget()->windowOpacity(), 200 / 255.0, 0.01);
        EXPECT_EQ(form.pbCloseMe.Picture(), 130);
        EXPECT_EQ(form.pbCancel.Picture(), 132);
        EXPECT_EQ(QSizeF(form.pbCloseMe.Width(), form.pbCloseMe.Height()), QSizeF(65, 30));
    }

    AtTable at;
    ExitForm& form = at.c().LoadExitForm();
    form.Show();
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.pbCancel.Widget(), &enter);
    EXPECT_EQ(form.pbCancel.Picture(), 133);
    QCoreApplication::sendEvent(form.pbCancel.Widget(), &leave);
    EXPECT_EQ(form.pbCancel.Picture(), 132);
    QTest::mouseClick(form.pbCancel.Widget(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return at.c().frmExit == nullptr; }));
    EXPECT_TRUE(at.Received(CMD_CONTINUE).empty()) << "cancel leaves nothing";
}

TEST(Leaving, ConfirmingTheExitLeavesAndGivesTheScreenToTheHall) {
    AtTable at;
    Connection& c = at.c();
    Client& client = *at.t.client;
    client.props.Prop_GameDllState = 1;
    client.dispatch.g_countdown_anim_on = -1;
    client.table.custom[0].seat = 2;
    std::ofstream(at.t.Path("info.vr")) << "[1]\n";
    c.LoadReconnectWindow();
    c.LoadExitForm().pbCloseMe_Click();

    const std::vector<Frame> leaves = at.Received(CMD_CONTINUE);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0], MakeFrame(CMD_CONTINUE, {{6, 2}}));
    EXPECT_EQ(client.matches.g_match_flags[0], -1);
    EXPECT_DOUBLE_EQ(at.t.clock.waited, 0.25 + 0.4);
    EXPECT_EQ(c.frmExit, nullptr);
    EXPECT_EQ(c.frmReconnect, nullptr);
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    EXPECT_FALSE(std::filesystem::exists(at.t.Path("info.vr")));
    EXPECT_EQ(client.mainForm.State(), Form::Minimized);
    EXPECT_TRUE(Restored(at.hall));
    EXPECT_EQ(client.dispatch.g_countdown_anim_on, 0);

    AtTable hallless;
    hallless.hall.Close();
    EXPECT_TRUE(hallless.Ends([&] { hallless.c().LoadExitForm().pbCloseMe_Click(); }));
    EXPECT_EQ(hallless.Received(CMD_CONTINUE).size(), 1u) << "the leave frame still went out";
}

TEST(Leaving, NoticeWindowOkReturnsToTheHallAndCancelStays) {
    AtTable at;
    Connection& c = at.c();
    c.ShowOtherExit(gbk::FromUtf8("玩家bob退出了游戏！游戏结束！"));
    ASSERT_NE(c.frmOtherExit, nullptr);
    OtherExitForm& form = *c.frmOtherExit;
    EXPECT_EQ(c.g_leaving, -1);
    EXPECT_EQ(gbk::ToUtf8(form.Label1.Caption()), "玩家bob退出了游戏！游戏结束！");
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Topmost());
    EXPECT_NEAR(form.Widget()->windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_EQ(QSizeF(form.imgOK.Width(), form.imgOK.Height()), QSizeF(70, 30));
    EXPECT_FALSE(form.imgOK.PictureImage().isNull());
    EXPECT_FALSE(form.imgCancel.PictureImage().isNull());
    at.t.client->dispatch.g_table_prepared = -1;
    form.imgOK_Click();
    EXPECT_EQ(c.frmOtherExit, nullptr);
    EXPECT_EQ(at.t.client->dispatch.g_table_prepared, 0);
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    EXPECT_EQ(at.t.client->mainForm.State(), Form::Minimized);
    EXPECT_TRUE(Restored(at.hall));
    EXPECT_TRUE(at.Received(CMD_CONTINUE).empty());

    AtTable stay;
    Connection& s = stay.c();
    s.ShowOtherExit("x");
    s.g_leaving = 0;
    stay.t.client->dispatch.g_in_session = -1;
    s.g_link_watch_on = true;
    QTest::mouseClick(s.frmOtherExit->imgCancel.Widget(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.frmOtherExit == nullptr; }));
    EXPECT_EQ(s.g_leaving, -1);
    EXPECT_EQ(stay.t.client->dispatch.g_in_session, 0);
    EXPECT_FALSE(s.g_link_watch_on);
    EXPECT_FALSE(Restored(stay.hall)) << "the table window stays";
    EXPECT_EQ(s.Winsock1.State(), TcpLink::StateConnected);
}

}  // namespace
