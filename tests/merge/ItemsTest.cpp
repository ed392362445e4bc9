/*
 * Checks how merge items are priced, stored and merged, and how producers, boxes and bubbles run
 * on the clock. Items are built from their stored text and often judged by the text they write
 * back, so one string can set up a lock, a stock or a timer. produceNewItem picks a drop and
 * didProduce takes it from the stock, so a test that calls just the first can go on drawing. Time
 * moves by skip, by restart or by shifting the wall clock.
 */
#include "engine/system/Clock.h"
#include "merge/MergeTest.h"

namespace plumvale {
namespace {

using MergeItems = MergeTest;

TEST_F(MergeItems, TheConfigurationLinksPricesAndSortsChains) {
    // The configuration lists chain 15 before chain 12, so this order comes from sorting by id.
    EXPECT_EQ(config()->getCollectionItemIDsByType(ItemCategoryID::Goods), (std::vector{kFruit, kEggs}));
    EXPECT_EQ(config()->getCollectionItemIDsByType(ItemCategoryID::None), std::vector{kUntyped});
    EXPECT_EQ(config()->getItemProduceByItemCfg(kFruit)->getItemLevel(), 3);
    EXPECT_EQ(config()->getItemProduceByItemCfg(kEggs)->getItemLevel(), 4) << "level 3 lists eggs without weight";
    EXPECT_EQ(config()->getItemProduceByItemCfg(kTree), nullptr);

    EXPECT_EQ(config()->getItemBubbleCoins(kFruit, 1), 80);
    // The rarity's prices stop at StoreLv5 with 500; level 6 gets 1000 instead of the last price
    // known.
    EXPECT_EQ(config()->getItemStoreCoins(kFruit, 6), 1000) << "a level without a price";
    for (const auto& [level, rate] : std::map<int, int>{{2, 0}, {3, 10}, {5, 20}, {8, 30}}) {
        EXPECT_EQ(config()->getItemBubbleRate(kFruit, level), rate) << level;
    }
    // A span once begun is paid in full: 1200 seconds cost 250 and one second more costs 300.
    // Longer waits are cheaper by the hour: the second hour adds 500, the next two 600 together,
    // and the twenty after those 3000.
    const std::map<int, int> coinsForSeconds{{-5, 0},     {1, 50},      {1200, 250},   {1201, 300},
                                             {3600, 650}, {7200, 1150}, {14400, 1750}, {86400, 4750}};
    for (const auto& [seconds, coins] : coinsForSeconds) {
        EXPECT_EQ(MergeConfig::getItemAccelerateCoins(seconds), coins) << seconds;
    }
}

TEST_F(MergeItems, KeepTheirStoredText) {
    for (const char* text : {"12|4", "12|4|6_2", "2001|1|7_3", "2003|1|8_12-3#15-2", "30|1|4_1=2#3=0#4=1", "12|4|5_",
                             "12|4|5_#1=1798286400.500000", "501|3|3_1=2#2=1798286400.000000#3=1",
                             "201|1|4_1=5#b=", "201|1|4_1=5#a=102#b=101-104"}) {
        EXPECT_EQ(item(text)->getDataString(), text);
    }
    // A piece without its level is cut away while the rest of the section stays. An empty stock on
    // level 2 of item 20 is filled to its Capacity of 5, as that level has no recharge and could
    // not make anything again.
    const std::map<std::string, std::string> repaired{
        {"2003|1|8_12-3#15", "2003|1|8_12-3"},
        {"20|2|3_1=0", "20|2|3_1=5"},
    };
    for (const auto& [text, expected] : repaired) EXPECT_EQ(item(text)->getDataString(), expected);
    // What the game does not have: the item, a level of it, a lock, a count of uses, a choice, a stock beyond what
    // the producer or the box holds, or what is no tool in a box of tools; and what it never writes: a section
    // without its data or of no key that it knows, or a state of a field that the producer, the box or the bubble
    // lacks, which would read as a lock or a stock dropped.
    for (const char* text : {"",
                             "abc",
                             "12",
                             "999|9",
                             "12|9",
                             "12|4|6_3",
                             "12|4|6_-1",
                             "2001|1|7_0",
                             "2003|1|8_12-3#99-1",
                             "30|1|4_1=5",
                             "30|1|4_1=-1",
                             "501|3|3_1=9",
                             "501|3|3_1=2#3=-1",
                             "201|1|4_1=5#b=101-7",
                             "201|1|4_1=5#a=12",
                             "12|4|6",
                             "12|4|9_5",
                             "12|4|6_2|9_5",
                             "501|3|3_9=2#2=1798286400.000000",
                             "30|1|4_1=2#9=0",
                             "12|4|5_#9=1798286400.500000"})
        EXPECT_EQ(item(text), nullptr) << text;
}

TEST_F(MergeItems, MergeOnlyWithAFreeOrLockedTwinBelowTheTop) {
    // Each pair is asked both ways round, so the answer must not depend on which item is moved. A
    // box merges while untouched, but not with 1 or 0 of its 2 items left.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"12|4", "12|4", true},        {"12|4", "12|4|6_1", true}, {"12|4", "12|4|6_2", false},
        {"12|4", "12|3", false},       {"12|1", "15|1", false},    {"12|8", "12|8", false},
        {"12|4", "12|4|5_", false},    {"30|1", "30|1", true},     {"30|1", "30|1|4_1=1#4=1", false},
        {"30|1", "30|1|4_1=0", false},
    };
    for (const auto& [first, second, merges] : cases) {
        EXPECT_EQ(item(first)->canMerge(item(second)), merges) << first << " and " << second;
        EXPECT_EQ(item(second)->canMerge(item(first)), merges) << second << " and " << first;
    }

    // One item is left in this tree and three in its twin, yet the merged tree holds 9, the
    // Capacity of level 4, not the sum.
    MergeItemData* tree = item("501|3|3_1=1");
    tree->mergeData(item("501|3"));
    EXPECT_EQ(tree->getCapacity(), 9) << "it starts full at its new level";
    tree->rollback(4);
    EXPECT_EQ(tree->getItemLevel(), 4);
    tree->rollback(3);
    tree->didSplit();
    // The text ends after the level because the configuration gives level 1 of this chain no
    // producer.
    EXPECT_EQ(tree->getDataString(), "501|1");
}

TEST_F(MergeItems, AProducerRechargesWhollyFromItsFirstItem) {
    MergeItemData* tree = item("501|3");
    // The three items are made at 0, 100 and 200 seconds, and the loop ends at 300. The 600
    // seconds count from the first, so 300 remain, which is half.
    for (int made = 0; made < 3; ++made) {
        ASSERT_EQ(tree->produceNewItem(page()), (ItemDrop{kFruit, 1, 1}));
        tree->didProduce();
        skip(100);
    }
    // Reading the tree back from its text shows that the start of the recharge is stored with it.
    tree = item(tree->getDataString());
    EXPECT_FALSE(tree->produceNewItem(page()));
    EXPECT_EQ(tree->getRemainSeconds(), 300);
    EXPECT_FLOAT_EQ(tree->getRemainPercentage(), 50);

    Clock::shiftWall(-kSecondsPerHour);
    EXPECT_EQ(tree->getRemainSeconds(), 600) << "a clock set back starts the wait again, and no more";
    skip(600);
    EXPECT_EQ(tree->getCapacity(), 3);
    EXPECT_FALSE(tree->isCharging());
}

TEST_F(MergeItems, DropsFollowTheirWeights) {
    MergeItemData* tree = item("501|4");
    int eggs = 0;
    // Eggs have weight 1 of 4, so 500 of 2000 draws are expected. The margin of 60 is about three
    // standard deviations.
    for (int draw = 0; draw < 2000; ++draw) eggs += tree->produceNewItem(page()).itemID == kEggs;
    EXPECT_NEAR(eggs, 500, 60);
}

TEST_F(MergeItems, AMultiTapProducerCountsAgainForEachItem) {
    // The text starts the rock at three taps of the four it needs. After the item is made and the
    // recharge skipped, the stock is back at 1 and the taps are gone from the text.
    MergeProduceData* rock = item("20|1|3_1=1#3=3")->getProduceData();
    EXPECT_FALSE(rock->canProduce());
    rock->addTaps();
    EXPECT_TRUE(rock->canProduce());
    rock->didProduce();
    rock->accelerate();
    EXPECT_EQ(rock->getDataString(), "1=1");
}

TEST_F(MergeItems, ABoxOpensOnceItsTimerHasRunEvenWhileTheGameIsClosed) {
    MergeItemData* crate = put("30|1", 8, 6);
    skip(kSecondsPerDay);
    EXPECT_FALSE(crate->canProduce()) << "the timer does not start by itself";
    page()->setUnlockingBoxItem(crate);
    crate->getBoxData()->unlock();
    EXPECT_FALSE(crate->canStoreToInventory());
    EXPECT_EQ(encoded(page())->decodeIntForKey("3"), 118);

    // Relaunching replaces the data, so the crate is fetched again, and both ways of finding it
    // must give the same object.
    restart(3599);
    crate = page()->getUnlockingBoxItem();
    ASSERT_EQ(crate, page()->getItemData(8, 6));
    // Unlocking a box that is already opening must not start its hour again: 3600 less 3599 leaves
    // 1 second.
    crate->getBoxData()->unlock();
    EXPECT_EQ(crate->getRemainSeconds(), 1);
    skip(1);
    EXPECT_FALSE(page()->checkUnlockingBoxItem());
    EXPECT_EQ(crate->produceNewItem(page()), (ItemDrop{kFruit, 2, 0}));
}

TEST_F(MergeItems, AToolsBoxFinishesTheToolThatIsClosestAndThenMovesOn) {
    put("101|2", 0, 0);
    put("102|4", 0, 1);
    merge()->getInventoryData()->pushItem(item("102|3"));

    MergeItemData* box = item("201|1");
    // Tool 102 has levels 4 and 3. One more level 3 makes a second 4, and the two 4s make the top
    // level 5. Tool 101 has just a level 2, so it is further off.
    EXPECT_EQ(box->produceNewItem(page()), (ItemDrop{102, 3, 0})) << "the likely level 4 would overshoot";
    EXPECT_EQ(box->getDataString(), "201|1|4_1=5#3=0#a=102#b=101-103-104");
    EXPECT_NE(box->produceNewItem(page()).itemID, 102);
}

TEST_F(MergeItems, ABubbleLastsAMinuteAndNeedsARarity) {
    MergeItemData* fruit = item("12|4");
    fruit->setBubble(true);
    skip(59);
    // The copy is read from text after 59 seconds and has 1 left, so the end of the bubble is
    // stored as a time. Past the end the rest stays at 0 and does not go negative.
    EXPECT_EQ(item(fruit->getDataString())->getRemainSeconds(), 1);
    skip(2);
    EXPECT_EQ(fruit->getRemainSeconds(), 0);

    MergeItemData* tree = item("501|3");
    // The tree's type has no Rarity, so this call leaves it a plain item without reporting
    // anything.
    tree->setBubble(true);
    EXPECT_FALSE(tree->isItemBubble());
}

}  // namespace
}  // namespace plumvale
