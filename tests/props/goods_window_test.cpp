// The props bag: the owned items split into stacks, the window's pages and
// page buttons, its hover pictures, its drag, and its opening from the
// table's Bank button.
#include "test_client.h"

#include "media/item_picture.h"
#include "platform/gbk.h"
#include "props/goods_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Click(Control& control) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
}

void Enter(Control& control) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control.Widget(), &enter);
}

// A press, move or release of `button` at `at` (pixels of the control).
void Mouse(Control& control, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QWidget* widget = control.Widget();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class GoodsWindow : public ::testing::Test {
protected:
    GoodsWindow() {
        // Cigarettes (3) and code 7 are in the list file; 12 is not.
        for (auto [code, name] : {std::pair{3, "香烟"}, std::pair{7, "喇叭"}}) {
            MatchItem item;
            item.ItemCode = code;
            item.ItemName = gbk::FromUtf8(name);
            item.ItemIcon = static_cast<int16_t>(code == 3 ? 567 : 570);
            shop().g_item_table.push_back(item);
        }
        shop().g_item_count = 2;
    }
    Matches& m() { return t.client->matches; }
    Shop& shop() { return t.client->shop; }
    GoodsBag& bag() { return t.client->props.goods; }
    GoodsForm& form() { return bag().FrmGoods(); }
    // The owned items as the server would list them, the bag refreshed.
    void Own(std::initializer_list<std::pair<int32_t, int32_t>> items) {
        shop().g_owned_items.assign(1, {});
        for (auto [code, count] : items) shop().g_owned_items.push_back({code, count, shop().FindItemRow(code)});
        bag().RefreshGoods();
    }
    std::vector<int32_t> StackCounts() {
        std::vector<int32_t> counts;
        for (size_t i = 1; i < bag().g_goods_list.size(); ++i) counts.push_back(bag().g_goods_list[i].OwnCount);
        return counts;
    }
    // The counts the visible item places show, in place order.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& item : form().iPic1)
            if (item->Visible()) texts.push_back(item->text());
        return texts;
    }
    std::string PageLabel() { return form().LblshowPage->Visible() ? form().LblshowPage->Caption() : "(hidden)"; }
    bool PageButtons() { return form().ImgPage[0]->Visible() && form().ImgPage[1]->Visible(); }

    TestClient t;
};

TEST_F(GoodsWindow, CountsSplitIntoStacksOfAtMost999999) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> owned;
        std::vector<int32_t> stacks;
    };
    const Case cases[] = {
        {{{3, 2000000}}, {999999, 999999, 2}},
        {{{3, 2 * 999999}}, {999999, 999999}},
        {{{7, 999999}, {3, 1}}, {999999, 1}},
        {{{12, 5}, {3, 0}, {7, -4}}, {}},
    };
    for (const Case& c : cases) {
        shop().g_owned_items.assign(1, {});
        for (auto [code, count] : c.owned) shop().g_owned_items.push_back({code, count, shop().FindItemRow(code)});
        bag().splitGoodsInfo();
        EXPECT_EQ(StackCounts(), c.stacks);
    }
    // A row read against an earlier, longer item table is not listed.
    shop().g_owned_items = {{}, {7, 4, 2}, {9, 6, 3}};
    bag().splitGoodsInfo();
    EXPECT_EQ(StackCounts(), std::vector<int32_t>{4});
}

TEST_F(GoodsWindow, FirstLoadIsHiddenOnPageOne) {
    EXPECT_FALSE(form().Visible());
    EXPECT_EQ(form().Tag, "1");
    EXPECT_EQ(form().Width(), 296);
    EXPECT_EQ(form().Height(), 220);
    EXPECT_EQ(form().ImgPage[0]->Picture(), 640);
    EXPECT_EQ(form().ImgPage[1]->Picture(), 642);
    EXPECT_EQ(form().ImgClose->Picture(), 550);
    EXPECT_EQ(Shown().size(), 0u);
    EXPECT_EQ(PageLabel(), "(hidden)");
    EXPECT_EQ(form().iPic1[5]->Left(), 30 + 64);
    EXPECT_EQ(form().iPic1[5]->Top(), 124);
}

// 0, 8, 9 and 17 stacks: the pages, the label and the buttons; an item the
// list file lacks shows nowhere.
TEST_F(GoodsWindow, PagesOfEightStacks) {
    Own({});
    EXPECT_EQ(Shown().size(), 0u);
    EXPECT_EQ(PageLabel(), "(hidden)");
    EXPECT_FALSE(PageButtons());

    Own({{12, 3}, {3, 8 * 999999}});
    EXPECT_EQ(Shown(), std::vector<std::string>(8, "999999"));
    EXPECT_EQ(PageLabel(), "1/1");
    EXPECT_TRUE(PageButtons());
    Click(*form().ImgPage[1]);
    EXPECT_EQ(PageLabel(), "1/1") << "no page after the last";

    Own({{3, 8 * 999999}, {12, 3}, {7, 1}});
    EXPECT_EQ(PageLabel(), "1/2");
    Click(*form().ImgPage[1]);
    EXPECT_EQ(PageLabel(), "2/2");
    EXPECT_EQ(form().Tag, "2");
    EXPECT_EQ(Shown(), std::vector<std::string>{"1"});
    EXPECT_EQ(form().iPic1[0]->Widget()->toolTip(), QString("喇叭"));
    EXPECT_EQ(form().iPic1[0]->BackPic().size(), QSize(56, 56));
    Click(*form().ImgPage[0]);
    EXPECT_EQ(PageLabel(), "1/2");
    Click(*form().ImgPage[0]);
    EXPECT_EQ(PageLabel(), "1/2") << "no page before the first";

    Own({{3, 17}, {7, 16 * 999999}});
    Click(*form().ImgPage[1]);
    Click(*form().ImgPage[1]);
    EXPECT_EQ(PageLabel(), "3/3");
    EXPECT_EQ(Shown(), std::vector<std::string>{"999999"});
    EXPECT_EQ(form().iPic1[0]->Widget()->toolTip(), QString("喇叭"));
}

// A change that leaves 8 stacks while page 2 is shown falls back to page 1;
// an emptied bag keeps the page it had.
TEST_F(GoodsWindow, RefreshFallsBackToTheLastPage) {
    Own({{3, 9}, {7, 8 * 999999}});
    int16_t page = 2;
    bag().ShowGoodsPage(page);
    EXPECT_EQ(PageLabel(), "2/2");
    Own({{7, 8 * 999999}});
    EXPECT_EQ(PageLabel(), "1/1");
    EXPECT_EQ(form().Tag, "1");
    EXPECT_EQ(Shown().size(), 8u);

    page = -3;
    bag().ShowGoodsPage(page);
    EXPECT_EQ(page, 1);
    page = 30000;
    bag().ShowGoodsPage(page);
    EXPECT_EQ(page, 1);

    Own({{3, 9}, {7, 8 * 999999}});
    page = 2;
    bag().ShowGoodsPage(page);
    Own({});
    EXPECT_EQ(form().Tag, "2");
    EXPECT_FALSE(PageButtons());
}

// Bank opens the window on the page it keeps and closes it; the close button
// hides it with its page.
TEST_F(GoodsWindow, BankOpensAndClosesTheWindow) {
    Own({{3, 9}, {7, 8 * 999999}});
    form().Tag = "2";
    Image& bank = *t.client->table.Bank;
    Click(bank);
    ASSERT_TRUE(form().Visible());
    EXPECT_EQ(PageLabel(), "2/2");
    Click(bank);
    EXPECT_FALSE(form().Visible());
    Click(bank);
    EXPECT_TRUE(form().Visible());
    Click(*form().ImgClose);
    EXPECT_FALSE(form().Visible());
    EXPECT_EQ(form().Tag, "2");
}

TEST_F(GoodsWindow, HoverPictures) {
    Image& bank = *t.client->table.Bank;
    Enter(bank);
    EXPECT_EQ(bank.Picture(), 451);
    t.client->panels.hover.Pic1_MouseMove(1, 1);
    EXPECT_EQ(bank.Picture(), 450);
    Enter(bank);
    Mouse(*t.client->table.imgLocation, QEvent::MouseMove, QPoint(2, 2));
    EXPECT_EQ(bank.Picture(), 450);

    Enter(*form().ImgPage[0]);
    Enter(*form().ImgPage[1]);
    Enter(*form().ImgClose);
    EXPECT_EQ(form().ImgPage[0]->Picture(), 641);
    EXPECT_EQ(form().ImgPage[1]->Picture(), 643);
    EXPECT_EQ(form().ImgClose->Picture(), 551);
    Mouse(form(), QEvent::MouseMove, QPoint(150, 40));
    EXPECT_EQ(form().ImgPage[0]->Picture(), 640);
    EXPECT_EQ(form().ImgPage[1]->Picture(), 642);
    EXPECT_EQ(form().ImgClose->Picture(), 550);
    EXPECT_EQ(form().ImgClose->Tag, "0");
}

// A left press on the background drags the window; the right button does not.
TEST_F(GoodsWindow, LeftButtonDragsTheWindow) {
    Click(*t.client->table.Bank);
    const double left = form().Left(), top = form().Top();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        Mouse(form(), QEvent::MouseButtonPress, QPoint(150, 40), button);
        Mouse(form(), QEvent::MouseMove, QPoint(190, 65), button);
        Mouse(form(), QEvent::MouseButtonRelease, QPoint(190, 65), button);
    }
    EXPECT_NEAR(form().Left(), left + 40, 1);
    EXPECT_NEAR(form().Top(), top + 25, 1);
}

}  // namespace
