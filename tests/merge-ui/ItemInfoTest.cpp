/*
 * Checks the item info alert: the layout of a chain, buying a level from the shelf, and a
 * producer's info with its new-item badge. Album and shelf are prepared before the alert opens:
 * discover marks levels as seen, and stock plants an order that makes the store offer a level.
 * Results are read from the screen by the frame names of visible nodes, through count and
 * tilesOfChain. Purchases are also followed through the coins, the waiting items, the shelf and
 * the order's card.
 */
#include <algorithm>

#include "app/user/UserData.h"
#include "core/events/EventNames.h"
#include "host/player/FitCheck.h"
#include "merge-ui/info/MergeItemInfoAlert.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "support/UiTest.h"
#include "ui/layout/Units.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

class ItemInfoTest : public UiTest {
protected:
    static constexpr ItemID kCherries = 1046;  ///< Eight levels, made by the fruit stand.
    static constexpr ItemID kFruitStand = 518;
    static constexpr ItemID kApples = 1001;

    static MergeData* merge() { return DataManager::currentMergeData(); }
    static MergeItemCollection* album() { return MergeItemCollection::sharedInstance(); }

    // Spends the whole balance before adding, so the result is exact whatever the user had: from
    // 120 coins, setCoins(50) goes to 0 and then to 50.
    static void setCoins(int coins) {
        user()->costCoins(user()->getCoinCount(), TACoinConsume::None, false);
        user()->addCoins(coins, TACoinBonus::None, true);
    }

    // Both ends are included: 1 to 6 marks six levels. They are set as claimed, so no reward is
    // left waiting on them.
    static void discover(ItemID id, ItemLevel from, ItemLevel to) {
        for (ItemLevel level = from; level <= to; ++level)
            album()->setItemCollection(id, level, CollectionStatus::Claimed);
    }

    /// Puts the item on the shelf, which stocks what the open orders ask for.
    static inline MergeOrderData* order_ = nullptr;

    // The order of steps matters: the town level unlocks the shelf, the order asks for the item,
    // and only then does the refresh find something to stock. The order stays in order_ for a test
    // that shows its card. Callers check the returned entry for null before they use it.
    static MergeStoreItem* stock(ItemID id, ItemLevel level) {
        reachTownLevel(MergeConstant::kStoreItemUnlockLevel);
        MergeOrderData* order = MergeOrderData::create(kMergeRandomOrderID + 1, OrderDifficulty::Easy);
        order->addOrderItems(MergeOrderItem::create(id, level));
        merge()->getOrderManager()->addRandomOrder(order);
        order_ = order;
        merge()->getStoreData()->refreshItems(true);
        return merge()->getStoreData()->getStoreItem(id, level);
    }

    /// The centres of the chain's tiles on screen, in reading order.
    static std::vector<Vec2> tilesOfChain() {
        std::vector<Vec2> tiles;
        for (Node* node : player::visibleNodes()) {
            const std::string frame = node->caption();
            // The first frame lies behind levels that show their picture, the other behind levels
            // never seen; the chain is both together.
            if (frame == "MergeItemInfoAlert/MergeItemBg_1.png" || frame == "MergeItemInfoAlert/MergeItemBg_3.png") {
                tiles.push_back(node->toWorld(node->center()));
            }
        }
        // Height grows upwards, so the higher tile comes first. Tiles within 1 of each other in
        // height count as one row and go by x: (100, 500) comes before (300, 500.4). This orders
        // the tiles properly only because rows lie much further apart than 1.
        std::ranges::sort(tiles,
                          [](Vec2 a, Vec2 b) { return a.y > b.y + 1 || (std::abs(a.y - b.y) <= 1 && a.x < b.x); });
        return tiles;
    }

    // Matches the whole frame name among visible nodes only, so a hidden picture counts as absent.
    static int count(std::string_view frame) {
        return static_cast<int>(std::ranges::count_if(player::visibleNodes(),
                                                      [frame](const Node* node) { return node->caption() == frame; }));
    }
};

TEST_F(ItemInfoTest, AChainStandsInRowsOfFourWithItsLevelMarked) {
    // Six of the chain's eight levels are seen, which gives the 6 and 2 tiles counted below.
    discover(kCherries, 1, 6);
    discover(kFruitStand, 1, 1);
    open(MergeItemInfoAlert::create(kCherries, 3, false));
    EXPECT_EQ(count("MergeItemInfoAlert/MergeItemBg_1.png"), 6);
    EXPECT_EQ(count("MergeItemInfoAlert/MergeItemBg_3.png"), 2) << "the levels never seen";
    const std::vector<Vec2> tiles = tilesOfChain();
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_NEAR(tiles[4].x, tiles[0].x, 1) << "the fifth begins the second row";
    EXPECT_NEAR(tiles[3].y, tiles[0].y, 1);
    // Compared in layout units, with a tolerance of 2, instead of in the window's own measure.
    EXPECT_NEAR(inUnits(tiles[0].y - tiles[4].y), 330, 2);
    EXPECT_EQ(count("MergeItemInfoAlert/selected.png"), 1);
    EXPECT_EQ(count("MergeItemInfoAlert/icon_arrow.png"), 7) << "all but the top level point on";
    EXPECT_EQ(count("MergeItem/1046/7.png"), 0) << "a level never seen shows no picture";
    EXPECT_EQ(count("MergeItem/1046/6.png"), 1);
    EXPECT_NE(player::find(mergeText("ItemInfoAlert.Level", 3)), nullptr);
    EXPECT_NE(player::find(mergeText("ItemInfoAlert.ProducedBy")), nullptr);
    EXPECT_EQ(player::find(mergeText("ItemInfoAlert.Produces")), nullptr) << "cherries make nothing";
}

TEST_F(ItemInfoTest, BuyingFromTheChainPutsTheItemWithTheWaitingOnes) {
    MergeStoreItem* entry = stock(kApples, 3);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->getCapacity(), 1) << "the shelf holds one of each";
    const int price = entry->getStoreCoins();
    // Exactly the price, so the purchase must succeed and leave nothing.
    setCoins(price);
    // Created after stock has refreshed the shelf, so it counts only what the purchase posts.
    EventCounter shelfChanged(kCustomEvent_UpdateStoreItems);
    // Both sheets are held before the card is made and until the test ends, as the card is shown
    // here without the game scene around it.
    ScopedSheet orderSheet{"MergeLayer/MergeGameLayer/MergeGameLayer"};
    ScopedSheet commonSheet{"MergeLayer/MergeCommon/MergeCommon"};
    MergeOrderPanel* card = show(MergeOrderPanel::create(order_, merge()->getTilePageData()));
    card->updateOrderStatus();
    // The badge must be there first, or finding it gone after the purchase would prove nothing.
    ASSERT_NE(player::find("MergeGameLayer/Order/sellIcon.png"), nullptr);
    // Opened at level 2 while the shelf holds level 3: the button belongs to the stocked level,
    // and level 3 is what the purchase must deliver.
    open(MergeItemInfoAlert::create(kApples, 2, true));
    ASSERT_EQ(count("MergeItemInfoAlert/button_buy.png"), 1) << "only what the shelf holds";

    tap("MergeItemInfoAlert/button_buy.png");
    EXPECT_EQ(user()->getCoinCount(), 0);
    MergeTempInventoryData* waiting = merge()->getTempInventoryData();
    ASSERT_NE(waiting->getLastItem(), nullptr);
    EXPECT_EQ(std::pair(waiting->getLastItem()->getItemID(), waiting->getLastItem()->getItemLevel()),
              std::pair(kApples, 3));
    EXPECT_NE(player::find<ClaimRewardsLayer>(), nullptr);
    // With a capacity of 1, a single sale empties the entry, which is also why the buy button
    // disappears.
    EXPECT_TRUE(entry->isSoldOut());
    EXPECT_EQ(shelfChanged.count, 1);
    EXPECT_EQ(player::find("MergeGameLayer/Order/sellIcon.png"), nullptr) << "the card dropped its sell badge";
    EXPECT_EQ(count("MergeItemInfoAlert/button_buy.png"), 0);
}

TEST_F(ItemInfoTest, TooFewCoinsOpenTheCoinStoreAndSpendNothing) {
    MergeStoreItem* entry = stock(kApples, 3);
    ASSERT_NE(entry, nullptr);
    // One coin short is the closest miss: a check that let the price through one coin too early
    // would fail here.
    setCoins(entry->getStoreCoins() - 1);
    open(MergeItemInfoAlert::create(kApples, 3, true));
    tap("MergeItemInfoAlert/button_buy.png");
    EXPECT_NE(player::find("CoinStoreAlert"), nullptr);
    EXPECT_EQ(user()->getCoinCount(), entry->getStoreCoins() - 1);
    EXPECT_FALSE(entry->isSoldOut());
    EXPECT_TRUE(merge()->getTempInventoryData()->isEmpty());
}

TEST_F(ItemInfoTest, OnlyTheOpenerOffersBuyingAndTheProducersInfoNeverDoes) {
    stock(kCherries, 2);
    ASSERT_TRUE(merge()->getStoreData()->isStoreItem(kCherries, 2));
    discover(kFruitStand, 1, 1);
    // The last argument is false, which withholds the buy button although level 2 is on the shelf.
    open(MergeItemInfoAlert::create(kCherries, 1, false));
    EXPECT_EQ(count("MergeItemInfoAlert/button_buy.png"), 0);
    EXPECT_EQ(count("MergeItem/1046/2.png"), 1) << "a level on the shelf shows, though never seen";

    // The help button leads from the cherries to the info of the stand that makes them, which must
    // not offer buying either.
    tap("MergeItemInfoAlert/button_help.png");
    EXPECT_NE(player::find(mergeText("ItemInfoAlert.Produces")), nullptr) << "the stand's own info";
    EXPECT_EQ(count("MergeItemInfoAlert/button_buy.png"), 0);
}

TEST_F(ItemInfoTest, ANewItemOfTheNextLevelExplainsItselfUntilTheNextTap) {
    discover(kFruitStand, 1, 5);
    // Opened at level 1, so the badge marks what level 2 adds to the stand's products.
    open(MergeItemInfoAlert::create(kFruitStand, 1, false));
    const std::string tip = mergeText("ItemInfoAlert.NewItem");
    ASSERT_NE(player::find(mergeText("ItemInfoAlert.NextProduces")), nullptr);
    const Node* badge = player::find("MergeItemInfoAlert/icon_new.png");
    ASSERT_NE(badge, nullptr);
    // The badge sits on the entry that takes the tap, so the entry is reached as its parent. The
    // same node is tapped twice, first to show the tip and then to close it.
    const Node* entry = badge->getParent();
    player::tap(*entry);
    player::wait(0.5);
    EXPECT_NE(player::find(tip), nullptr);
    player::tap(*entry);
    player::wait(0.5);
    EXPECT_EQ(player::find(tip), nullptr);
}

/// The word on the badge of a new item of the next level is set at a size that reads, on a pill that holds it, and so
/// is everything else that the producer's info shows.
TEST_F(ItemInfoTest, AProducersInfoWithItsNewItemsBadgeFitsInEveryLanguage) {
    discover(kFruitStand, 1, 5);
    inEveryLanguageAndWindow([this] {
        showBareScreen();
        open(MergeItemInfoAlert::create(kFruitStand, 1, false));
        // Without this check a missing badge would pass unnoticed, since there would be nothing to
        // misfit.
        ASSERT_NE(player::find("MergeItemInfoAlert/icon_new.png"), nullptr);
        for (const player::Misplacement& misfit : player::findMisfits()) ADD_FAILURE() << describe(misfit);
    });
}

TEST_F(ItemInfoTest, Looks) {
    discover(kFruitStand, 1, 3);
    discover(kCherries, 1, 5);
    // Levels 1 to 5 are seen and 6 is on the shelf, so only 7 and 8 of the eight are left as
    // unseen tiles.
    stock(kCherries, 6);
    // A new shape reloads the album from its file.
    DataManager::saveUserData();
    shootAtEveryShape("item-info", [this] { open(MergeItemInfoAlert::create(kCherries, 4, true)); });
    shootAtEveryShape("item-info-producer", [this] { open(MergeItemInfoAlert::create(kFruitStand, 2, false)); });
    shootAtEveryShape("item-info-tool", [this] { open(MergeItemInfoAlert::create(item_id::kRainbow, 1, false)); });
}

}  // namespace
}  // namespace plumvale
