// The props bag button on the table and the window's buttons: opening and
// closing, paging and the hover pictures.
#include "app/client.h"
#include "platform/mouse_events.h"
#include "props/goods_window.h"

GoodsBag::GoodsBag(Client& client) : client(client) {
    bank_events_ = std::make_unique<MouseEvents>(
        *client.table.Bank, [this](bool over) { if (over) Bank_MouseMove(); }, [this] { Bank_Click(); });
}

GoodsForm& GoodsBag::FrmGoods() {
    if (!frmGoods) frmGoods = std::make_unique<GoodsForm>(client, *this);
    return *frmGoods;
}

void GoodsBag::Bank_Click() {
    GoodsForm& form = FrmGoods();
    if (form.Visible()) return form.Hide();
    int16_t page = TaggedPage();
    ShowGoodsPage(page);
    form.Show();
    form.ZOrder(0);
}

void GoodsBag::Bank_MouseMove() {
    if (g_bank_hover) return;
    client.media.LoadResPicture(*client.table.Bank, GOODS_BANK_PICTURE + 1);
    g_bank_hover = true;
}

void GoodsBag::RestoreBankPicture() {
    if (!g_bank_hover) return;
    client.media.LoadResPicture(*client.table.Bank, GOODS_BANK_PICTURE);
    g_bank_hover = false;
}

// The window stays loaded and keeps its page.
void GoodsBag::ImgClose_Click() { FrmGoods().Hide(); }

namespace {

// A button whose Tag marks its hover picture: "1" shows `picture`, "0" its
// normal one; the picture loads only when the mark changes.
void MarkHover(Media& media, Image& button, bool hover, int picture) {
    const char* mark = hover ? "1" : "0";
    if (button.Tag == mark) return;
    button.Tag = mark;
    media.LoadResPicture(button, picture);
}

}  // namespace

void GoodsBag::ImgPage_MouseMove(int index) {
    MarkHover(client.media, *FrmGoods().ImgPage.at(index), true, GOODS_PAGE_PICTURE + 2 * index + 1);
}

void GoodsBag::ImgClose_MouseMove() { MarkHover(client.media, *FrmGoods().ImgClose, true, GOODS_CLOSE_PICTURE + 1); }

void GoodsBag::FrmGoods_MouseMove() {
    GoodsForm& form = FrmGoods();
    for (int i = 0; i < 2; ++i) MarkHover(client.media, *form.ImgPage[i], false, GOODS_PAGE_PICTURE + 2 * i);
    MarkHover(client.media, *form.ImgClose, false, GOODS_CLOSE_PICTURE);
}
