/*
 * Fills the shop's item table and owned list from kProps, then refreshes the goods bag, clicks its
 * bank button and saves the bag window.
 */
#include "props_bag.h"

#include "../table/table_client.h"
#include "platform/gbk.h"
#include "props/goods_window.h"

namespace {

struct Prop {
    int32_t code;
    int16_t icon;
    const char* name;
    int32_t count;
};

// Icons as the list file names them by item code.
constexpr Prop kProps[] = {{3, 567, "香烟", 2000000}, {1, 568, "翡翠", 36},  {2, 569, "金币卡", 5},
                           {4, 576, "喇叭", 12},       {7, 570, "鲜花", 99},  {8, 571, "双倍积分卡", 2},
                           {9, 876, "话费卡", 1}};

}  // namespace

bool PropsBagShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Shop& m = tc.client().shop;
    // Index 0 of the owned list stays a default entry, and each prop is appended after it.
    m.g_owned_items.assign(1, {});
    for (const Prop& prop : kProps) {
        MatchItem item;
        item.ItemCode = prop.code;
        item.ItemName = gbk::FromUtf8(prop.name);
        item.ItemIcon = prop.icon;
        m.g_item_table.push_back(item);
        // Each owned record points at the item just appended: its index is the table size minus
        // one.
        m.g_item_count = static_cast<int16_t>(m.g_item_table.size() - 1);
        m.g_owned_items.push_back({prop.code, prop.count, m.g_item_count});
    }
    GoodsBag& bag = tc.client().props.goods;
    bag.RefreshGoods();
    bag.Bank_Click();
    return save(bag.FrmGoods().Widget(), path);
}
