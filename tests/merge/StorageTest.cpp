/*
 * Pins down how the merge game's state is written and what survives a restart, a damaged file or a
 * failed write. The tests change the board, inventory, reward pile or album through their data
 * objects, then either compare the encoded text or restart and read the values back. The short
 * keys and separators in the expected texts are the save format itself, so a change to them also
 * changes how existing saves are read.
 */
#include <functional>

#include "core/archive/VTDecodeReport.h"
#include "engine/system/Files.h"
#include "merge/MergeItemCollection.h"
#include "merge/MergeTest.h"

namespace plumvale {
namespace {

using MergeStorage = MergeTest;

std::string mergeFile() {
    return FileConfig::getDataFilePath(FileConfig::kDataFileName_Merge);
}

TEST_F(MergeStorage, TheGameOpensForGoodAfterLevelTen) {
    reachLevel(10);
    EXPECT_FALSE(merge()->isActive());
    // The key marks the game as still closed. Once the game has opened it is no longer written, so
    // a save without it means open.
    EXPECT_TRUE(encoded(merge())->decodeBoolForKey("a"));
    reachLevel(11);
    EXPECT_TRUE(merge()->isActive());
    restart();
    EXPECT_FALSE(encoded(merge())->containsKey("a"));
    EXPECT_FALSE(merge()->isCoderNeed());
}

TEST_F(MergeStorage, ARowIsSavedAsTextAndComesBackFromTheBackup) {
    put("12|4", 2, 0);
    // A fresh item of this kind has one use, so two more are saved as the 3 in "7_3". The row's
    // text keeps a place for each of its seven columns, empty or not, and rows without items are
    // left out.
    put("2001|1", 2, 3)->increaseUses(2);
    const VTDictionary* rows = encoded(page())->decodeDictionaryForKey("2");
    EXPECT_EQ(rows->count(), 1);
    EXPECT_EQ(rows->tryToGetText("2"), "12|4,,,2001|1|7_3,,,");

    DataManager::saveUserData();
    ASSERT_TRUE(Files::write(mergeFile(), "damaged"));
    relaunch();
    EXPECT_EQ(page()->getItemCount(kFruit, 4), 1);
    EXPECT_EQ(page()->getItemData(2, 3)->getLimitedUses(), 3);
}

// A producer's level, an item in flight or a tool is a few whole numbers in a text of a list; anything else in that
// text is not of the game's writing, and damages the board's file, so that its backup serves.
TEST_F(MergeStorage, AListInATextThatHoldsWhatTheGameNeverWritesIsDamage) {
    // These readers downcast without a check, so a row of the table must pair each with the type
    // that its own make creates.
    const auto producers = [](const VTCoding& page) {
        return static_cast<int>(static_cast<const MergeTilePageData&>(page).getProduceItemLevels().size());
    };
    const auto flying = [](const VTCoding& temp) {
        return static_cast<const MergeTempInventoryData&>(temp).getItemCount();
    };
    const auto tools = [](const VTCoding& inventory) {
        return static_cast<const MergeInventoryData&>(inventory).getToolCount(item_id::kFirstTool);
    };
    // Damage is reported, yet good entries beside it are still read: in "12_1_2,12_1" the first
    // gives two items of level 1, and the second, which lacks its count, gives none.
    const struct {
        const char* json;
        std::function<VTCoding*()> make;
        std::function<int(const VTCoding&)> read;
        int readsAs;
    } cases[] = {
        {R"({"4": "x"})", [] { return make<MergeTilePageData>(); }, producers, 0},
        {R"({"4": "5"})", [] { return make<MergeTilePageData>(); }, producers, 0},
        {R"({"4": "501_3x"})", [] { return make<MergeTilePageData>(); }, producers, 0},
        {R"({"2": "x"})", [] { return make<MergeTempInventoryData>(); }, flying, 0},
        {R"({"2": "5"})", [] { return make<MergeTempInventoryData>(); }, flying, 0},
        {R"({"2": "12_1_2,12_1"})", [] { return make<MergeTempInventoryData>(); }, flying, 2},
        {R"({"3": "x"})", [] { return make<MergeInventoryData>(); }, tools, 0},
        {R"({"3": "101_2_1"})", [] { return make<MergeInventoryData>(); }, tools, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        const Retained<VTCoding> record = row.make();
        const Retained<VTDecodeReport> report = VTDecodeReport::create();
        record->initWithCoder(VTCoder::getDecodeObject(dictionary(row.json), report));
        EXPECT_FALSE(report->damage().empty());
        EXPECT_EQ(row.read(*record), row.readsAs);
    }
}

TEST_F(MergeStorage, AChangeOutlastsAFailedWrite) {
    merge()->getCashData()->reward(40, false);
    {
        // The file can be written again when this scope ends, before the restart. The failed save
        // must leave the change pending, or the 40 would be lost.
        const UnwritableFile fullDisk(mergeFile());
        EXPECT_FALSE(merge()->save());
    }
    restart();
    EXPECT_EQ(merge()->getCashData()->getNumReal(), 40);
}

TEST_F(MergeStorage, SavedItemsBesideTheBoardAreDropped) {
    // Only the first cell of row 0 lies on the board: the second item of that row is in an eighth
    // column, and rows 9 and -1 do not exist. Key "3" names tile 0 as the box being unlocked, but
    // a plain item stands there.
    VTCoder saved(dictionary(R"({"2": {"0": "12|1,,,,,,,12|1", "9": "12|1", "-1": "12|1"}, "3": 0})"));
    MergeTilePageData loaded;
    loaded.initWithCoder(&saved);
    EXPECT_EQ(loaded.getItemDatas().size(), 1u);
    EXPECT_EQ(loaded.getItemCount(kFruit, 1), 1);
    EXPECT_FALSE(loaded.checkUnlockingBoxItem()) << "tile 0 holds no box";
}

TEST_F(MergeStorage, TheFirstBoardCountsOnlyWhatIsFreeAndFillsTheAlbum) {
    config()->parseTilePageCfg(dictionary(R"({"rows": [
        {"Row": 1, "1": "501_3", "2": "501_4_1", "3": "12_1", "4": "12_3", "5": "15_1_2", "6": "7"},
        {"Row": 10, "1": "12_1"}]})")
                                   ->get<VTArray>("rows"));
    // The table counts rows and columns from 1, the board from 0. Columns 1 to 5 give the five
    // items; "7" has no level and leaves (0, 5) empty, and row 10 is beyond the board. The tree of
    // level 4 has a third number, so it is not free and the producer's level stays 3.
    EXPECT_EQ(page()->getItemDatas().size(), 5u);
    EXPECT_EQ(page()->getProduceItemLevel(kTree), 3);
    EXPECT_TRUE(page()->getEmptyTilePos()->isEqual(0, 5));
    EXPECT_EQ(page()->getGuideInventoryItem(), page()->getItemData(0, 3));

    const MergeItemCollection* album = MergeItemCollection::sharedInstance();
    EXPECT_EQ(album->getItemCollection(kFruit, 3), CollectionStatus::Discovered);
    EXPECT_EQ(album->getItemCollection(kTree, 4), CollectionStatus::Seen);
    EXPECT_EQ(album->getItemCollection(kEggs, 1), CollectionStatus::Unseen);

    put("12|2|5_", 1, 0);
    // Level 1 is worth 1 and level 3 is worth 4. The bubble of level 2 adds nothing here, though
    // removeItems() below takes it along as the third item.
    EXPECT_EQ(page()->getItemValue(kFruit), 1 + 4) << "a bubble is worth nothing";
    EXPECT_EQ(page()->getBubbleItemCount(), 1);
    EXPECT_EQ(page()->removeItems(kFruit).size(), 3u);
    EXPECT_EQ(page()->getItemValue(kFruit), 0);
    EXPECT_EQ(page()->getBubbleItemCount(), 0);
}

TEST_F(MergeStorage, AFullInventoryStillTakesWholeTools) {
    MergeInventoryData* inventory = merge()->getInventoryData();
    for (int slot = 0; slot < 6; ++slot) ASSERT_TRUE(inventory->pushItem(item("12|1")));
    EXPECT_FALSE(inventory->pushItem(item("102|4")));
    // At level 5 the tool is whole and is counted apart from the slots, so the full inventory
    // still takes it; at level 4 it would need a slot.
    EXPECT_TRUE(inventory->pushItem(item("102|5")));
    EXPECT_EQ(inventory->getNewSlotUnlockCoins(), 500);
    inventory->unlockNewSlot();
    EXPECT_TRUE(inventory->pushItem(item("2001|1|7_2")));

    restart();
    inventory = merge()->getInventoryData();
    EXPECT_EQ(inventory->getNewSlotUnlockCoins(), 1000);
    EXPECT_EQ(inventory->getToolCount(102), 1);
    inventory->useTools(102, 5);
    EXPECT_EQ(inventory->getToolCount(102), 0);

    inventory->reloadItemDatasCache();
    // Popping leaves a gap instead of moving later items up: the item with two uses went into the
    // seventh slot and is still found at index 6.
    inventory->popItem(inventory->getItemDataCache(2), 2);
    EXPECT_EQ(inventory->getItemCount(kFruit, 1), 5);
    EXPECT_EQ(inventory->getItemDataCache(2), nullptr);
    EXPECT_EQ(inventory->getItemDataCache(6)->getLimitedUses(), 2) << "the others keep their slots";
}

TEST_F(MergeStorage, OneFinishedProducerMovesIntoItsPlaceWhenThatOpens) {
    reachTownLevel(30);
    for (int copy = 0; copy < 2; ++copy) merge()->getInventoryData()->pushItem(item("501|9"));
    EXPECT_FALSE(merge()->getInventoryData()->checkProduceItem(kTree));

    reachTownLevel(31);
    // Of the two finished producers one moves into the place that level 31 opens. The inventory
    // then counts one, while the whole game still counts both.
    merge()->getInventoryData()->checkMainProduceItems();
    restart();
    EXPECT_TRUE(merge()->getInventoryData()->checkProduceItem(kTree));
    EXPECT_EQ(merge()->getInventoryData()->getItemCount(kTree, 9), 1);
    EXPECT_EQ(merge()->getItemCount(kTree, 9), 2);
}

TEST_F(MergeStorage, AFlyingRewardJoinsThePileOnceEvenIfTheGameIsKilled) {
    Reward* landed = Reward::create(RewardType::MergeItem, 1, kFruit, 2);
    user()->addReward(landed, true);
    user()->addReward(Reward::create(RewardType::MergeItem, 2, item_id::kRainbow, 1), true);
    MergeTempInventoryData* pile = merge()->getTempInventoryData();
    // Landing twice must add the fruit only once. The rainbow items never land, so the restart has
    // to bring them into the pile, and the second restart must not bring them again.
    pile->clearTempReward(landed);
    pile->clearTempReward(landed);
    pile->insertItem(kEggs, 1, 1);

    restart();
    restart();
    EXPECT_EQ(encoded(merge()->getTempInventoryData())->decodeTextForKey("1"), "15|1,12|2,2001|1,2001|1");
}

TEST_F(MergeStorage, TheAlbumPaysOnceForEachDiscovery) {
    using enum CollectionStatus;
    MergeItemCollection* album = MergeItemCollection::sharedInstance();
    EXPECT_TRUE(album->checkItemCollection(kFruit, 1, Discovered));
    EXPECT_FALSE(album->checkItemCollection(kFruit, 1, Discovered));
    EXPECT_FALSE(album->checkItemCollection(kTree, 3, Claimed)) << "the producer has only been seen";
    album->checkItemCollection(kFruit, 2, Discovered);
    album->checkItemCollection(kUntyped, 1, Discovered);
    EXPECT_TRUE(album->checkItemCollection(kFruit, 1, Claimed));
    // Each entry is item, level and status, where 2 is seen, 3 discovered and 4 claimed.
    EXPECT_EQ(encoded(album)->decodeTextForKey("1"), "12|1|4#12|2|3#40|1|3#501|3|2");

    restart();
    album = MergeItemCollection::sharedInstance();
    // Two entries are discovered and unpaid, but the untyped one does not count.
    EXPECT_EQ(album->getUnclaimedRewardCount(), 1);
    EXPECT_TRUE(album->checkUnclaimedReward(ItemCategoryID::Goods));
    EXPECT_FALSE(album->checkItemCollection(kFruit, 1, Claimed));
    EXPECT_TRUE(album->checkItemCollection(kFruit, 2, Claimed));
    EXPECT_FALSE(album->checkUnclaimedReward(ItemCategoryID::Goods));
}

}  // namespace
}  // namespace plumvale
