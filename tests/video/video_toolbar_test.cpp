// The tool bars with video forced on: block and open-video, the own video
// off and on, hover pictures and captions, photos in a real temp folder.
#include "video_fixture.h"

#include "platform/gbk.h"
#include "video/photos.h"

#include <QDateTime>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A third colour, distinct from those used in the other tests.
const VideoFrame kGreen = ColourFrame(QColor(30, 160, 60));

// Position n's display opened by a frame and drawn.
void OpenByFrame(VideoTable& v, int n, const VideoFrame& frame) {
    // This only opens the display if position n is unblocked and linked. Timer indices are
    // 0-based, hence n - 1.
    v.device.RaiseFrameReceived(v.SlotOf(n), frame);
    v.video.Timer_Vshow[n - 1].Fire();
}

TEST(VideoToolbar, BlockHidesThePositionAndOpenVideoLiftsIt) {
    VideoTable v(true);
    OpenByFrame(v, 2, kGreen);
    v.video.OpenPopOut(2);
    // Index 8 is 4*2+0, the block button of position 2. Blocking hides the display and frame,
    // shows ImgShow, and hides the pop-out without destroying it.
    v.video.ImCmd_Click(8);
    EXPECT_EQ(v.video.g_remote_video_seat[1], -1);
    EXPECT_FALSE(v.table.PicLocal[2]->Visible());
    EXPECT_FALSE(v.table.vshow[2]->Visible());
    EXPECT_FALSE(v.table.ImgKuang[2]->Visible());
    EXPECT_TRUE(v.table.ImgShow[2]->Visible());
    ASSERT_NE(v.video.PopOut(2), nullptr) << "hidden, not closed";
    EXPECT_FALSE(v.video.PopOutShown(2));

    // Blocked frames are not shown; a second block changes nothing.
    v.device.RaiseFrameReceived(v.SlotOf(2), ColourFrame(Qt::white));
    EXPECT_FALSE(v.table.vshow[2]->Visible());
    v.video.ImCmd_Click(8);
    EXPECT_FALSE(v.table.vshow[2]->Visible());

    // Unblocking shows the display and re-arms its timer. The timer then draws the white frame
    // stored while blocked.
    v.video.ImgShow_Click(2);
    EXPECT_EQ(v.video.g_remote_video_seat[1], 0);
    EXPECT_TRUE(v.table.vshow[2]->Visible());
    EXPECT_TRUE(v.table.PicLocal[2]->Visible());
    v.video.Timer_Vshow[1].Fire();
    EXPECT_EQ(MiddleColour(*v.table.vshow[2]), QColor(Qt::white)) << "the frame kept while blocked";
}

TEST(VideoToolbar, ReblockingWithinTheTimerDrawsNothing) {
    VideoTable v(true);
    v.video.g_remote_video_seat[0] = -1;
    // Unblocking arms Timer_Vshow[0], and button 4 blocks position 1 again before it fires, so the
    // firing draws nothing.
    v.video.ImgShow_Click(1);
    v.video.ImCmd_Click(4);
    v.video.Timer_Vshow[0].Fire();
    EXPECT_TRUE(v.table.vshow[1]->PictureImage().isNull());
}

TEST(VideoToolbar, OwnVideoOffAndBackOn) {
    VideoTable v(true);
    Table& t = v.table;
    // Button 3 toggles the own video. While the preview is hidden, the first click makes no device
    // call, and ImgShow_Click(0) then starts capture.
    v.video.ImCmd_Click(3);
    EXPECT_TRUE(v.device.calls.empty()) << "the preview is not shown";
    v.video.ImgShow_Click(0);
    EXPECT_EQ(v.device.calls, (std::vector<std::string>{"StartCapture"}));
    EXPECT_TRUE(t.zara1->Visible());
    EXPECT_FALSE(t.Tou[0]->Visible());
    EXPECT_FALSE(t.ImgShow[0]->Visible());

    v.video.ImCmd_Click(3);
    EXPECT_EQ(v.device.CallsOf("StopCapture").size(), 1u);
    EXPECT_FALSE(t.zara1->Visible());
    EXPECT_FALSE(t.PicLocal[0]->Visible());
    EXPECT_TRUE(t.ImgShow[0]->Visible());
    EXPECT_TRUE(t.Tou[0]->Visible());

    // Without a working camera, ImgShow_Click(0) leaves the preview hidden.
    v.video.SetOwnCameraOk(false);
    v.video.ImgShow_Click(0);
    EXPECT_FALSE(t.zara1->Visible()) << "no working camera";
}

TEST(VideoToolbar, HoverPicturesAndTheOwnCaption) {
    VideoTable v(true);
    Table& t = v.table;
    struct Case {
        int k, rest, hover;
    };
    // Each case gives a button index with its resting and hover pictures. Moving over PicLocal
    // restores the resting picture, and buttons 7 and 15 share a pair.
    for (const Case& c : {Case{0, 863, 864}, Case{3, 853, 857}, Case{4, 850, 854}, Case{9, 851, 855},
                          Case{7, 858, 859}, Case{15, 858, 859}}) {
        v.video.ImCmd_MouseMove(c.k);
        EXPECT_EQ(t.ImCmd[c.k]->Picture(), c.hover) << c.k;
        v.video.PicLocal_MouseMove();
        EXPECT_EQ(t.ImCmd[c.k]->Picture(), c.rest) << c.k;
    }
    // The caption label is 54 wide and sits just right of button 3, offset by PicLocal[0]'s left
    // edge.
    v.video.ImCmd_MouseMove(3);
    EXPECT_TRUE(v.video.Tiplbl->Visible());
    EXPECT_EQ(gbk::ToUtf8(v.video.Tiplbl->Caption()), "视频开关");
    EXPECT_DOUBLE_EQ(v.video.Tiplbl->Width(), 54);
    EXPECT_DOUBLE_EQ(v.video.Tiplbl->Left(), t.PicLocal[0]->Left() + t.ImCmd[3]->Left() + t.ImCmd[3]->Width());
    v.video.PicLocal_MouseMove();
    EXPECT_FALSE(v.video.Tiplbl->Visible());
}

TEST(VideoToolbar, AClickOnAButtonReachesItsHandler) {
    VideoTable v(true);
    Table& t = v.table;
    // The panel and the form must be visible for a real Qt click to reach ImCmd[4], the block
    // button of position 1.
    t.PicLocal[1]->SetVisible(true);
    v.tc.client().mainForm.Show();
    QTest::mouseClick(t.ImCmd[4]->Widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.video.g_remote_video_seat[0], -1);
}

// Sorted so that indices are stable. A missing folder, or a file in its place, gives an empty
// list.
std::vector<fs::path> Photos(const std::string& folder) {
    std::vector<fs::path> found;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

VideoFrame ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return VideoFrame(std::istreambuf_iterator<char>(in), {});
}

TEST(VideoPhotos, APhotoIsWrittenOnceUnderItsPaddedName) {
    VideoTable v(true);
    // Index 14 is 4*3+2, the photo of position 3 from g_remote_frame3.
    const std::string folder = v.tc.t.Path("photo");
    v.video.g_remote_frame3 = kGreen;
    const QDateTime before = QDateTime::currentDateTime();
    v.video.ImCmd_Click(14);
    const auto photos = Photos(folder);
    ASSERT_EQ(photos.size(), 1u);
    const std::string stem = photos[0].stem().string();
    ASSERT_EQ(stem.size(), 14u) << stem;
    // The stem is a 14-digit timestamp; the 2-second tolerance allows for the clock ticking during
    // the click.
    const QDateTime taken = QDateTime::fromString(QString::fromStdString(stem), "yyyyMMddHHmmss");
    EXPECT_LE(std::abs(before.secsTo(taken)), 2) << stem;
    EXPECT_EQ(photos[0].extension(), ".bmp");
    EXPECT_EQ(ReadFile(photos[0]), kGreen) << "the frame's bytes unchanged";
    EXPECT_EQ(gbk::ToUtf8(v.table.Sysmsg[1]->List(0)), "照相成功,照片保存在本机相册中。");

    // A second photo keeps the first.
    v.video.g_own_frame = ColourFrame(Qt::black);
    // Index 2 photographs the own frame. The second file must not overwrite the first, even if
    // both fall in the same second.
    v.video.ImCmd_Click(2);
    ASSERT_EQ(Photos(folder).size(), 2u);
    EXPECT_EQ(ReadFile(photos[0]), kGreen);
}

TEST(VideoPhotos, NamesArePaddedAndTakenNamesGetASuffix) {
    // Zero padding keeps dates distinct: unpadded, 11 January and 1 November would both give
    // "2026111" followed by the same time.
    EXPECT_EQ(PhotoName(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "20260102030405");
    EXPECT_NE(PhotoName(QDateTime(QDate(2026, 11, 1), QTime(1, 1, 1))),
              PhotoName(QDateTime(QDate(2026, 1, 11), QTime(1, 1, 1))));
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(FreePhotoPath(folder, "20260102030405"), folder + "/20260102030405.bmp");
    std::ofstream(folder + "/20260102030405.bmp") << "x";
    std::ofstream(folder + "/20260102030405_2.bmp") << "x";
    // With the plain name and _2 taken, the next free name is _3.
    EXPECT_EQ(FreePhotoPath(folder, "20260102030405"), folder + "/20260102030405_3.bmp");
}

TEST(VideoPhotos, NoFrameOrNoFolderWritesNothingAndSaysNothing) {
    VideoTable v(true);
    const std::string folder = v.tc.t.Path("photo");
    const std::string line_before = v.table.Sysmsg[1]->ListCount() ? v.table.Sysmsg[1]->List(0) : "";
    // Index 6 is the photo of position 1. With no frame it writes no file, and with a regular file
    // in the folder's place it writes nothing and adds no message.
    v.video.ImCmd_Click(6);
    EXPECT_TRUE(Photos(folder).empty()) << "no empty file";
    std::ofstream(folder) << "a file in the folder's place";
    v.video.g_remote_frame1 = kGreen;
    v.video.ImCmd_Click(6);
    EXPECT_TRUE(fs::is_regular_file(folder));
    EXPECT_EQ(v.table.Sysmsg[1]->ListCount() ? v.table.Sysmsg[1]->List(0) : "", line_before);
}

TEST(VideoPhotos, TheAlbumOpensThePhotoFolder) {
    VideoTable v(true);
    // Index 0 of the own group opens the album. This creates the photo folder, hands it to the
    // shell and logs one "open" line with its path.
    v.video.ImCmd_Click(0);
    const std::vector<std::string>& opened = v.tc.t.shell.folders;
    EXPECT_EQ(opened, (std::vector<std::string>{v.tc.t.Path("photo")}));
    EXPECT_TRUE(fs::is_directory(opened[0]));
    const auto lines = v.tc.t.Logged("open");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0], opened[0]);
}

}  // namespace

namespace {
TEST(VideoToolbar, ButtonsStartInTheirRestPictures) {
    TableClient tc;
    // These resting pictures agree with those the hover cases return to for buttons 3, 4 and 7.
    const int expected[] = {-1, 851, 852, 853, 850, 851, 852, 858};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(tc.table().ImCmd[k]->Picture(), expected[k]) << k;
}
}  // namespace

namespace {
// The plug-in is not loaded as the client is built: the pointer over a
// display asks nothing, and the table's own pointer move ends the visit.
TEST(VideoDisplay, ThePointerAsksNothingWithoutThePlugInAndTheTableEndsTheVisit) {
    VideoTable v(true);
    v.tc.client().dispatch.Detail[1].username = "bob";
    v.table.vshow[1]->Move(0, 0, 116, 95);
    // Without the plug-in, a pointer move over a display leaves g_video_prop_x at 0. The table's
    // own pointer move then resets both values set below to 0.
    v.video.vshow_VideoMouseMove(1, 150, 150);
    EXPECT_EQ(v.video.g_video_prop_x, 0);
    v.video.g_video_prop_x = -1;
    v.video.g_video_prop_y = 2;
    v.tc.client().panels.hover.Pic1_MouseMove(500, 300);
    EXPECT_EQ(v.video.g_video_prop_x, 0);
    EXPECT_EQ(v.video.g_video_prop_y, 0);
}
}  // namespace
