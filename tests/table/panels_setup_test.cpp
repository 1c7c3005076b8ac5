// The second half of the table layout: countdown, action buttons, wall tiles,
// dice holders, system lines, chat line, camera area and rules panel.
#include "table_client.h"

#include "platform/gbk.h"

namespace {

TEST(TablePanels, ChatLineIsShownBelowTheSystemLines) {
    TableClient full;
    TableClient small(QSize(800, 600));
    ExpectBox(*full.client().panels.chat.Chat, {312, 732, 250, 33}, "1024x768");
    ExpectBox(*small.client().panels.chat.Chat, {S(312), S(732), S(250), S(33)}, "800x600");
    TextBox& chat = *full.client().panels.chat.Chat;
    EXPECT_TRUE(chat.Visible());
    EXPECT_EQ(chat.Widget()->font().pointSizeF(), 15.75);
    // At most 100 characters, Chinese ones too.
    std::string long_line;
    // Each character converted to GBK takes two bytes, so 120 of them make 240 bytes; Text() is
    // measured in bytes here, so the 100-character cap leaves 200.
    for (int i = 0; i < 120; ++i) long_line += gbk::FromUtf8("中");
    chat.SetText(long_line);
    EXPECT_EQ(chat.Text().size(), 200u);
}

TEST(TablePanels, WhatStartsShownHiddenOrDisabled) {
    TableClient tc;
    Table& t = tc.table();
    for (Control* c : Controls(t.Sysmsg[0], t.Sysmsg[1], t.Lbchat, t.Bird))
        EXPECT_TRUE(c->Visible()) << c->Name();
    std::vector<Control*> hidden = Controls(t.ZhiNan, t.Time_Img, t.Number, t.zara1, t.imgBeishu, t.lblDifen,
                                            t.Imgwealth, t.lbwealth, t.imgsezi[0], t.imgsezi[1]);
    for (auto& caption : t.lbfont) hidden.push_back(caption.get());
    for (auto& tile : t.MJ_Image) hidden.push_back(tile.get());
    for (Control* c : hidden) EXPECT_FALSE(c->Visible()) << c->Name();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(t.Operation[i]->Visible()) << i;
        EXPECT_FALSE(t.Operation[i]->Enabled()) << i;
        // The five operation buttons hold pictures three apart: 141, 144, 147, 150 and 153.
        EXPECT_EQ(t.Operation[i]->Picture(), 141 + 3 * i) << i;
    }
    EXPECT_TRUE(t.Proponeself->Enabled());
    // The sixteen SZ_Image controls hold consecutive pictures, 161 to 176.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.SZ_Image[i]->Picture(), 161 + i) << i;
    // 136 tile images make the wall, 34 for each of the four sides.
    EXPECT_EQ(t.MJ_Image.size(), 136u);
}

// Video is off at start-up, so the line always comes, under the connecting line.
TEST(TablePanels, NoVideoLineGoesIntoTheSystemLinesOnly) {
    TableClient tc;
    Table& t = tc.table();
    EXPECT_EQ(gbk::ToUtf8(t.Sysmsg[0]->List(0)), "正在连接服务器...");
    EXPECT_EQ(gbk::ToUtf8(t.Sysmsg[1]->List(0)), "您没有视频设备或您的视频源正在使用。");
    EXPECT_EQ(tc.client().video.g_own_camera_ok, 0);
    EXPECT_EQ(tc.client().panels.chat.Text1->ListCount(), 0);
}

TEST(TablePanels, WallTilesStackInCreationOrderWithTileZeroOnTop) {
    TableClient tc;
    auto& tiles = tc.table().MJ_Image;
    // Starts at 2 because tile 0 is raised to the front: each later tile sits above the one
    // before, and tile 0 lies above tile 135, the highest of the rest.
    for (int i = 2; i < 136; ++i) EXPECT_GT(StackIndex(*tiles[i]), StackIndex(*tiles[i - 1])) << i;
    EXPECT_GT(StackIndex(*tiles[0]), StackIndex(*tiles[135]));
    for (int i = 1; i < 136; ++i) {
        EXPECT_TRUE(tiles[i]->Stretch()) << i;
        // Every other tile is a stretched copy of tile 0, with its 41 x 57 box at the origin on
        // the full screen.
        ExpectBox(*tiles[i], {0, 0, 41, 57}, "copy of tile 0");
    }
}

// The seat draw may run before any table preparation set the tile sizes.
TEST(TablePanels, StartUpSetsTheWallTileSizes) {
    TableClient full;
    TableClient small(QSize(800, 600));
    // Per-side width and height of a wall tile on 1024x768; the small screen holds each one times
    // 0.78125 rounded to a whole pixel, so 37.5 goes up to 38.
    EXPECT_EQ(full.table().g_tile_w, (std::array<int16_t, 4>{36, 48, 30, 48}));
    EXPECT_EQ(full.table().g_tile_h, (std::array<int16_t, 4>{50, 35, 36, 35}));
    // 28.125, 37.5, 23.4375 and 39.0625, 27.34375, 28.125 rounded.
    EXPECT_EQ(small.table().g_tile_w, (std::array<int16_t, 4>{28, 38, 23, 38}));
    EXPECT_EQ(small.table().g_tile_h, (std::array<int16_t, 4>{39, 27, 28, 27}));
}

}  // namespace
