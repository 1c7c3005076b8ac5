#pragma once
// The buy panel over the table: cigarettes bought with coins, and the two
// recharge pages. Outside a hand an order goes to the server at once; during
// a hand orders add up and the settlement sends the total. Only coins above
// the room base may be spent.
#include <QObject>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Client;
class Control;
class Image;
class Label;
class PictureBox;
class TextBox;

class BuyPanel {
public:
    explicit BuyPanel(Client& client);
    ~BuyPanel();

    // The panel and its controls, made once.
    void MakeControls(Control& table);
    void ConnectHandlers();
    // The panel placed and hidden, its buttons and texts in their first
    // state; emptying the count box runs its rule.
    void ResetBuyPanel();
    void ShowBuyPanel();
    // The count box back to 1 with its labels, as the buy prompt leaves it.
    void StartBuyCount();
    // The strip's buy button: the panel opened at 1, or closed.
    void ToggleBuyPanel();
    // The most cigarettes one order may hold, 1 to 1000.
    int64_t BuyLimit() const;

    // No cigarette purchase under way.
    void StopCigarettePurchase() { g_start_buy_flg = g_can_buy_flg = 0, g_buy_smoke_num = 0; }
    // No cigarette purchase under way; an order placed during the hand and
    // never sent is dropped, and said to be cancelled after the next login.
    void CancelPendingPurchase();
    // A login was accepted: the line of an order dropped with the last table
    // goes into the new table's message box, once.
    void ShowDroppedOrder();
    // No cigarette purchase may be placed until the next hand opens it.
    void ClosePurchaseWindow() { g_start_buy_flg = 0; }
    // A player sat down, a hand started or the next hand is agreed: a
    // purchase order now accumulates until the settlement sends it.
    void OpenPurchaseWindow() { g_start_buy_flg = -1; }
    // The hand settled: a purchase ordered during it goes out.
    void SendHandOrder();

    // img_chzhi by index 1 and 2 (element 0 unused).
    std::unique_ptr<PictureBox> Pic_buy;
    std::unique_ptr<Image> Img_buy_reduce_bt;
    std::unique_ptr<TextBox> Txt_buy_num;
    std::unique_ptr<Image> Img_buy_add_bt;
    std::unique_ptr<Image> Img_buy_close_bt;
    std::unique_ptr<Label> Lb_buy_all;
    std::unique_ptr<Label> Lb_buy_my;
    std::unique_ptr<Image> Img_buy_buy_bt;
    std::array<std::unique_ptr<Image>, 3> img_chzhi;

    int16_t g_start_buy_flg = 0;
    int16_t g_can_buy_flg = 0;
    int32_t g_buy_smoke_num = 0;

private:
    void PlaceBuyPanel();
    // The total and the money available.
    void RefreshBuyLabels();
    // Coins above the room base; below 0 when the coins are fewer.
    double SpareMoney() const;
    // The count box's whole number, the fraction dropped.
    int64_t BuyCount() const;
    // The count cut to 1 and to the limit, the pending total counted in
    // during a hand.
    void CutBuyCount(int64_t limit);
    void Txt_buy_num_Change();
    void Img_buy_add_bt_Click();
    void Img_buy_reduce_bt_Click();
    void Img_buy_buy_bt_Click();
    // Recharge image 1 (online bank) or 2 (Alipay).
    void img_chzhi_Click(int index);
    void Pic_buy_KeyDown(int16_t key);

    Client& client;
    // The count of the order dropped with the last table; 0 for none.
    int32_t dropped_order = 0;
    std::vector<std::unique_ptr<QObject>> events;
};
