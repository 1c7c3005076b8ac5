// Pictures of the table for the documentation, written only when
// MJ_TABLE_SCREENSHOTS names a folder: both layouts at the start of a hand,
// four players seated, the wall shown and the dice thrown.
#include "table_client.h"

#include "platform/gbk.h"
#include "table/tile_code.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>

namespace {

// Fills each seat's captions and avatar: cash reads 12800, 10700, 8600 and 6500, the avatars use
// GIFs 1, 4, 7 and 10, and the seat bit 1 << ((2 - p) & 3) gives 4, 2, 1 and 8 for p = 0 to 3.
void SeatFourPlayers(TableClient& tc) {
    Table& t = tc.table();
    Media& media = tc.client().media;
    static const char* const kNames[] = {"alice", "阿强", "小梅", "老王"};
    static const char* const kLevels[] = {"等级: 雀圣", "等级: 雀侠", "等级: 新手", "等级: 雀王"};
    for (int p = 0; p < 4; ++p) {
        t.Nid[p]->SetCaption(gbk::FromUtf8(kNames[p]));
        t.Cash[p]->SetCaption(gbk::FromUtf8("金币: " + std::to_string(12800 - 2100 * p)));
        t.Level[p]->SetCaption(gbk::FromUtf8(kLevels[p]));
        media.LoadResPicture(*t.Tou[p], media.g_avatar_gifs[3 * p + 1]);
        t.Tou[p]->SetVisible(true);
        t.custom[p].seat = static_cast<uint8_t>(1 << ((2 - p) & 3));
    }
}

// Clears and resets the table before showing the wall and compass, then rolls fixed dice so both
// pictures show the same throw.
void StartHand(TableClient& tc) {
    Table& t = tc.table();
    Media& media = tc.client().media;
    t.ClearTable();
    t.ResetTableForNewHand();
    t.ShowWall();
    t.ShowWindCompass();
    t.Host->SetVisible(true);
    t.Zhuang->SetCaption(gbk::FromUtf8("庄家: 小梅"));
    t.Zhuang->SetVisible(true);
    std::array<int16_t, 4> dice = {3, 5, 2, 6};
    t.RollDice(dice);
    // Caught as they land.
    for (auto& die : t.Sai_Image) die->SetVisible(true);
    media.LoadResPicture(*t.VR_Image, media.g_tile_gifs[TileEntry(VIEW_OWN_HAND, 0x24)]);
    t.VR_Image->SetVisible(true);
}

TEST(TableScreenshot, WritesBothLayouts) {
    const QString folder = qEnvironmentVariable("MJ_TABLE_SCREENSHOTS");
    // With no folder named the test is skipped rather than failed.
    if (folder.isEmpty()) GTEST_SKIP() << "MJ_TABLE_SCREENSHOTS names no folder";
    // Set on the application before any TableClient is made, so the controls built at start-up
    // take this font.
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    const std::pair<QSize, const char*> shots[] = {{QSize(1024, 768), "table_1024.png"},
                                                   {QSize(800, 600), "table_800.png"}};
    for (const auto& [screen, file] : shots) {
        TableClient tc(screen);
        SeatFourPlayers(tc);
        StartHand(tc);
        // Grabs the main picture widget, which must cover the whole requested screen.
        const QImage shot = tc.client().mainForm.Pic1.Widget()->grab().toImage();
        EXPECT_EQ(shot.size(), screen);
        EXPECT_TRUE(shot.save(folder + "/" + file)) << file;
    }
}

}  // namespace
