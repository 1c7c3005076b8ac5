#pragma once
// The props bag: the items the player owns, split into the stacks that the
// props bag window FrmGoods shows, eight to a page, and the table's props bag
// button Bank that opens and closes the window.
#include "shop/shop_records.h"

#include <cstdint>
#include <memory>
#include <vector>

class Client;
class GoodsForm;
class QObject;

// One stack of the bag: a copy of the owned item's row whose count is the
// stack's, 1 to GOODS_STACK.
using GoodsEntry = OwnedItem;
constexpr int32_t GOODS_STACK = 999999;
// Pictures: the previous-page button (next page 2 on), each with its hover
// picture one after it; the close button; the table's Bank button.
constexpr int GOODS_PAGE_PICTURE = 640;
constexpr int GOODS_CLOSE_PICTURE = 550;
constexpr int GOODS_BANK_PICTURE = 450;

class GoodsBag {
public:
    explicit GoodsBag(Client& client);
    ~GoodsBag();

    // g_goods_list from the owned items: every row with an item-table entry
    // and a count above 0 becomes its full stacks, then the rest, in the
    // owned items' order.
    void splitGoodsInfo();
    // Fills the window with page `page` (0 or below: 1; past the last page:
    // the last) and keeps it in the window's Tag; `page` returns it. An empty
    // bag shows no items, page buttons or label, and keeps the Tag.
    void ShowGoodsPage(int16_t& page);
    // After a change of the owned items: the stacks made again and the page
    // in the window's Tag shown, whether the window is open or not.
    void RefreshGoods();
    // The window, loaded (hidden, Tag "1") at its first use.
    GoodsForm& FrmGoods();

    // Bank opens the window on its page, or closes it when open.
    void Bank_Click();
    void Bank_MouseMove();
    // The pointer on the bare table or the location strip: Bank's normal
    // picture back.
    void RestoreBankPicture();

    // The window's handlers; `index` 0 the previous page, 1 the next.
    void ImgPage_Click(int index);
    void ImgPage_MouseMove(int index);
    void ImgClose_Click();
    void ImgClose_MouseMove();
    void FrmGoods_MouseMove();

    // Stacks 1 to its upper bound; element 0 stays empty.
    std::vector<GoodsEntry> g_goods_list{1};
    std::unique_ptr<GoodsForm> frmGoods;
    // Bank shows its hover picture.
    bool g_bank_hover = false;

private:
    // The item-table row of a stack; null when the table has no such row.
    const MatchItem* GoodsItem(const GoodsEntry& entry) const;
    // The page the window's Tag holds.
    int16_t TaggedPage();

    Client& client;
    std::unique_ptr<QObject> bank_events_;
};
