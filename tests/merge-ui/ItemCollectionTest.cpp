/*
 * Follows the collection album from its stored states to the screen: the tab and row it opens at,
 * what a claim pays, when it scrolls on, and the reminder dot. Tests mark levels in the shared
 * MergeItemCollection before they open the alert, then tap claimable entries and read back which
 * chain stands at the top. Table rows follow the order in which MergeConfig lists a category's
 * chains, so an index into chainsOf is also a row number.
 */
#include "app/user/UserData.h"
#include "engine/scene/View.h"
#include "liveops/Reward.h"
#include "merge-ui/info/MergeItemCategoryNode.h"
#include "merge-ui/info/MergeItemCollectionAlert.h"
#include "merge-ui/info/MergeItemCollectionCell.h"
#include "merge/MergeConfig.h"
#include "merge/MergeItemCollection.h"
#include "support/UiTest.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

class ItemCollectionTest : public UiTest {
protected:
    static MergeItemCollection* album() { return MergeItemCollection::sharedInstance(); }
    static std::vector<ItemID> chainsOf(ItemCategoryID category) {
        return MergeConfig::shareInstance()->getCollectionItemIDsByType(category);
    }

    /// The entries waiting to be claimed, on screen.
    static std::vector<MergeItemCollectionMenuItem*> claimable() {
        std::vector<MergeItemCollectionMenuItem*> entries;
        for (auto* entry : player::findAll<MergeItemCollectionMenuItem>()) {
            if (entry->getCollectionStatus() == CollectionStatus::Discovered) entries.push_back(entry);
        }
        return entries;
    }

    /// The chain of the row at the top of the table.
    static ItemID chainAtTop(MergeItemCollectionAlert* alert) {
        VTTableLayer* table = alert->getTable(alert->getCurrentCategory());
        const float tableTop = table->toWorld({0, table->height()}).y;
        int top = -1;
        float nearest = 1e9f;
        for (const auto& [row, cell] : table->getVisibleCells()) {
            // The row whose top edge lies closest to the table's top edge wins, whether above or
            // below it, so a row that rests slightly off still counts as the top one.
            const float gap = std::abs(cell->toWorld({0, cell->height()}).y - tableTop);
            if (gap < nearest) std::tie(top, nearest) = std::pair(row, gap);
        }
        // With no cell visible, top stays -1 and the result is 0 instead of a read before the
        // start of the list.
        return top >= 0 ? chainsOf(alert->getCurrentCategory())[top] : 0;
    }

    int claimedCoins_ = 0;
};

TEST_F(ItemCollectionTest, ARowIsAsHighAsItsRowsOfFour) {
    // Eight entries fill two rows of four; the ninth begins a third, which adds 318: 860 + 318 =
    // 1178.
    EXPECT_EQ(MergeItemCollectionCell::heightFor(8), 860);
    EXPECT_EQ(MergeItemCollectionCell::heightFor(9), 1178);
}

TEST_F(ItemCollectionTest, ItOpensWhereTheFirstRewardWaits) {
    // Nothing waits to be claimed yet, so this is the tab the album falls back on.
    open(MergeItemCollectionAlert::create());
    EXPECT_EQ(player::find<MergeItemCollectionAlert>()->getCurrentCategory(), ItemCategoryID::Producers);
    showBareScreen();

    const std::vector<ItemID> goods = chainsOf(ItemCategoryID::Goods);
    // Set before the alert is created, because the tab and the row are settled as it opens.
    album()->setItemCollection(goods[5], 2, CollectionStatus::Discovered);
    auto* alert = open(MergeItemCollectionAlert::create());
    EXPECT_EQ(alert->getCurrentCategory(), ItemCategoryID::Goods);
    EXPECT_EQ(chainAtTop(alert), goods[5]);
    EXPECT_EQ(claimable().size(), 1u);
}

TEST_F(ItemCollectionTest, AClaimPaysFiveCoinsOnceAndThenMovesToTheNearestChainWithMore) {
    const std::vector<ItemID> goods = chainsOf(ItemCategoryID::Goods);
    // Chain 2 gets two rewards, chains 1 and 3 one each. The album opens at chain 1, the claim
    // there leads to chain 2, and the reward left in chain 2 then keeps the album from going on to
    // chain 3.
    album()->setItemCollection(goods[2], 1, CollectionStatus::Discovered);
    album()->setItemCollection(goods[2], 2, CollectionStatus::Discovered);
    album()->setItemCollection(goods[1], 1, CollectionStatus::Discovered);
    album()->setItemCollection(goods[3], 1, CollectionStatus::Discovered);
    auto* alert = open(MergeItemCollectionAlert::create());
    // Adds up what the alert reports, to be held against the change in the user's own balance.
    alert->collectRewardCallback = [this](Vec2, Reward* reward) { claimedCoins_ += reward->getCount(); };
    ASSERT_EQ(chainAtTop(alert), goods[1]);
    // The checks measure from this balance, so they do not depend on what a new user starts with.
    const int coins = user()->getCoinCount();

    // The chain at the top has only the one; claiming it moves on to the next row, which is nearer than the one above.
    MergeItemCollectionMenuItem* entry = claimable().front();
    player::tap(*entry);
    EXPECT_EQ(user()->getCoinCount(), coins + kMergeItemCollectionCoins);
    EXPECT_EQ(claimedCoins_, kMergeItemCollectionCoins);
    EXPECT_EQ(entry->getCollectionStatus(), CollectionStatus::Claimed);
    player::tap(*entry);
    EXPECT_EQ(user()->getCoinCount(), coins + kMergeItemCollectionCoins) << "a claimed entry pays no more";
    // At 0.7 seconds the old row must still be on top; by 0.7 + 1.5 = 2.2 seconds the move must be
    // over.
    player::wait(0.7);
    EXPECT_EQ(chainAtTop(alert), goods[1]) << "the album waits a moment";
    player::wait(1.5);
    EXPECT_EQ(chainAtTop(alert), goods[2]);

    // A chain that still has one left stays where it is.
    player::tap(*claimable().front());
    player::wait(2);
    EXPECT_EQ(chainAtTop(alert), goods[2]);
    EXPECT_EQ(user()->getCoinCount(), coins + 2 * kMergeItemCollectionCoins);
}

TEST_F(ItemCollectionTest, DraggingTheTableCancelsTheMove) {
    const std::vector<ItemID> goods = chainsOf(ItemCategoryID::Goods);
    album()->setItemCollection(goods[0], 1, CollectionStatus::Discovered);
    // The only other reward, so this is the row the album would move to after the claim in row 0.
    album()->setItemCollection(goods[6], 1, CollectionStatus::Discovered);
    auto* alert = open(MergeItemCollectionAlert::create());
    player::tap(*claimable().front());
    const Vec2 middle = View::center();
    // The drag follows the claim directly, while the move is still pending. The two seconds after
    // it give a move that was not cancelled time to show.
    player::drag(middle, middle + units(0, 30), 0.3, 0.1);
    player::wait(2);
    EXPECT_NE(chainAtTop(alert), goods[6]);
}

TEST_F(ItemCollectionTest, TheTabsDotFollowsItsRewards) {
    const std::vector<ItemID> tools = chainsOf(ItemCategoryID::Tools);
    // A single reward both picks the Tools tab and lights its dot, so claiming it must put the dot
    // out, and without a wait.
    album()->setItemCollection(tools[0], 1, CollectionStatus::Discovered);
    auto* alert = open(MergeItemCollectionAlert::create());
    ASSERT_EQ(alert->getCurrentCategory(), ItemCategoryID::Tools);
    EXPECT_NE(player::find("ReminderNode"), nullptr);
    player::tap(*claimable().front());
    EXPECT_EQ(player::find("ReminderNode"), nullptr);
}

TEST_F(ItemCollectionTest, Looks) {
    const std::vector<ItemID> goods = chainsOf(ItemCategoryID::Goods);
    // The first chain gets claimed, discovered and seen levels side by side, so one picture holds
    // them all.
    for (ItemLevel level = 1; level <= 4; ++level)
        album()->setItemCollection(goods[0], level, CollectionStatus::Claimed);
    album()->setItemCollection(goods[0], 5, CollectionStatus::Discovered);
    album()->setItemCollection(goods[0], 6, CollectionStatus::Seen);
    album()->setItemCollection(goods[1], 1, CollectionStatus::Discovered);
    // A new screen shape reloads the album from its file, so states left unsaved would be missing
    // from the pictures.
    DataManager::saveUserData();
    shootAtEveryShape("item-collection", [this] { open(MergeItemCollectionAlert::create()); });
}

}  // namespace
}  // namespace plumvale
