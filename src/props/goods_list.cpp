// The props bag's stacks and the page of them the window shows.
#include "app/client.h"
#include "media/item_picture.h"
#include "platform/number_text.h"
#include "props/goods_window.h"

#include <algorithm>

namespace {

// Whole pages of eight, and a last page for the rest.
int PageCount(int stacks) { return (stacks + GOODS_PAGE_ITEMS - 1) / GOODS_PAGE_ITEMS; }

// A number read from a caption or a Tag, as a whole page number.
int16_t PageNumber(const std::string& text) { return *NearestWhole<int16_t>(LeadingNumber(text), OutOfRange::Clamp); }

}  // namespace

// Defaulted here, where goods_window.h makes GoodsForm a complete type, which destroying the
// unique_ptr member frmGoods needs.
GoodsBag::~GoodsBag() = default;

const MatchItem* GoodsBag::GoodsItem(const GoodsEntry& entry) const {
    return client.shop.ItemAtRow(entry.OwnIdx);
}

// Element 0 stays empty on both lists, so the owned items are read from index 1. A count of
// 2500000, for example, becomes the stacks 999999, 999999 and 500002: each pass takes the smaller
// of what is left and GOODS_STACK, then subtracts it.
void GoodsBag::splitGoodsInfo() {
    g_goods_list.assign(1, {});
    const std::vector<OwnedItem>& owned = client.shop.g_owned_items;
    for (size_t i = 1; i < owned.size(); ++i) {
        const OwnedItem& item = owned[i];
        if (!GoodsItem(item) || item.OwnCount <= 0) continue;
        GoodsEntry stack = item;
        for (int32_t left = item.OwnCount; left > 0; left -= stack.OwnCount) {
            stack.OwnCount = std::min(left, GOODS_STACK);
            g_goods_list.push_back(stack);
        }
    }
}

// Every place, the label and the buttons are cleared and hidden first, so a short last page keeps
// nothing from the page before.
void GoodsBag::ShowGoodsPage(int16_t& page) {
    GoodsForm& form = FrmGoods();
    for (auto& item : form.iPic1) {
        item->SetText({});
        item->SetToolTip({});
        item->SetVisible(false);
    }
    form.LblshowPage->SetCaption({});
    form.LblshowPage->SetVisible(false);
    for (auto& button : form.ImgPage) button->SetVisible(false);
    if (page <= 0) page = 1;
    const int stacks = static_cast<int>(g_goods_list.size()) - 1;
    if (stacks == 0) return;
    const int pages = PageCount(stacks);
    // With 17 stacks there are 3 pages: a request for page 5 becomes 3, its first stack is (3 - 1)
    // * 8 + 1 = 17, and only place 0 is filled.
    page = static_cast<int16_t>(std::min<int>(page, pages));
    form.Tag = std::to_string(page);
    const int first = (page - 1) * GOODS_PAGE_ITEMS + 1;
    for (int s = 0; s < GOODS_PAGE_ITEMS && first + s <= stacks; ++s) {
        const GoodsEntry& stack = g_goods_list[first + s];
        const MatchItem* item = GoodsItem(stack);
        if (!item) continue;
        iPic& place = *form.iPic1[s];
        place.SetBackPic(client.media.LoadResPictureObject(item->ItemIcon));
        place.SetText(std::to_string(stack.OwnCount));
        place.SetToolTip(item->ItemName);
    }
    form.LblshowPage->SetCaption(std::to_string(page) + "/" + std::to_string(pages));
    for (auto& button : form.ImgPage) button->SetVisible(true);
    form.LblshowPage->SetVisible(true);
    for (auto& item : form.iPic1) item->SetVisible(!item->text().empty());
}

int16_t GoodsBag::TaggedPage() { return PageNumber(FrmGoods().Tag); }

void GoodsBag::RefreshGoods() {
    splitGoodsInfo();
    int16_t page = TaggedPage();
    ShowGoodsPage(page);
}

// The label says where the window stands: "page/pages".
void GoodsBag::ImgPage_Click(int index) {
    // The page is read from the label rather than the Tag; a caption with no slash or with two
    // slashes, such as the empty caption of an empty bag, changes nothing.
    const std::string caption = FrmGoods().LblshowPage->Caption();
    const size_t slash = caption.find('/');
    if (slash == std::string::npos || caption.find('/', slash + 1) != std::string::npos) return;
    const int16_t current = PageNumber(caption.substr(0, slash));
    const int16_t total = PageNumber(caption.substr(slash + 1));
    int16_t page = current;
    // The previous button does nothing on page 1, and the next button does nothing on the last
    // page.
    if (index == 0 && current != 1)
        --page;
    else if (index == 1 && current < total)
        ++page;
    else
        return;
    ShowGoodsPage(page);
}
