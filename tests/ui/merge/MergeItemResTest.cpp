/*
 * Walks the whole merge configuration, chain by chain, and checks that every item has a name and
 * that each picture it can ask for is in a loaded sheet. Each chain ends by unloading the item
 * sheets, so its pictures can't hide a gap in the next one.
 */
#include "engine/graphics/SheetCache.h"
#include "merge/MergeConfig.h"
#include "support/UiTest.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {
namespace {

using MergeItemArt = UiTest;

/// Every frame that the board can ask for to show this item.
std::vector<std::string> framesOf(const MergeItemCfg& item) {
    const ItemID id = item.getItemID();
    const ItemLevel level = item.getItemLevel();
    std::vector<std::string> frames{MergeItemRes::getItemSpriteFrameName(id, level)};
    // The picture before any tap is already in the list, so three taps needed add just taps 1 and
    // 2.
    for (int taps = 1; taps < tapsNeeded(item.getItemProduceType()); ++taps) {
        frames.push_back(MergeItemRes::getItemSpriteFrameName(id, level, taps));
    }
    for (const bool isClosed : {true, false}) {
        if (item.isItemBox()) frames.push_back(MergeItemRes::getBoxItemSpriteFrameName(id, level, isClosed));
    }
    return frames;
}

TEST_F(MergeItemArt, EveryItemHasANameAndItsPicturesInItsOwnSheet) {
    // With no chains the loops below would pass without checking anything.
    ASSERT_FALSE(MergeConfig::shareInstance()->getItemGroupCfgs().empty());
    for (const auto& [id, chain] : MergeConfig::shareInstance()->getItemGroupCfgs()) {
        EXPECT_FALSE(MergeItemRes::getItemName(id).starts_with("Item_")) << id;
        for (const auto& [level, item] : chain->getItemCfgs()) {
            EXPECT_FALSE(MergeItemRes::getItemName(id, level).starts_with("Item_")) << id << " " << level;
            for (const std::string& frame : framesOf(*item)) EXPECT_NE(SheetCache::find(frame), nullptr) << frame;
        }
        // A first-level picture that is still found after the unload lives in some other sheet.
        const std::string frame = MergeItemRes::getItemSpriteFrameName(id, 1);
        MergeItemRes::unloadItemResCache();
        EXPECT_EQ(SheetCache::find(frame), nullptr) << frame;
    }
}

}  // namespace
}  // namespace plumvale
