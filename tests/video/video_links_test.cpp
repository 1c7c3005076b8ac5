// The dispatcher's player records against a game server on 127.0.0.1 with
// video forced on: the own record logs in and starts the camera, each seated
// player gets a link once the login is confirmed, a departure closes it.
#include "../dispatch/player_frames.h"
#include "fake_video_device.h"

#include <gtest/gtest.h>

namespace {

struct VideoAtTable {
    FakeVideoDevice device;
    ConnectedClient s;
    Video& video = s.t.client->video;
    VideoAtTable() {
        EXPECT_TRUE(s.LogIn());
        const uint8_t seats[] = {4, 2, 1, 8};
        for (int p = 0; p < 4; ++p) s.table.custom[p].seat = seats[p];
        video.UseDevice(device);
        video.SetVideoOn(true);
    }
};

TEST(VideoLinks, TheOwnRecordLogsInAndStartsTheCamera) {
    VideoAtTable at;
    at.s.Receive(PlayerFrame({15, "me"}));
    EXPECT_EQ(at.device.calls,
              (std::vector<std::string>{"Login me", "OpenDevice", "CaptureOptionA 1", "CaptureOptionB 1",
                                        "StreamParameter 2", "CaptureOptionC 0", "StartCapture"}));
    EXPECT_EQ(at.video.g_own_camera_ok, -1);
    EXPECT_TRUE(at.s.table.zara1->Visible());
    EXPECT_TRUE(at.s.table.PicLocal[0]->Visible());
}

TEST(VideoLinks, EachSeatedPlayerGetsALinkOnceTheLoginIsConfirmed) {
    VideoAtTable at;
    at.s.Receive(PlayerFrame({0, "early"}));
    EXPECT_TRUE(at.device.CallsOf("OpenLink").empty()) << "before the login is confirmed";
    at.device.RaiseLoginState(1);
    EXPECT_EQ(at.video.g_video_relink2, 0);
    at.device.RaiseLoginState(2);
    EXPECT_EQ(at.video.g_video_relink2, -1);
    for (const Player& p : {Player{0, "bob"}, Player{0, "carol"}, Player{0, "dave"}}) at.s.Receive(PlayerFrame(p));
    EXPECT_EQ(at.device.CallsOf("OpenLink"),
              (std::vector<std::string>{"OpenLink 3 bob", "OpenLink 2 carol", "OpenLink 1 dave"}));
}

}  // namespace
