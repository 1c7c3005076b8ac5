// The membership panel and its signed purchase link, and the prize exchange
// window with its catalogue pages and web buttons.
#include "shop_table.h"

#include "media/vos_set_form.h"
#include "platform/profile.h"
#include "settlement/result_boards.h"
#include "rewards/site_links.h"

#include <QCryptographicHash>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

// The site address and salt the link tests sign with.
constexpr char SITE[] = "https://shop.example.org";
constexpr char SALT[] = "qwertyui";

// Lowercase hex of the MD5 of the bytes, as the m field expects.
std::string Md5Hex(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

// l and z are passed already percent-encoded. The signature covers the raw login and key followed
// by the salt, not their encoded forms.
std::string ExpectedLink(const std::string& l, const std::string& z, const std::string& raw) {
    return std::string(SITE) + "/chongzhi/member.php?l=" + l + "&z=" + z + "&m=" + Md5Hex(raw + SALT);
}

TEST(MemberLink, EncodesTheValuesAndSignsTheRawTexts) {
    struct Case {
        std::string login, key, l, z;
    };
    // Each case gives the login, the key, and the encoded l and z. Unreserved marks and
    // "!$'()*,;:@/?" stay as they are. Space, '&', '=', '+', '#', '%', control bytes and GBK bytes
    // become %XX in uppercase hex, one escape per byte, and an empty key gives an empty z.
    const Case cases[] = {
        {"alice", "K9x", "alice", "K9x"},
        {"a&b=c", "x#y%z", "a%26b%3Dc", "x%23y%25z"},
        {"a+b c", "t\tn\nr\r", "a%2Bb%20c", "t%09n%0Ar%0D"},
        {"trail ", std::string("\x01\x1f\x7f", 3), "trail%20", "%01%1F%7F"},
        {"gbk", "\xcd\xf5", "gbk", "%CD%F5"},
        {"bob", "", "bob", ""},
        {"-_.~!$'()*,;:@/?", "z", "-_.~!$'()*,;:@/?", "z"},
    };
    const SiteSettings site{SITE, SALT};
    for (const Case& c : cases) {
        const std::string want = std::string(SITE) + "/chongzhi/member.php?l=" + c.l + "&z=" + c.z + "&m=" +
                                 Md5Hex(c.login + c.key + SALT);
        EXPECT_EQ(MemberLink(site, c.login, c.key), want) << c.login;
    }
}

TEST(MemberLink, NoLinkWithoutTheSiteOrItsSalt) {
    // An empty address or an empty salt yields an empty link rather than an unsigned one.
    EXPECT_EQ(MemberLink({"", SALT}, "alice", "k"), "");
    EXPECT_EQ(MemberLink({SITE, ""}, "alice", "k"), "");
}

class MemberPanel : public ShopTable {
protected:
    MemberPanel() {
        rewards().InitSmokeBetPanel();
        // The '&' in this key shows in the links as %26.
        client().connection.g_launch_key = "key&1";
    }
    void SetSite(const std::string& address, const std::string& salt = SALT) {
        // Both values go to section site of site.ini in the test folder; the salt defaults to
        // SALT.
        profile::Write(t.Path("site.ini"), "site", "address", address);
        profile::Write(t.Path("site.ini"), "site", "salt", salt);
    }
    Table& table() { return client().table; }
    // Sets the membership level of the player at that seat.
    void Level(int position, int16_t vip) { client().dispatch.Detail[position].vip = vip; }
    static void Press(Control& control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(control.Widget(), button, {}, QPoint(2, 2));
    }
    static void Release(Control& control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(control.Widget(), button, {}, QPoint(2, 2));
        // Processing events lets the handlers run before the test reads the result.
        QCoreApplication::processEvents();
    }
    bool PanelShown() {
        return table().img_vipshow->Visible() && table().img_buyvip->Visible() && table().img_vipclose->Visible();
    }
    ExchangeForm& OpenExchange() {
        Press(*table().ImgJadeExch);
        Release(*table().ImgJadeExch);
        return *rewards().exchangeWindow.exchangeFrm;
    }
    // Captions are held in GBK; this converts them to UTF-8 for comparison.
    std::string Caption(const Label& label) { return gbk::ToUtf8(label.Caption()); }
};

TEST_F(MemberPanel, ABadgeOfAMemberOpensThePanelWithItsLevel) {
    // Levels 0 and 7 open nothing, while 3 and 6 open the panel. The panel picture follows the
    // level, 593 for 3 and 596 for 6.
    Level(2, 0);
    Click(*table().img_vip[2]);
    EXPECT_FALSE(table().img_vipshow->Visible());
    Level(2, 7);
    Click(*table().img_vip[2]);
    EXPECT_FALSE(table().img_vipshow->Visible());
    Level(2, 3);
    Click(*table().img_vip[2]);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(table().img_vipshow->Picture(), 593);
    EXPECT_EQ(table().img_buyvip->Picture(), 423);
    EXPECT_EQ(table().img_vipclose->Picture(), 514);
    Level(1, 6);
    Click(*table().img_vip[1]);
    EXPECT_EQ(table().img_vipshow->Picture(), 596);

    // Hovering a button swaps it to its lit picture. Moving onto the panel's background puts both
    // back.
    Move(*table().img_vipclose, {2, 2});
    EXPECT_EQ(table().img_vipclose->Picture(), 515);
    Move(*table().img_buyvip, {2, 2});
    EXPECT_EQ(table().img_buyvip->Picture(), 424);
    Move(*table().img_vipshow, {150, 40});
    EXPECT_EQ(table().img_buyvip->Picture(), 423);
    EXPECT_EQ(table().img_vipclose->Picture(), 514);
    Click(*table().img_vipclose);
    EXPECT_FALSE(table().img_vipshow->Visible() || table().img_buyvip->Visible() || table().img_vipclose->Visible());
}

// Open, the panel stays over the table: a tile laid onto it afterwards, and
// brought to the front as a discard is, lies under its buttons.
TEST_F(MemberPanel, StaysOverTheTilesLaidWhileItIsOpen) {
    Level(0, 2);
    Click(*table().img_vip[0]);
    ASSERT_TRUE(PanelShown());
    for (Image* button : {table().img_buyvip.get(), table().img_vipclose.get()}) {
        Image& tile = table().TileImage(40);
        tile.Move(button->Left() - 5, button->Top() - 5, button->Width() + 10, button->Height() + 10);
        tile.SetVisible(true);
        // ZOrder(0) brings the tile to the front, as a discard is brought. The buttons must still
        // be uncovered after that.
        tile.ZOrder(0);
        EXPECT_TRUE(Uncovered(*button)) << button->Name();
    }
}

TEST_F(MemberPanel, BothBuyButtonsOpenTheSameSignedLinkOfTheOwnAccount) {
    // The trailing slash of this address does not double the one before chongzhi in the link.
    SetSite("https://shop.example.org/");
    // The trailing space of the name is kept. It is encoded as %20 and signed as "alice key&1".
    client().table.custom[0].name = "alice ";
    Level(0, 1);
    Click(*table().img_vip[0]);
    Click(*table().img_buyvip);
    EXPECT_EQ(table().img_buyvip->Picture(), 424);
    ExchangeForm& form = OpenExchange();
    Press(form.img_buyvip);
    EXPECT_EQ(form.img_buyvip.Picture(), 422);
    Release(form.img_buyvip);
    // The form's buy button shows 422 while pressed and 421 once released.
    EXPECT_EQ(form.img_buyvip.Picture(), 421);
    const std::string link = ExpectedLink("alice%20", "key%261", "alice key&1");
    // The panel's button and the form's button each opened the same link once.
    EXPECT_EQ(t.shell.opened, (std::vector<std::string>{link, link}));
    const auto logged = t.Logged("open");
    ASSERT_EQ(logged.size(), 2u);
    for (const auto& line : logged) {
        // The logged line masks the key as z=* but keeps the signature.
        EXPECT_EQ(line.back().find("key"), std::string::npos) << "the login key is never logged";
        EXPECT_NE(line.back().find("z=*&m="), std::string::npos);
    }
}

TEST_F(MemberPanel, ABlankNameOrNoSiteOpensNothing) {
    SetSite(SITE);
    // A name of spaces counts as blank, so no link opens and the button keeps its picture.
    client().table.custom[0].name = "   ";
    Level(0, 2);
    Click(*table().img_vip[0]);
    Click(*table().img_buyvip);
    EXPECT_EQ(table().img_buyvip->Picture(), 423) << "no picture changes for a blank name";
    ExchangeForm& form = OpenExchange();
    Press(form.img_buyvip);
    EXPECT_EQ(form.img_buyvip.Picture(), 421);
    Release(form.img_buyvip);
    client().table.custom[0].name = "alice";
    // The buy button opens nothing in any of three cases: no address, no salt, or a non-http
    // address. The exchange button opens its page only in the second case.
    for (const auto& [address, salt] : {std::pair{"", SALT}, {SITE, ""}, {"ftp://shop.example.org", SALT}}) {
        SetSite(address, salt);
        Click(*table().img_buyvip);
        Press(form.exchange);
        Release(form.exchange);
    }
    // Only the unsigned exchange page opens without a salt.
    EXPECT_EQ(t.shell.opened, std::vector<std::string>{std::string(SITE) + "/duihuan"});
}

TEST_F(MemberPanel, TheExchangeWindowPagesThroughTheCatalogue) {
    ExchangeForm& form = OpenExchange();
    EXPECT_TRUE(form.Visible());
    // The catalogue spans three pages of eight slots.
    EXPECT_EQ(Caption(form.page), "1/3");
    EXPECT_EQ(Caption(*form.title1[2]), "手机话费-10元");
    EXPECT_EQ(Caption(*form.title2[2]), "翡翠200个\r\n1张手机充值卡10元\r\n");
    EXPECT_EQ(Caption(*form.title2[1]), "翡翠20000个\r\n");
    // The first page's slot pictures run 888 to 895.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(form.exchangelist[k]->Picture(), 887 + k);
    EXPECT_EQ(form.imglist[6]->Left(), 155);
    EXPECT_EQ(form.imglist[6]->Top(), 225);
    EXPECT_EQ(form.exchangelist[6]->Width(), 84);

    // pageDown on the first page stays there, and pageUp moves forward.
    Click(form.pageDown);
    EXPECT_EQ(form.m_page, 1);
    Click(form.pageUp);
    EXPECT_EQ(Caption(form.page), "2/3");
    EXPECT_EQ(Caption(*form.title1[1]), "手机话费-20元");
    Click(form.pageUp);
    EXPECT_EQ(Caption(form.page), "3/3");
    EXPECT_EQ(Caption(*form.title1[4]), "朗科高速优盘");
    EXPECT_EQ(form.exchangelist[4]->Picture(), 907);
    // The last page fills four slots. Slots 5 to 8 get no caption and picture -1, but their frames
    // stay visible.
    for (int k = 5; k <= 8; ++k) {
        EXPECT_EQ(Caption(*form.title1[k]), "");
        EXPECT_EQ(form.exchangelist[k]->Picture(), -1);
        EXPECT_TRUE(form.imglist[k]->Visible());
    }
    // pageUp on the last page stays at 3. The pageDown after it goes back to 2, the page kept for
    // the next opening.
    Click(form.pageUp);
    EXPECT_EQ(form.m_page, 3);
    Click(form.pageDown);

    Click(form.Label_close);
    EXPECT_FALSE(form.Visible());
    client().mainForm.Move(40, 30, client().mainForm.Width(), client().mainForm.Height());
    OpenExchange();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(Caption(form.page), "2/3") << "the page shown last stays";
    // The window is 524 px wide and reopens centred on the moved table. With a table 1024 wide
    // this gives 40 + 250 = 290.
    EXPECT_NEAR(form.Left(), 40 + (client().mainForm.Width() - 524) / 2, 1);
    // The table's button toggles the window, so a second press hides it.
    OpenExchange();
    EXPECT_FALSE(form.Visible());
}

// Every caption shows whole: each of its lines fits its width and height,
// its centre stays on the frame, and two captions of a row stay apart.
TEST_F(MemberPanel, TheExchangeWindowShowsEveryPrizeNameWhole) {
    ExchangeForm& form = OpenExchange();
    // pageUp advances one page per pass.
    for (int page = 1; page <= form.m_page_count; ++page) {
        for (const auto* titles : {&form.title1, &form.title2}) {
            double right_of_last = 0;
            for (int k = 1; k <= ExchangeForm::SLOTS; ++k) {
                const Label& caption = *(*titles)[k];
                if (caption.Caption().empty()) continue;
                const QFontMetrics metrics(caption.Widget()->font());
                const QStringList lines =
                    DisplayText(caption.Caption()).split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts);
                for (const QString& line : lines)
                    EXPECT_GE(caption.Width(), metrics.horizontalAdvance(line)) << line.toStdString();
                EXPECT_GE(caption.Height(), metrics.height() * lines.size()) << Caption(caption);
                // The caption's centre lies 50 px right of its slot picture's left edge.
                EXPECT_NEAR(caption.Left() + caption.Width() / 2, form.imglist[k]->Left() + 50, 1) << Caption(caption);
                // Slots run in rows of four, so slots 1 and 5 start a row. The captions after them
                // in a row must keep at least 4 px from the one before.
                if (k % 4 == 1) right_of_last = 0;
                EXPECT_GE(caption.Left(), right_of_last + (k % 4 == 1 ? 0 : 4)) << Caption(caption);
                right_of_last = caption.Left() + caption.Width();
                EXPECT_LE(right_of_last, form.Width());
            }
        }
        Click(form.pageUp);
    }
}

// The table owns the window, which keeps it in front of the table; it is not
// kept above other windows, so the table's windows opened or clicked after it
// (the boards 战绩 and 历史, the settings 设置) come in front of it.
TEST_F(MemberPanel, TheExchangeWindowStandsInFrontOfTheTableOnly) {
    ExchangeForm& form = OpenExchange();
    QWidget* table = client().mainForm.Widget();
    // The score board, the history board and the settings window.
    const std::array<Form*, 3> later_windows{&client().settlement.Score(), &client().settlement.Hero(),
                                             &client().media.VosSet()};
    for (Form* later : later_windows) {
        EXPECT_EQ(later->Widget()->parentWidget(), table);
        EXPECT_EQ(later->Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), false);
    }
    EXPECT_EQ(form.Widget()->parentWidget(), table);
    EXPECT_FALSE(form.Topmost());
    EXPECT_FALSE(form.Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MemberPanel, TheExchangeButtonOpensTheSitePageWhateverTheName) {
    SetSite(SITE);
    client().table.custom[0].name = "";
    ExchangeForm& form = OpenExchange();
    // The right button works as well. The picture is 831 while pressed and 830 once released.
    Press(form.exchange, Qt::RightButton);
    EXPECT_EQ(form.exchange.Picture(), 831);
    Release(form.exchange, Qt::RightButton);
    EXPECT_EQ(form.exchange.Picture(), 830);
    // The unsigned page opens even with an empty name.
    EXPECT_EQ(t.shell.opened, std::vector<std::string>{std::string(SITE) + "/duihuan"});
    Move(*table().ImgJadeExch, {2, 2});
    EXPECT_EQ(table().ImgJadeExch->Picture(), 561);
}

TEST_F(MemberPanel, TheExchangeWindowDragsByItsBackgroundOnly) {
    ExchangeForm& form = OpenExchange();
    const double left = form.Left(), top = form.Top();
    // A drag starting on a catalogue picture leaves the window where it is.
    QTest::mousePress(form.exchangelist[1]->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(form.exchangelist[1]->Widget(), QPoint(30, 30));
    QTest::mouseRelease(form.exchangelist[1]->Widget(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(form.Left(), left);
    QTest::mousePress(form.Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    // The move is built by hand so that it carries the left button as held.
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 22), form.Widget()->mapToGlobal(QPointF(35, 22)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Widget(), &move);
    QTest::mouseRelease(form.Widget(), Qt::LeftButton, {}, QPoint(35, 22));
    // The window moves by the pointer's travel, 35 − 10 = 25 across and 22 − 10 = 12 down.
    EXPECT_EQ(form.Left(), left + 25);
    EXPECT_EQ(form.Top(), top + 12);
}

}  // namespace
