// The second half of the table layout: countdown, action buttons, wall tiles,
// dice holders, system lines, chat line, camera area and rules panel.
#include "table_client.h"

#include "platform/gbk.h"

namespace {

TEST(TablePanels, ControlsStandAtTheirPlacesOnBothScreens) {
    ExpectPlacements({
        {TABLE_CONTROL(Time_Img), {890, 207, 81, 38}, {695.3125, 161.71875, S(81), S(38)}},
        // 2 pixels right of its scaled place on the small screen.
        {TABLE_CONTROL(Number), {938, 212, 24, 24}, {734.8125, 165.625, 18.75, 18.75}},
        // 50 pixels apart on both screens from a scaled first place.
        {TABLE_CONTROL(Operation[0]), {358, 461, 50, 69}, {279.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Operation[1]), {408, 461, 50, 69}, {329.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Operation[2]), {458, 461, 50, 69}, {379.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Operation[3]), {508, 461, 50, 69}, {429.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Operation[4]), {558, 461, 50, 69}, {479.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Sysmsg[0]), {312, 696, 281, 13}, {243.75, 541.75, S(281), 12.15625}},
        {TABLE_CONTROL(Sysmsg[1]), {312, 709, 281, 13}, {243.75, 553.90625, S(281), 12.15625}},
        {TABLE_CONTROL(Lbchat), {594, 694, 25, 33}, {S(594), S(694), S(25), S(33)}},
        {TABLE_CONTROL(Bird), {936, 680, 82, 80}, {S(936), S(680), S(82), S(80)}},
        {TABLE_CONTROL(zara1), {10, 668, 85, 83}, {S(10), S(668), S(85), S(83)}},
        // Offsets around the camera picture are unscaled.
        {TABLE_CONTROL(Proponeself), {0, 658, 100, 118}, {S(10) - 10, S(668) - 10, S(85) + 15, S(83) + 35}},
        {TABLE_CONTROL(imgBeishu), {6, 256, kAny, kAny}, {4.6875, 196.875, kAny, kAny}},
        {TABLE_CONTROL(lblDifen), {58, 257, kAny, kAny}, {53.3125, 198.4375, kAny, kAny}},
        {TABLE_CONTROL(Imgwealth), {6, 288, kAny, kAny}, {4.6875, 225, kAny, kAny}},
        {TABLE_CONTROL(lbwealth), {60, 296, kAny, kAny}, {54.09375, 231.25, kAny, kAny}},
        {TABLE_CONTROL(imgsezi[0]), {18, 230, kAny, kAny}, {14.0625, 172.5625, kAny, kAny}},
        {TABLE_CONTROL(imgsezi[1]), {50, 230, kAny, kAny}, {42.0625, 172.5625, kAny, kAny}},
        {TABLE_CONTROL(lbfont[0]), {424, 280, kAny, kAny}, {321.25, 218.75, kAny, kAny}},
        {TABLE_CONTROL(lbfont[2]), {424, 344, kAny, kAny}, {321.25, 268.75, kAny, kAny}},
    });
}

TEST(TablePanels, ChatLineIsShownBelowTheSystemLines) {
    TableClient full;
    TableClient small(QSize(800, 600));
    ExpectBox(*full.client().panels.Chat, {312, 732, 250, 33}, "1024x768");
    ExpectBox(*small.client().panels.Chat, {S(312), S(732), S(250), S(33)}, "800x600");
    EXPECT_TRUE(full.client().panels.Chat->Visible());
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
        EXPECT_EQ(t.Operation[i]->Picture(), 141 + 3 * i) << i;
    }
    EXPECT_TRUE(t.Proponeself->Enabled());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.SZ_Image[i]->Picture(), 161 + i) << i;
    EXPECT_EQ(t.MJ_Image.size(), 136u);
}

TEST(TablePanels, FontsOfTheCountdownAndRulesPanel) {
    TableClient full;
    TableClient small(QSize(800, 600));
    EXPECT_EQ(full.table().Number->FontSize(), 18);
    EXPECT_EQ(small.table().Number->FontSize(), 12);
    for (TableClient* tc : {&full, &small}) {
        EXPECT_EQ(tc->table().lbwealth->FontSize(), 18);
        EXPECT_EQ(tc->table().lblDifen->FontSize(), 18);
    }
}

// Video is off at start-up, so the line always comes, under the connecting line.
TEST(TablePanels, NoVideoLineGoesIntoTheSystemLinesOnly) {
    TableClient tc;
    Table& t = tc.table();
    EXPECT_EQ(gbk::ToUtf8(t.Sysmsg[0]->List(0)), "正在连接服务器...");
    EXPECT_EQ(gbk::ToUtf8(t.Sysmsg[1]->List(0)), "您没有视频设备或您的视频源正在使用。");
    EXPECT_EQ(tc.client().video.g_own_camera_ok, 0);
    EXPECT_EQ(tc.client().panels.Text1->ListCount(), 0);
}

TEST(TablePanels, WallTilesStackInCreationOrderWithTileZeroOnTop) {
    TableClient tc;
    auto& tiles = tc.table().MJ_Image;
    for (int i = 2; i < 136; ++i) EXPECT_GT(StackIndex(*tiles[i]), StackIndex(*tiles[i - 1])) << i;
    EXPECT_GT(StackIndex(*tiles[0]), StackIndex(*tiles[135]));
    for (int i = 1; i < 136; ++i) {
        EXPECT_TRUE(tiles[i]->Stretch()) << i;
        ExpectBox(*tiles[i], {0, 0, 41, 57}, "copy of tile 0");
    }
}

// The seat draw may run before any table preparation set the tile sizes.
TEST(TablePanels, StartUpSetsTheWallTileSizes) {
    TableClient full;
    TableClient small(QSize(800, 600));
    EXPECT_EQ(full.table().g_tile_w, (std::array<int16_t, 4>{36, 48, 30, 48}));
    EXPECT_EQ(full.table().g_tile_h, (std::array<int16_t, 4>{50, 35, 36, 35}));
    // 28.125, 37.5, 23.4375 and 39.0625, 27.34375, 28.125 rounded.
    EXPECT_EQ(small.table().g_tile_w, (std::array<int16_t, 4>{28, 38, 23, 38}));
    EXPECT_EQ(small.table().g_tile_h, (std::array<int16_t, 4>{39, 27, 28, 27}));
}

}  // namespace
