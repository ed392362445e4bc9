/*
 * Turns configuration rows into the objects that scripted and random orders are made from. A
 * scripted order parses its items first and derives its cash from them. For random orders, one
 * table gives a difficulty for an item and level, and the recipes of a class are drawn from by
 * their rates.
 */
#include "merge/config/MergeOrderCfg.h"

#include "level/config/CfgText.h"
#include "liveops/common/Fields.h"
#include "merge/config/ConfigRows.h"
#include "merge/config/DrawByRate.h"
#include "merge/config/MergeItemCfg.h"

namespace plumvale {

MergeOrderCfg::MergeOrderCfg(const VTDictionary* cfg)
    : orderID_(intAt(cfg, "ID")),
      roleID_(intAt(cfg, "RoleID")),
      preOrderIDs_(splitNumbers(textAt(cfg, "PreIDs"), "_")),
      productItemID_(intAt(cfg, "ProduceID")) {
    for (const std::string& text : splitText(textAt(cfg, "OrderItems"), '|')) {
        MergeOrderItem* item = MergeOrderItem::create(text);
        // An entry with ID or level 0 is left out, so it adds nothing to the cash worked out
        // below.
        if (item->getItemID() != 0 && item->getItemLevel() != 0) insertSorted(items_, item);
    }
    if (const std::string text = textAt(cfg, "ItemReward"); !text.empty()) {
        rewards_.push_back(MergeOrderReward::create(text));
    }
    // This must follow the loop, since the cash is the total over the items kept. An order can
    // thus carry an item reward, cash, both or neither.
    if (const int cash = totalCashReward(items_); cash > 0) rewards_.push_back(MergeOrderReward::create(cash));
}

MergeItemDifficulty::MergeItemDifficulty(const VTArray* rows) {
    for (const VTDictionary* row : dictionariesIn(rows)) {
        const ItemID id = intAt(row, "ItemID");
        if (id <= 0) continue;
        // The columns are named "Lv1", "Lv2" and so on up to the highest level. A difficulty of 0
        // or less leaves no entry in the map.
        for (ItemLevel level = 1; level <= MergeItemRarityCfg::kMaxLevel; ++level) {
            const int difficulty = intAt(row, "Lv" + std::to_string(level));
            if (difficulty > 0) setItemDifficulty(id, level, difficulty);
        }
    }
}

int MergeItemDifficulty::getItemDifficulty(ItemID id, ItemLevel level) const {
    return numberFor(values_, {id, level});
}

MergeOrderDifficultyOption::MergeOrderDifficultyOption(OrderDifficulty difficulty, const VTDictionary* cfg)
    : difficulty_(difficulty), option_(intAt(cfg, "Option")), rate_(intAt(cfg, "Rate")) {
    for (const int itemClass : splitNumbers(textAt(cfg, "ItemDifficulty"), "_")) {
        itemDifficulties_.push_back(static_cast<OrderDifficulty>(itemClass));
    }
    // Descending order: "1_3_2" becomes 3, 2, 1.
    std::ranges::sort(itemDifficulties_, std::greater());
}

MergeOrderDifficulty::MergeOrderDifficulty(OrderDifficulty difficulty, const VTArray* rows) : difficulty_(difficulty) {
    for (const VTDictionary* row : dictionariesIn(rows))
        options_.push_back(make<MergeOrderDifficultyOption>(difficulty, row));
}

MergeOrderDifficultyOption* MergeOrderDifficulty::getRandomOption() const {
    return drawByRate(options_);
}

}  // namespace plumvale
