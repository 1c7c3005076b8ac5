// The bet panels as a whole: the betting strip, the buy and rules panels and
// the prize ranking box with its button, made once, then placed and put back
// to their first state by every reset; Esc and the table's clicks close them.
#include "app/client.h"

Rewards::Rewards(Client& client)
    : client(client),
      betStrip(client, [this] { MakeBetControls(); }),
      buyPanel(client),
      prizeRanking(client),
      jackpot(client),
      memberPanel(client),
      exchangeWindow(client),
      jadeTasks(client, handEnd),
      lottery(client, handEnd) {}

// Made once, by the first reset or the first item bag, in the order that
// stacks them: the strip under the buy panel, the rules panel in front of it.
void Rewards::MakeBetControls() {
    if (betStrip.Made()) return;
    Control& table = client.mainForm.Pic1;
    betStrip.MakeStrip(table, jackpot);
    buyPanel.MakeControls(table);
    betStrip.MakeRulesPanel(table);
    prizeRanking.MakeControls(table);
    betStrip.ConnectHandlers();
    buyPanel.ConnectHandlers();
    memberPanel.ConnectMemberPanel();
    exchangeWindow.ConnectExchangeButton();
}

// The buy panel first: the strip's bet box, emptied, may open it again.
void Rewards::InitSmokeBetPanel() {
    MakeBetControls();
    buyPanel.ResetBuyPanel();
    jackpot.ResetJackpotDisplay();
    betStrip.ResetBetStrip();
    lottery.ResetLotteryDisplay();
    prizeRanking.ResetPrizeRanking();
}

// The buttons lying on the table itself, as the pointer moves over its surface.
void Rewards::RestoreTablePictures() { prizeRanking.RestoreButtonPicture(); }

Control* Rewards::FrontShopPanel() {
    return FrontmostShown({buyPanel.Pic_buy.get(), betStrip.Pic_chipinfo.get(), prizeRanking.Pic_prizesort.get()});
}

void Rewards::HideFrontShopPanel() {
    if (Control* panel = FrontShopPanel()) panel->SetVisible(false);
}

void Rewards::HideChipPanels() {
    for (PictureBox* panel : {betStrip.Pic_chipinfo.get(), prizeRanking.Pic_prizesort.get()})
        if (panel) panel->SetVisible(false);
}

void Rewards::CloseHandBets() {
    buyPanel.SendHandOrder();
    betStrip.ResetBetButton();
    betStrip.ApplyBetForComingHand();
}
