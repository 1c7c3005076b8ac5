// The first half of the table layout and the player labels, on a 1024 x 768
// and an 800 x 600 screen.
#include "table_client.h"

namespace {

TEST(TableLayout, ControlsStandAtTheirPlacesOnBothScreens) {
    ExpectPlacements({
        // Wild-tile display, each tile placed from the one before.
        {TABLE_CONTROL(Varro), {890, 100, 124, 107}, {695.3125, 78.125, 96.875, 83.59375}},
        {TABLE_CONTROL(VR_Image), {902, 146, 33, 49}, {704.6875, 114.0625, S(33), S(49)}},
        {TABLE_CONTROL(imgPiZi[0]), {940, 146, 33, 49}, {734.375, 114.0625, S(33), S(49)}},
        {TABLE_CONTROL(imgPiZi[1]), {973, 146, 33, 49}, {760.15625, 114.0625, S(33), S(49)}},
        // Portraits and badges; a badge keeps its picture's size.
        {TABLE_CONTROL(Tou[0]), {10, 668, 85, 90}, {S(10), S(668), S(85), S(90)}},
        {TABLE_CONTROL(Tou[1]), {7, 15, 70, 62}, {S(7), S(15), S(70), S(62)}},
        {TABLE_CONTROL(Tou[2]), {350, 15, 70, 62}, {S(350), S(15), S(70), S(62)}},
        {TABLE_CONTROL(Tou[3]), {693, 15, 70, 62}, {S(693), S(15), S(70), S(62)}},
        {TABLE_CONTROL(img_vip[0]), {68, 730, 41, 35}, {S(68), S(730), 41, 35}},
        {TABLE_CONTROL(img_vip[3]), {740, 60, 41, 35}, {S(740), S(60), 41, 35}},
        {TABLE_CONTROL(img_vipshow), {360, 140, 308, 292}, {S(360), S(140), S(308), S(292)}},
        {TABLE_CONTROL(img_buyvip), {400, 390, 223, 32}, {S(400), S(390), S(223), S(32)}},
        {TABLE_CONTROL(img_vipclose), {635, 150, 25, 25}, {S(635), S(150), S(25), S(25)}},
        {TABLE_CONTROL(ImgJadeExch), {3, 623, 93, 29}, {S(3), S(623), 93, 29}},
        {TABLE_CONTROL(ImgJadeTask), {3, 450, 93, 29}, {S(3), S(450), 93, 29}},
        // Video frames keep the top of 3 pixels; bars and displays follow them.
        {TABLE_CONTROL(ImgKuang[1]), {0, 3, 126, 105}, {0, 3, 98.4375, 82.03125}},
        {TABLE_CONTROL(ImgKuang[2]), {342, 3, 126, 105}, {267.1875, 3, 98.4375, 82.03125}},
        {TABLE_CONTROL(ImgKuang[3]), {685, 3, 126, 105}, {535.15625, 3, 98.4375, 82.03125}},
        {TABLE_CONTROL(PicLocal[0]), {9, 742, 87, 17}, {S(9), S(742), S(87), S(17)}},
        {TABLE_CONTROL(PicLocal[1]), {126, 88, 145, 17}, {98.4375, S(88), S(145), S(17)}},
        {TABLE_CONTROL(PicLocal[2]), {468, 88, 145, 17}, {365.625, S(88), S(145), S(17)}},
        {TABLE_CONTROL(PicLocal[3]), {811, 88, 145, 17}, {633.59375, S(88), S(145), S(17)}},
        {TABLE_CONTROL(vshow[1]), {5, 8, 116, 95}, {3.90625, 6.90625, 90.625, 74.21875}},
        {TABLE_CONTROL(vshow[3]), {690, 8, 116, 95}, {539.0625, 6.90625, 90.625, 74.21875}},
        {TABLE_CONTROL(ImgShow[0]), {104, 688, 16, 14}, {S(104), S(688), S(16), S(14)}},
        {TABLE_CONTROL(ImgShow[2]), {380, 80, 16, 14}, {S(380), S(80), S(16), S(14)}},
        {TABLE_CONTROL(ImCmd[0]), {10.0 / 3, 0, 16, 14}, {S(10.0 / 3), 0, 12.5, 10.9375}},
        {TABLE_CONTROL(ImCmd[5]), {40, 0, 16, 14}, {31.25, 0, 12.5, 10.9375}},
        {TABLE_CONTROL(ImCmd[15]), {104, 0, 16, 14}, {S(104), 0, 12.5, 10.9375}},
        // Toolbar: each button ends at its picture's size; the send button
        // keeps its full-size picture on the small screen.
        {TABLE_CONTROL(AnNiu[0]), {573, 730, 48, 30}, {S(573), S(730), 48, 30}},
        {TABLE_CONTROL(AnNiu[1]), {648, 699, 55, 31}, {506.25, 546.09375, 43, 24}},
        {TABLE_CONTROL(AnNiu[2]), {718, 699, 55, 31}, {560.9375, 546.09375, 43, 24}},
        {TABLE_CONTROL(AnNiu[4]), {858, 699, 55, 31}, {670.3125, 546.09375, 43, 24}},
        {TABLE_CONTROL(AnNiu[5]), {648, 731, 55, 31}, {506.25, 571.09375, 43, 24}},
        {TABLE_CONTROL(AnNiu[8]), {858, 731, 55, 31}, {670.3125, 571.09375, 43, 24}},
        // Ready marks keep 41 x 41 on both screens.
        {TABLE_CONTROL(OK[0]), {460, 530, 41, 41}, {S(460), S(530), 41, 41}},
        {TABLE_CONTROL(OK[1]), {60, 330, 41, 41}, {S(60), S(330), 41, 41}},
        {TABLE_CONTROL(OK[2]), {460, 100, 41, 41}, {S(460), S(100), 41, 41}},
        {TABLE_CONTROL(OK[3]), {900, 330, 41, 41}, {S(900), S(330), 41, 41}},
        {TABLE_CONTROL(Bank), {699, 658, 54, 31}, {546.09375, 514.0625, 42.1875, 24.21875}},
        // Player labels and the room area.
        {TABLE_CONTROL(Nid[0]), {181, 700, kAny, kAny}, {141.40625, 546.875, kAny, kAny}},
        {TABLE_CONTROL(Cash[0]), {181, 724, kAny, kAny}, {S(181), S(724), kAny, kAny}},
        {TABLE_CONTROL(Level[0]), {181, 744, kAny, kAny}, {S(181), S(744), kAny, kAny}},
        {TABLE_CONTROL(Nid[1]), {165, 15, kAny, kAny}, {S(165), S(15), kAny, kAny}},
        {TABLE_CONTROL(Cash[1]), {165, 40, kAny, kAny}, {S(165), S(40), kAny, kAny}},
        {TABLE_CONTROL(Level[1]), {165, 64, kAny, kAny}, {S(165), S(64), kAny, kAny}},
        {TABLE_CONTROL(Nid[2]), {509, 15, kAny, kAny}, {S(509), S(15), kAny, kAny}},
        {TABLE_CONTROL(Level[2]), {509, 64, kAny, kAny}, {S(509), S(64), kAny, kAny}},
        {TABLE_CONTROL(Nid[3]), {852, 15, kAny, kAny}, {S(852), S(15), kAny, kAny}},
        {TABLE_CONTROL(Cash[3]), {852, 40, kAny, kAny}, {S(852), S(40), kAny, kAny}},
        {TABLE_CONTROL(Location), {760, 668, kAny, kAny}, {S(760), S(668), kAny, kAny}},
        {TABLE_CONTROL(imgword1), {640, 660, 29, 27}, {S(640), S(660), 29, 27}},
        {TABLE_CONTROL(imgword2), {668, 660, 29, 27}, {S(668), S(660), 29, 27}},
        {TABLE_CONTROL(imgLocation), {632, 654, 394, 39}, {S(632), S(654), S(394), S(39)}},
    });
}

TEST(TableLayout, PicturesFollowTheIdTablesOfEachScreen) {
    const int full_toolbar[] = {101, 103, 105, 109, 111, 113, 115, 117, 119};
    const int small_toolbar[] = {101, 381, 383, 387, 389, 391, 393, 395, 397};
    TableClient full;
    TableClient small(QSize(800, 600));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(full.table().AnNiu[i]->Picture(), full_toolbar[i]) << i;
        EXPECT_EQ(small.table().AnNiu[i]->Picture(), small_toolbar[i]) << i;
    }
    Table& t = full.table();
    EXPECT_EQ(t.ImgJadeExch->Picture(), 560);
    EXPECT_EQ(t.ImgJadeTask->Picture(), 501);  // JPEG data under the GIF type
    EXPECT_EQ(t.imgword1->Picture(), 660);
    EXPECT_EQ(t.imgword2->Picture(), 664);
    for (Control* tagged : Controls(t.ImgJadeExch, t.ImgJadeTask, t.imgword1, t.imgword2))
        EXPECT_EQ(tagged->Tag, "0") << tagged->Name();
    for (Image* panel : {t.img_vipshow.get(), t.img_buyvip.get(), t.img_vipclose.get()})
        EXPECT_EQ(panel->Picture(), -1);
}

TEST(TableLayout, OnlyTheSeatsToolbarAndLabelsStartVisible) {
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        TableClient tc(screen);
        Table& t = tc.table();
        std::vector<Control*> shown = Controls(t.Varro, t.ImgJadeExch, t.Bank);
        std::vector<Control*> hidden = Controls(t.VR_Image, t.imgPiZi[0], t.imgPiZi[1], t.img_vipshow, t.img_buyvip,
                                                t.img_vipclose, t.ImgJadeTask, t.lbl_matchtime, t.Img_bg);
        for (int i = 0; i < 4; ++i) {
            for (Control* c : Controls(t.Nid[i], t.Cash[i], t.Level[i], t.Tou[i])) shown.push_back(c);
            for (Control* c : Controls(t.img_vip[i], t.OK[i], t.PicLocal[i], t.ImgShow[i])) hidden.push_back(c);
            if (i == 0) continue;
            for (Control* c : Controls(t.lbl_score[i], t.lbl_sort[i], t.ImgKuang[i], t.vshow[i])) hidden.push_back(c);
        }
        for (auto& button : t.AnNiu) shown.push_back(button.get());
        for (Control* c : shown) EXPECT_TRUE(c->Visible()) << c->Name();
        for (Control* c : hidden) EXPECT_FALSE(c->Visible()) << c->Name();
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(t.Nid[i]->Caption(), "") << i;
            EXPECT_EQ(t.Cash[i]->Caption(), "") << i;
        }
    }
}

TEST(TableLayout, SmallScreenShrinksFontsAndStretchesTheVideoButtons) {
    TableClient full;
    TableClient small(QSize(800, 600));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(full.table().Cash[i]->FontSize(), 9) << i;
        EXPECT_EQ(full.table().Level[i]->FontSize(), 9) << i;
        EXPECT_EQ(small.table().Nid[i]->FontSize(), 9) << i;
        EXPECT_EQ(small.table().Level[i]->FontSize(), 8) << i;
        EXPECT_EQ(small.table().Cash[i]->FontSize(), i == 0 ? 9 : 8) << i;
        EXPECT_EQ(small.table().lbl_score[i]->FontSize(), i == 0 ? 9 : 8) << i;
        EXPECT_EQ(small.table().lbl_sort[i]->FontSize(), i == 0 ? 9 : 8) << i;
    }
    for (int b = 0; b < 16; ++b) {
        EXPECT_FALSE(full.table().ImCmd[b]->Stretch()) << b;
        EXPECT_TRUE(small.table().ImCmd[b]->Stretch()) << b;
    }
    EXPECT_EQ(full.table().ImCmd[6]->Widget()->toolTip(), QString::fromUtf8("照相"));
}

TEST(TableLayout, StartValuesOfTheGameState) {
    TableClient tc;
    Client& c = tc.client();
    EXPECT_EQ(c.dispatch.g_waiting_continue, -1);
    EXPECT_EQ(c.dispatch.g_arrival_counting, 0);
    EXPECT_EQ(c.dispatch.g_vip_any, 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(c.play.g_toolbar_state[i], i == 2 ? -1 : 0) << i;
        EXPECT_EQ(c.play.g_toolbar_state2[i], 0) << i;
    }
    EXPECT_EQ(c.rewards.g_room_base, 200);
    EXPECT_EQ(c.rewards.g_net_direction, 0);
    EXPECT_EQ(c.props.g_prop_end_pending, 0);
    EXPECT_EQ(c.props.g_prop_show_end, 0);
}

// Later steps stack above earlier ones; the room text lies over its picture.
TEST(TableLayout, FrontCallsStackInTheirOrder) {
    TableClient tc;
    Table& t = tc.table();
    EXPECT_GT(StackIndex(*t.Location), StackIndex(*t.imgLocation));
    EXPECT_GT(StackIndex(*t.imgPiZi[0]), StackIndex(*t.VR_Image));
    EXPECT_GT(StackIndex(*t.imgPiZi[1]), StackIndex(*t.imgPiZi[0]));
    for (int i = 2; i < 9; ++i) EXPECT_GT(StackIndex(*t.AnNiu[i]), StackIndex(*t.AnNiu[i - 1])) << i;
    EXPECT_GT(StackIndex(*t.Bank), StackIndex(*t.AnNiu[8]));
    EXPECT_GT(StackIndex(*t.AnNiu[1]), StackIndex(*t.ImgJadeTask));
}

}  // namespace
