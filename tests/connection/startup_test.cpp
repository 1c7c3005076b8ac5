/*
 * Tests start-up: a hall command line built by HallLine, which takes a port and overrides by field
 * number, is loaded into a test client. Load returns true when start-up ends the process and false
 * when the client keeps running. The tests cover the connection route, the title and speed fields,
 * the video setting file, malformed lines, a second running copy, fitting the window to the
 * screen, the design pictures and the window events. Field 6 set to 3 starts the client without
 * connecting, so most tests need no server.
 */
#include "fake_hall.h"
#include "game_server.h"
#include "media/ani_gif.h"
#include "media/ini_file.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QCloseEvent>
#include <QFile>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A plain line with the server's port starts the connection: the connecting line shows, the bong
// timer runs and the login waits, the window starts minimised, and the countdown is 8 seconds at
// normal speed.
TEST(StartUp, DirectLineConnectsAndShowsTheConnectingLine) {
    TestGameServer server;
    TestClient t(HallLine(server.Port()));
    ASSERT_FALSE(Load(t));
    Connection& c = t.connection();
    EXPECT_EQ(gbk::ToUtf8(t.client->table.Sysmsg[0]->List(0)), "正在连接服务器...");
    EXPECT_TRUE(c.TimerBong.Enabled());
    EXPECT_TRUE(c.g_login_pending);
    EXPECT_EQ(c.g_hall_title, "Revizuz");
    EXPECT_EQ(t.client->mainForm.State(), Form::Minimized);
    EXPECT_EQ(c.client.session.g_countdown_secs, 8);
    EXPECT_EQ(c.client.session.g_fast_mode, 0);
    EXPECT_TRUE(server.WaitForClient());
}

// With field 11 set to 1, the hall title comes from field 12, the window caption from field 13,
// the countdown drops to 2 seconds and fast mode is -1. Without field 11, the title stays at its
// fixed default.
TEST(StartUp, AlternateModeKeepsTheHallTitleAndSpeedsTheTable) {
    TestClient t(HallLine(1, {{11, "1"}, {12, "MyHall"}, {13, "Caption"}, {6, "3"}}));
    ASSERT_FALSE(Load(t));
    Connection& c = t.connection();
    EXPECT_EQ(c.g_hall_title, "MyHall");
    EXPECT_EQ(t.client->mainForm.Caption(), "Caption");
    EXPECT_EQ(c.client.session.g_countdown_secs, 2);
    EXPECT_EQ(c.client.session.g_fast_mode, -1);
}

TEST(StartUp, OtherProxyTypeNeverConnects) {
    TestClient t(HallLine(1, {{6, "3"}}));
    ASSERT_FALSE(Load(t));
    EXPECT_FALSE(t.connection().TimerBong.Enabled());
    EXPECT_FALSE(t.connection().g_login_pending);
    EXPECT_EQ(t.connection().Winsock1.State(), TcpLink::StateClosed);
}

// A missing vidiosetting.ini is created with vidiovalue 1. Video stays off both for the new file
// and for an existing file that already says 1.
TEST(StartUp, VideoSettingIsCreatedAndVideoStaysOff) {
    TestClient t(HallLine(1, {{6, "3"}}));
    ASSERT_FALSE(Load(t));
    classIniFile ini;
    ini.INIFileName = t.Path("vidiosetting.ini");
    EXPECT_EQ(ini.GetIniKey("vidiosetting", "vidiovalue"), "1");
    EXPECT_EQ(t.client->video.g_video_on, 0);

    TestClient again(HallLine(1, {{6, "3"}}));
    std::ofstream(again.Path("vidiosetting.ini")) << "[vidiosetting]\nvidiovalue=1\n";
    ASSERT_FALSE(Load(again));
    EXPECT_EQ(again.client->video.g_video_on, 0);
}

// A missing key and a non-numeric value both end the start-up.
TEST(StartUp, VideoSettingWithoutANumberEndsTheStartUp) {
    for (const char* content : {"[vidiosetting]\n", "[vidiosetting]\nvidiovalue=on\n"}) {
        TestClient t(HallLine(1, {{6, "3"}}));
        std::ofstream(t.Path("vidiosetting.ini")) << content;
        EXPECT_TRUE(Load(t)) << content;
    }
}

TEST(StartUp, MalformedLineAndOverlongLoginEnd) {
    // These lines end the start-up: port 40000, field 1 of 17 characters, field 2 of 229
    // characters, and a field 1 that is not ASCII. Field 1 of 16 characters and field 2 of 228 are
    // still accepted.
    const QString lines[] = {HallLine(40000), HallLine(1, {{1, QString(17, 'n')}}),
                             HallLine(1, {{2, QString(229, 'k')}}), HallLine(1, {{1, "名字"}})};
    for (const QString& line : lines) {
        TestClient t(line);
        EXPECT_TRUE(Load(t)) << line.toStdString();
    }
    TestClient longest(HallLine(1, {{1, QString(16, 'n')}, {2, QString(228, 'k')}, {6, "3"}}));
    EXPECT_FALSE(Load(longest));
}

TEST(StartUp, ErrorAfterTheHallTitleRestoresTheHall) {
    // Both errors occur after field 12 has been read, a bad field 15 and a non-numeric tail after
    // the line. In each case the hall named by that title gets the single command 0xF120 before
    // the process ends.
    const QString lines[] = {HallLine(1, {{11, "1"}, {12, "MyHall"}, {15, "x"}}),
                             HallLine(1, {{12, "MyHall"}}) + "watched"};
    for (const QString& line : lines) {
        FakeHall hall("MyHall");
        TestClient t(line);
        EXPECT_TRUE(Load(t)) << line.toStdString();
        EXPECT_EQ(hall.Commands(), std::vector<uint32_t>{0xF120}) << line.toStdString();
    }
}

TEST(StartUp, WatchLineStartsLikeASeatedOneAndKeepsTheWatchedId) {
    TestGameServer server;
    // Digits appended after the line make it a watch line: watch mode becomes -1 and the number
    // becomes the uid of seat entry 0, while login proceeds as for a seated player.
    TestClient t(HallLine(server.Port()) + "123456");
    ASSERT_FALSE(Load(t));
    EXPECT_EQ(t.session().g_watch_mode, -1);
    EXPECT_EQ(t.client->dispatch.Detail[0].uid, 123456);
    EXPECT_TRUE(t.connection().g_login_pending);
    EXPECT_TRUE(server.WaitForClient());
}

TEST(StartUp, SecondCopyIsRefused) {
    TestClient t(HallLine(1, {{6, "3"}}));
    // A Process created first in the same folder claims the single instance, so Load ends after
    // exactly one warning box.
    Process first(t.folder.path().toStdString(), "", t.log);
    ASSERT_FALSE(first.PrevInstance());
    EXPECT_TRUE(Load(t));
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0], "警告|KelmorVarro皮麻将游戏已经运行！");
}

TEST(StartUp, WindowFitsTheScreen) {
    struct Case { QSize screen; QRectF form; QRectF pic1; float scale; };
    // A screen at least 1024 × 768 gets a 1024 × 768 picture at scale 1. On 1280 × 1024 the form
    // is 16 wider and 28 taller, with the picture at (8, 20). A screen smaller in either dimension
    // is filled and scaled by 800 / 1024 = 0.78125, even 1024 × 700, and the message font becomes
    // 8 instead of 7.5.
    const Case cases[] = {
        {{1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1.0f},
        {{1280, 1024}, {0, 0, 1040, 796}, {8, 20, 1024, 768}, 1.0f},
        {{800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}, 0.78125f},
        {{1024, 700}, {0, 0, 1024, 700}, {0, 0, 1024, 700}, 0.78125f},
    };
    for (const Case& c : cases) {
        TestClient t(HallLine(1, {{6, "3"}}));
        t.process->SetScreenSize(c.screen);
        ASSERT_FALSE(Load(t));
        const MainForm& form = t.client->mainForm;
        EXPECT_EQ(QRectF(form.Left(), form.Top(), form.Width(), form.Height()), c.form);
        EXPECT_EQ(QRectF(form.Pic1.Left(), form.Pic1.Top(), form.Pic1.Width(), form.Pic1.Height()), c.pic1);
        EXPECT_EQ(t.session().g_scale_x, c.scale);
        EXPECT_EQ(t.session().g_scale_y, c.scale);
        EXPECT_EQ(t.client->table.Sysmsg[0]->FontSize(), c.scale < 1 ? 8 : 7.5);
    }
}

// The window's design pictures are decoded as it is first shown, after the
// connection has started; on a small screen the table surface shows the
// small background, and a picture the start-up gave a control stays.
TEST(StartUp, DesignPicturesArriveWhenTheWindowIsFirstShown) {
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        TestClient t(HallLine(1, {{6, "3"}}));
        t.process->SetScreenSize(screen);
        Table& table = t.client->table;
        EXPECT_TRUE(table.Bird->PictureImage().isNull());
        EXPECT_TRUE(t.client->mainForm.Pic1.PictureImage().isNull());
        ASSERT_FALSE(Load(t));
        EXPECT_FALSE(table.Bird->PictureImage().isNull());
        // Clickable controls get a custom bitmap cursor once the pictures are loaded.
        for (Control* pointing : {static_cast<Control*>(table.MJ_Image[0].get()), static_cast<Control*>(table.AnNiu[3].get())})
            EXPECT_EQ(pointing->Widget()->cursor().shape(), Qt::BitmapCursor) << pointing->Name();
        EXPECT_EQ(t.client->mainForm.Pic1.PictureImage().size(), screen);
        // Toolbar button 1 keeps the GIF that start-up gave it instead of a design picture.
        EXPECT_EQ(table.AnNiu[1]->Picture(), t.client->media.g_toolbar_gifs[2]);
    }
}

// Is_File_Exist matches the name's case exactly: only the mixed-case file created here is found.
TEST(StartUp, FileTestComparesNamesExactly) {
    TestClient t;
    std::ofstream(t.Path("VidioSetting.ini")) << "x";
    const std::string folder = t.folder.path().toStdString();
    EXPECT_FALSE(Connection::Is_File_Exist(folder, "vidiosetting.ini"));
    EXPECT_TRUE(Connection::Is_File_Exist(folder, "VidioSetting.ini"));
}

// Restoring the form after auto play turns auto play off, clears the timeout count and sets the
// countdown back to 1 second in fast mode or 8 otherwise. Each of the two restores sends the hall
// a command, the first being 0xF020.
TEST(StartUp, RestoringAfterAutoPlayGivesTheCountdownBack) {
    FakeHall hall;
    TestClient t(HallLine(1, {{6, "3"}}));
    ASSERT_FALSE(Load(t));
    Connection& c = t.connection();
    for (int16_t fast : {0, -1}) {
        c.client.session.g_fast_mode = fast;
        c.client.session.g_auto_play = -1;
        c.client.session.g_countdown_secs = 0;
        c.client.session.g_timeout_count = 2;
        t.client->mainForm.SetState(Form::Normal);
        c.MainForm_Resize();
        EXPECT_EQ(c.client.session.g_auto_play, 0);
        EXPECT_EQ(c.client.session.g_countdown_secs, fast ? 1 : 8);
        EXPECT_EQ(c.client.session.g_timeout_count, 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return hall.Commands().size() >= 2; }));
    EXPECT_EQ(hall.Commands()[0], 0xF020u);
}

// The table window's own events reach the connection's handlers: a restore
// gives the screen to the table (the hall minimises); a minimise closes the
// false-win notice and hides the bomb animation and its backdrop, and resets
// no timeouts; closing the window is the orderly shutdown.
TEST(StartUp, WindowEventsReachResizeAndUnload) {
    FakeHall hall;
    TestClient t(HallLine(1, {{6, "3"}}));
    ASSERT_FALSE(Load(t));
    Connection& c = t.connection();
    Form& form = t.client->mainForm;

    // A restore by a real window state change clears the timeouts and sends exactly 0xF020 to the
    // hall.
    c.client.session.g_timeout_count = 2;
    form.SetState(Form::Normal);
    EXPECT_EQ(c.client.session.g_timeout_count, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hall.Commands() == std::vector<uint32_t>{0xF020u}; }));

    c.client.session.g_timeout_count = 2;
    Table& table = t.client->table;
    t.client->play.g_zhahu_open = -1;
    table.Img_bg->SetVisible(true);
    table.bombPlayer->SetVisible(true);
    form.SetState(Form::Minimized);
    EXPECT_EQ(c.client.session.g_timeout_count, 2) << "minimising does not reset the timeouts";
    EXPECT_EQ(t.client->play.g_zhahu_open, 0);
    EXPECT_FALSE(table.Img_bg->Visible());
    EXPECT_FALSE(table.bombPlayer->Visible());

    // A sound is started so that the close has a playing channel to stop.
    t.client->media.g_sound_on = -1;
    t.client->media.PlaySoundFile(t.client->media.SoundPath(1), -1);
    QCloseEvent close;
    try {
        // The close event goes through the window event filter, which must end the process with
        // code 0, log one exit entry, stop every sound channel and detach the hall's message
        // handler.
        t.client->windowEvents.eventFilter(form.Widget(), &close);
        ADD_FAILURE() << "closing the window did not end the process";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 0);
    }
    EXPECT_EQ(t.Logged("exit"), (std::vector<std::vector<std::string>>{{"0"}}));
    for (int channel = 0; channel < SoundOut::kChannels; ++channel)
        EXPECT_FALSE(t.sound.At(channel).playing) << channel;
    EXPECT_EQ(t.hall.onMessage, nullptr) << "the hall's orders no longer reach the client";
}

}  // namespace
