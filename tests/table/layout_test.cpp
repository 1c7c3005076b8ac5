// The table window's design and its layout for a 1024 x 768 and an 800 x 600
// screen: every control follows the design rule, and each exception to it
// stands where the layout puts it.
#include "table_client.h"

#include "../media/picture_manifest.h"
#include "table/table_design.h"

#include <QCursor>
#include <set>

namespace {

// The rule, written out again: every value of the design rectangle times the
// scale, or on a small screen the row's own design values times the scale
// plus its unscaled pixels.
Box Expected(const DesignRow& row, double scale) {
    DesignRect r = row.rect;
    DesignRect add{};
    if (scale < 1 && row.small) {
        r = row.small->design;
        add = row.small->offset;
    }
    Box box{r.left * scale + add.left, r.top * scale + add.top, r.width * scale + add.width,
            r.height * scale + add.height};
    if (row.fit == Fit::Placed) box.width = box.height = kAny;
    return box;
}

// The row's font, or on a small screen the font its small-screen design
// names; 9 points where the design names none.
double ExpectedFont(const DesignRow& row, double scale) {
    const bool fitted = row.fit == Fit::Scaled || row.fit == Fit::Placed;
    if (scale < 1 && fitted && row.small && row.small->font > 0) return row.small->font;
    return row.font > 0 ? row.font : 9;
}

// Labels and lists whose small-screen font code sets, not the design, with
// the tests that check it: the seats' labels (TableLayout.SmallScreen-
// ShrinksFontsAndStretchesTheVideoButtons), the system lines
// (StartUp.WindowFitsTheScreen) and the location line
// (CommandLine.RoomTextSizesTheLocationFont).
bool SmallFontSetByCode(const DesignRow& row) {
    for (const char* name : {"Cash(", "Level(", "lbl_score(", "lbl_sort(", "Sysmsg(", "Location"})
        if (row.name.rfind(name, 0) == 0) return true;
    return false;
}

// The font of a label or list, 0 for any other control.
double FontOf(Control& control) {
    if (auto* label = dynamic_cast<Label*>(&control)) return label->FontSize();
    if (auto* list = dynamic_cast<ListBox*>(&control)) return list->FontSize();
    return 0;
}

// Every picture id the program's pictures hold.
const std::set<int> kPictureIds = [] {
    std::set<int> ids;
    for (const PictureEntry& entry : kPictureSet) ids.insert(entry.id);
    return ids;
}();

// On each screen every control stands at its design rectangle, shows its
// design font and, where it shows a picture by id, one the pictures hold:
// the id tables of that screen name only pictures that exist.
TEST(WindowDesign, EveryControlStandsAtItsScaledDesignRectangle) {
    for (const auto& [screen, scale] : {std::pair{QSize(1024, 768), 1.0}, std::pair{QSize(800, 600), kSmall}}) {
        TableClient tc(screen);
        const auto& index = tc.table().DesignIndex();
        ASSERT_EQ(index.size(), TableWindowDesign().size());
        int fitted = 0;
        for (const auto& [row, control] : index) {
            EXPECT_EQ(control->Name(), row->name);
            if (control->Picture() >= 0) {
                EXPECT_TRUE(kPictureIds.contains(control->Picture())) << row->name << " " << control->Picture();
            }
            const double font = FontOf(*control);
            if (font && !(scale < 1 && SmallFontSetByCode(*row))) {
                EXPECT_EQ(font, ExpectedFont(*row, scale)) << row->name << (scale < 1 ? " 800x600" : " 1024x768");
            }
            if (row->fit != Fit::Scaled && row->fit != Fit::Placed) continue;
            ExpectBox(*control, Expected(*row, scale), scale < 1 ? "800x600" : "1024x768");
            ++fitted;
        }
        EXPECT_GT(fitted, 60);
    }
}

// Before any layout: visibility, pictures and cursors as designed.
TEST(WindowDesign, TheWindowIsBuiltAsDesigned) {
    TestClient t;
    t.client->media.pictures = PictureSource(AssetsFolder());
    Table& table = t.client->table;
    table.LoadWindowDesignPictures();
    std::set<std::string> names;
    for (const auto& [row, control] : table.DesignIndex()) {
        EXPECT_TRUE(names.insert(row->name).second) << "twice: " << row->name;
        EXPECT_EQ(control->Visible(), row->visible) << row->name;
        EXPECT_EQ(control->Enabled(), row->enabled) << row->name;
        EXPECT_EQ(!control->PictureImage().isNull(), !row->picture.empty()) << row->name;
        EXPECT_EQ(control->Widget()->cursor().shape() == Qt::BitmapCursor, row->cursor) << row->name;
        if (!row->tooltip.empty()) {
            EXPECT_EQ(control->Widget()->toolTip(), QString::fromStdString(row->tooltip));
        }
        if (row->container.empty()) {
            EXPECT_EQ(control->Widget()->parentWidget(), t.client->mainForm.Pic1.Widget());
        }
    }
    EXPECT_EQ(table.SZ_Image[3]->Widget()->parentWidget(), t.client->mainForm.Widget());
    EXPECT_EQ(table.ImCmd[6]->Widget()->parentWidget(), table.PicLocal[1]->Widget());
}

// The exceptions to the rule, with the places the layout gives them.
TEST(WindowDesign, ExceptionsStandWhereTheLayoutPutsThem) {
    ExpectPlacements({
        // Video frames keep the top of 3 pixels; the displays follow them.
        {TABLE_CONTROL(ImgKuang[1]), {0, 3, 126, 105}, {0, 3, 98.4375, 82.03125}},
        {TABLE_CONTROL(ImgKuang[3]), {685, 3, 126, 105}, {535.15625, 3, 98.4375, 82.03125}},
        {TABLE_CONTROL(vshow[1]), {5, 8, 116, 95}, {3.90625, 6.90625, 90.625, 74.21875}},
        {TABLE_CONTROL(vshow[3]), {690, 8, 116, 95}, {539.0625, 6.90625, 90.625, 74.21875}},
        // Action buttons 50 pixels apart on both screens from a scaled first place.
        {TABLE_CONTROL(Operation[0]), {358, 461, 50, 69}, {279.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Operation[1]), {408, 461, 50, 69}, {329.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Operation[4]), {558, 461, 50, 69}, {479.6875, 360.15625, 50, 69}},
        {TABLE_CONTROL(Sysmsg[0]), {312, 696, 281, 13}, {243.75, 541.75, S(281), 12.15625}},
        {TABLE_CONTROL(Sysmsg[1]), {312, 709, 281, 13}, {243.75, 553.90625, S(281), 12.15625}},
        // Offsets around the camera picture are unscaled.
        {TABLE_CONTROL(Proponeself), {0, 658, 100, 118}, {S(10) - 10, S(668) - 10, S(85) + 15, S(83) + 35}},
        // The places the rule gives, as the layout's own examples state them.
        {TABLE_CONTROL(Varro), {890, 100, 124, 107}, {695.3125, 78.125, 96.875, 83.59375}},
        {TABLE_CONTROL(ImCmd[5]), {40, 0, 16, 14}, {31.25, 0, 12.5, 10.9375}},
        {TABLE_CONTROL(Bank), {699, 658, 54, 31}, {546.09375, 514.0625, 42.1875, 24.21875}},
        {TABLE_CONTROL(Nid[0]), {181, 700, kAny, kAny}, {141.40625, 546.875, kAny, kAny}},
        {TABLE_CONTROL(Number), {938, 212, 24, 24}, {734.8125, 165.625, 18.75, 18.75}},
        {TABLE_CONTROL(lblDifen), {58, 257, kAny, kAny}, {53.3125, 198.4375, kAny, kAny}},
        {TABLE_CONTROL(lbwealth), {60, 296, kAny, kAny}, {54.09375, 231.25, kAny, kAny}},
        {TABLE_CONTROL(imgsezi[1]), {50, 230, kAny, kAny}, {42.0625, 172.5625, kAny, kAny}},
        {TABLE_CONTROL(lbfont[0]), {424, 280, kAny, kAny}, {321.25, 218.75, kAny, kAny}},
        {TABLE_CONTROL(WebBrowser1), {938, 682, 82, 80}, {S(936) + 2, S(680) + 2, S(82), S(80)}},
        // Pictures that do not stretch end at their size on both screens; the
        // send button keeps its full-size picture on the small one.
        {TABLE_CONTROL(AnNiu[0]), {573, 730, 48, 30}, {S(573), S(730), 48, 30}},
        {TABLE_CONTROL(AnNiu[1]), {648, 699, 55, 31}, {506.25, 546.09375, 43, 24}},
        {TABLE_CONTROL(img_vip[0]), {68, 730, 41, 35}, {S(68), S(730), 41, 35}},
        {TABLE_CONTROL(OK[1]), {60, 330, 41, 41}, {S(60), S(330), 41, 41}},
        {TABLE_CONTROL(imgword1), {640, 660, 29, 27}, {S(640), S(660), 29, 27}},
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
                                                t.img_vipclose, t.ImgJadeTask, t.lbl_matchtime, t.Img_bg, t.WebBrowser1);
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
}

// Created elements copy element 0's cursor with the rest.
TEST(TableLayout, CreatedElementsShowTheCustomCursor) {
    TableClient tc;
    Table& t = tc.table();
    for (Control* c : Controls(t.AnNiu[8], t.Operation[4], t.MJ_Image[135], t.ImCmd[15], t.Lbchat))
        EXPECT_EQ(c->Widget()->cursor().shape(), Qt::BitmapCursor) << c->Name();
    EXPECT_EQ(tc.client().mainForm.Widget()->font().pointSizeF(), 10);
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
