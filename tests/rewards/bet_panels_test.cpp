// The betting strip and its panels: the reset's places and first state, the
// rules panel, the pointer-over pictures and Esc.
#include "shop_table.h"

namespace {

using BetPanels = ShopTable;

// The strip and its panels cost more to make than the rest of the start-up
// before the connect: the start-up's reset makes none of them; they are made
// and reset as the table window is first shown, once the connect started.
TEST(BetPanelsAtStartUp, AreMadeAsTheTableWindowIsFirstShown) {
    TestClient t(HallLine(1));
    Rewards& rewards = t.client->rewards;
    // The start-up alone leaves the strip's and the buy panel's pictures unmade.
    rewards.StartUp();
    EXPECT_FALSE(rewards.betStrip.Pic_prize);
    EXPECT_FALSE(rewards.buyPanel.Pic_buy);
    ASSERT_FALSE(Load(t));
    const BetStrip& strip = rewards.betStrip;
    const BuyPanel& buy = rewards.buyPanel;
    // After the load all four panels exist, so the pointers below may be dereferenced.
    ASSERT_TRUE(strip.Pic_prize && buy.Pic_buy && strip.Pic_chipinfo && rewards.prizeRanking.Pic_prizesort);
    EXPECT_EQ(strip.Pic_prize->Left(), 104);
    EXPECT_EQ(strip.Pic_prize->Top(), 654);
    // Seen from the main form, the strip shows and the buy panel stays hidden.
    EXPECT_TRUE(strip.Pic_prize->Widget()->isVisibleTo(t.client->mainForm.Widget()));
    EXPECT_FALSE(buy.Pic_buy->Widget()->isVisibleTo(t.client->mainForm.Widget()));
    EXPECT_EQ(strip.Img_chip_bt->Picture(), 652);
}

TEST_F(BetPanels, ResetPlacesTheStripAndPanelsAtBothScales) {
    // Both scale factors get the same value before each reset, and each reset must give that
    // scale's places.
    for (double scale : {1.0, kSmall}) {
        client().session.g_scale_x = client().session.g_scale_y = static_cast<float>(scale);
        rewards().InitSmokeBetPanel();
        const char* screen = scale < 1 ? "small" : "full";
        // The strip, the buy panel and some buttons keep fixed sizes. The chip-info, the ranking
        // and the lottery places scale with the factor.
        ExpectBox(*strip().Pic_prize, {104, 654, 528, 33}, screen);
        ExpectBox(*buy().Pic_buy, {408, 376, 276, 232}, screen);
        ExpectBox(*strip().Pic_chipinfo, {300 * scale, 170 * scale, 440 * scale, 370 * scale}, screen);
        ExpectBox(*strip().lb_chipinfo, {16 * scale, 80 * scale, 417 * scale, 265 * scale}, screen);
        ExpectBox(*rewards().lottery.APNG_prize, {200 * scale, 280 * scale, 603, 115}, screen);
        ExpectBox(*rewards().prizeRanking.Pic_prizesort, {150 * scale, 200 * scale, 720 * scale, 297 * scale}, screen);
        ExpectBox(*rewards().prizeRanking.bt_prizesort, {930 * scale, 622 * scale, 97, 33}, screen);
        // The button's top of 50 / 15.0 is the same at both scales.
        ExpectBox(*strip().Img_chip_bt, {312, 50 / 15.0, 47, 25}, screen);
        ExpectBox(*buy().img_chzhi[2], {160, 2200 / 15.0, 78, 49}, screen);
        // The eleven prize digits stand 40 apart from 340 times the scale: digit 3 is at 460 on
        // the full screen.
        for (int i = 0; i < 11; ++i)
            EXPECT_DOUBLE_EQ(rewards().lottery.APNG_prizenum[i]->Left(), (200 + 140 + 40 * i) * scale) << screen << i;
    }
    // These are the small-screen numbers themselves. 234.375 / 300 gives a scale of 0.78125, and
    // 170, 440 and 370 scale by the same factor.
    ExpectBox(*strip().Pic_chipinfo, {234.375, 132.8125, 343.75, 289.0625}, "small");
}

TEST_F(BetPanels, ResetPutsEveryControlBackToItsFirstState) {
    // Every field is moved off its first state before the reset, so the checks below see the
    // reset's effect on each of them.
    Own(5);
    strip().Txt_chip->SetText("3");
    strip().Img_chip_bt->SetEnabled(false);
    strip().Img_chip_bt->Tag = "2";
    strip().Pic_chipinfo->SetVisible(true);
    strip().Lb_mysmoke->SetCaption("5");
    // The first digit's address is kept to show that the reset does not remake the digits.
    APNG* first_digit = rewards().lottery.APNG_prizenum[0].get();
    client().shop.g_bet_cap = 99;
    rewards().betStrip.g_bet_fixed = -1;
    rewards().prizeRanking.g_prize_rank_list[1].id = 7;
    rewards().prizeRanking.g_prize_rank_list[1].item_ids = {3};
    rewards().prizeRanking.g_prize_rank_first_query = 0;
    rewards().InitSmokeBetPanel();
    EXPECT_EQ(strip().Txt_chip->Text(), "");
    EXPECT_EQ(buy().Txt_buy_num->Text(), "1");
    EXPECT_EQ(Caption(*strip().Lb_mysmoke), "");
    EXPECT_TRUE(strip().Img_chip_bt->Enabled());
    EXPECT_EQ(strip().Img_chip_bt->Picture(), 652);
    EXPECT_EQ(strip().Img_chip_bt->Tag, "0");
    EXPECT_FALSE(strip().Pic_chipinfo->Visible());
    EXPECT_FALSE(buy().Pic_buy->Visible());
    EXPECT_TRUE(strip().Pic_prize->Visible());
    EXPECT_TRUE(rewards().prizeRanking.bt_prizesort->Visible());
    EXPECT_EQ(rewards().prizeRanking.bt_prizesort->Picture(), 581);
    EXPECT_EQ(client().shop.g_bet_cap, 0);
    // A fixed bet of -1 is cleared to false.
    EXPECT_FALSE(rewards().betStrip.g_bet_fixed);
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_list[1].id, 0);
    EXPECT_TRUE(rewards().prizeRanking.g_prize_rank_list[1].item_ids.empty());
    EXPECT_TRUE(rewards().prizeRanking.g_prize_rank_first_query);
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_row_h, 20);
    EXPECT_EQ(rewards().lottery.APNG_prizenum[0].get(), first_digit) << "the digits are made once";
}

TEST_F(BetPanels, ResetWithoutCigarettesLeavesNothingBetAndTheBuyPanelOpen) {
    // With a price of 200 and none owned, the reset sets the bet to "0" and opens the buy panel. A
    // second reset keeps "0".
    SetCigarettePrice(200);
    Own(5);
    strip().Txt_chip->SetText("3");
    Own(0);
    rewards().InitSmokeBetPanel();
    EXPECT_EQ(strip().Txt_chip->Text(), "0");
    EXPECT_TRUE(buy().Pic_buy->Visible());
    rewards().InitSmokeBetPanel();
    EXPECT_EQ(strip().Txt_chip->Text(), "0");
}

TEST_F(BetPanels, RulesPanelOpensByTheIconAndOverTheJackpotFigure) {
    Click(*strip().Img_yan);
    EXPECT_TRUE(strip().Pic_chipinfo->Visible());
    const std::string rules = Caption(*strip().lb_chipinfo);
    // Four line breaks make five lines of rules. The first line is compared up to its '\r'.
    EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 4);
    EXPECT_EQ(rules.substr(0, rules.find('\r')), "1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；");
    EXPECT_TRUE(rules.ends_with("北方网通300金币。"));
    Click(*strip().Img_yan);
    EXPECT_FALSE(strip().Pic_chipinfo->Visible());
    // The pointer over the jackpot figure opens the rules, and over its background closes them.
    Move(*strip().jc_num, {2, 2});
    EXPECT_TRUE(strip().Pic_chipinfo->Visible());
    Move(*strip().jc_numbj, {2, 2});
    EXPECT_FALSE(strip().Pic_chipinfo->Visible());
}

TEST_F(BetPanels, PointerOverPicturesAndTheirReturn) {
    // Each picture under the pointer switches to the next picture number: 652 to 653, 648 to 649,
    // 579 to 580.
    Move(*strip().Img_chip_bt, {2, 2});
    Move(*strip().Img_add_bt, {2, 2});
    Move(*strip().Img_yan, {2, 2});
    EXPECT_EQ(strip().Img_chip_bt->Picture(), 653);
    EXPECT_EQ(strip().Img_add_bt->Picture(), 649);
    EXPECT_EQ(strip().Img_yan->Picture(), 580);
    // A point of the strip away from the buttons puts all three back.
    Move(*strip().Pic_prize, {450, 30});
    EXPECT_EQ(strip().Img_chip_bt->Picture(), 652);
    EXPECT_EQ(strip().Img_add_bt->Picture(), 648);
    EXPECT_EQ(strip().Img_yan->Picture(), 579);
    Move(*strip().Img_yan, {2, 2});
    // Moving on to another label also puts the icon back.
    Move(*strip().Label1, {2, 2});
    EXPECT_EQ(strip().Img_yan->Picture(), 579);

    // Pressed for the hand, the bet button keeps its picture.
    strip().Img_chip_bt->SetEnabled(false);
    // The disabled state, tag "2" and picture 654 together stand for the pressed button.
    strip().Img_chip_bt->Tag = "2";
    strip().Img_chip_bt->SetPicture(654, {});
    Move(*strip().Img_chip_bt, {2, 2});
    Move(*strip().Pic_prize, {450, 30});
    EXPECT_EQ(strip().Img_chip_bt->Picture(), 654);

    Move(*buy().Img_buy_buy_bt, {2, 2});
    // The buy button's picture switches from 656 to 657 and back in the same way.
    EXPECT_EQ(buy().Img_buy_buy_bt->Picture(), 657);
    Move(*buy().Pic_buy, {5, 5});
    EXPECT_EQ(buy().Img_buy_buy_bt->Picture(), 656);
}

TEST_F(BetPanels, EscHidesTheOpenPanel) {
    Type(*strip().Pic_chipinfo, Qt::Key_Escape);
    EXPECT_FALSE(strip().Pic_chipinfo->Visible());
    rewards().buyPanel.ShowBuyPanel();
    Click(*buy().Pic_buy);
    // Keys other than Esc leave the buy panel open.
    Type(*buy().Pic_buy, Qt::Key_A);
    EXPECT_TRUE(buy().Pic_buy->Visible());
    Type(*buy().Pic_buy, Qt::Key_Escape);
    EXPECT_FALSE(buy().Pic_buy->Visible());
    Click(*strip().Img_yan);
    Click(*strip().Pic_chipinfo);
    Type(*strip().Pic_chipinfo, Qt::Key_Escape);
    EXPECT_FALSE(strip().Pic_chipinfo->Visible());
}

// Esc at the table hides the shop's panel in front, the one shown last; the
// table's clicks hide the chip-info and prize-list panels together.
TEST_F(BetPanels, TableEscapeClosesTheShopPanelInFront) {
    strip().Pic_chipinfo->SetVisible(true);
    rewards().buyPanel.ShowBuyPanel();
    // The panel shown last is in front. Hiding it leaves the chip-info open, and a second hide
    // leaves no panel in front.
    EXPECT_EQ(rewards().FrontShopPanel(), buy().Pic_buy.get());
    rewards().HideFrontShopPanel();
    EXPECT_FALSE(buy().Pic_buy->Visible());
    EXPECT_TRUE(strip().Pic_chipinfo->Visible());
    rewards().HideFrontShopPanel();
    EXPECT_EQ(rewards().FrontShopPanel(), nullptr);
    rewards().prizeRanking.Pic_prizesort->SetVisible(true);
    strip().Pic_chipinfo->SetVisible(true);
    rewards().buyPanel.ShowBuyPanel();
    // Only the chip-info and prize-list panels close; the buy panel stays.
    rewards().HideChipPanels();
    EXPECT_FALSE(rewards().prizeRanking.Pic_prizesort->Visible());
    EXPECT_FALSE(strip().Pic_chipinfo->Visible());
    EXPECT_TRUE(buy().Pic_buy->Visible());
}

// A panel opened over the open match list stands in front of it and takes
// the player's click: the buy panel by 买 and by a bet that reaches the
// cigarettes owned, the rules panel by the pointer over the jackpot figure.
TEST_F(BetPanels, APanelOpenedOverTheMatchListTakesTheClick) {
    SetCigarettePrice(200);
    // With no cigarettes owned, the bet box click reaches the cigarettes owned and opens the buy
    // panel.
    Own(0);
    Matches& m = client().matches;
    m.list_fetch.PrepareForList();
    m.buttons.ShowMatchButtons();
    // Each case holds a trace name, the action that opens a panel, and the control that must end
    // up uncovered.
    struct Case {
        const char* opener;
        std::function<void()> open;
        const Control& target;
    };
    const Case cases[] = {
        {"买", [&] { Click(*strip().Img_buy_bt); }, *buy().Img_buy_buy_bt},
        {"the bet box", [&] { Click(*strip().Img_add_bt); }, *buy().Img_buy_buy_bt},
        {"the jackpot figure", [&] { Move(*strip().jc_num, {2, 2}); }, *strip().lb_chipinfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        // Each case opens the match list first. Both panels and the detail panels are hidden
        // afterwards, so every case starts from the same screen.
        Press(*m.buttons.ImgShowMatch, {3, 3});
        ASSERT_TRUE(m.listPanel.Pic_matchDetail->Visible());
        c.open();
        EXPECT_TRUE(Uncovered(c.target));
        for (PictureBox* panel : {buy().Pic_buy.get(), strip().Pic_chipinfo.get()}) panel->SetVisible(false);
        m.HideDetailPanels();
    }
}

}  // namespace
