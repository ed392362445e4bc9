/*
 * Tests the editable level document: its defaults, the records it makes when it reads a file, and
 * the operations that keep related records in step. Many tests change one thing and then look at
 * what hangs on it, such as entrances after a generator is deleted or dice colours after an item
 * colour is removed. Levels come either from an ID, which gives an empty document without rows, or
 * from rows and JSON.
 */
#include <gtest/gtest.h>

#include "editor/Documents.h"

namespace plumvale {
namespace {

using enum ColorValue;
using Colors = std::vector<ColorValue>;

TEST(Document, ANewLevelIsNineByNineBelowARowOfEntrancesWithDefaultsAndNoGoals) {
    EditerLevelCfg* level = EditerLevelCfg::createWithLevelID(7);
    EXPECT_EQ(level->getLevelID(), 7);
    EXPECT_EQ(level->getMovesLimit(), 35);
    EXPECT_TRUE(level->isEmpty());
    EXPECT_FALSE(level->isLoadFromBundle());
    EXPECT_EQ(level->getItemColors(), (Colors{Red, Blue, Yellow, Green, Purple}));
    EXPECT_EQ(level->getStarScore(1), 10000);
    EXPECT_EQ(level->getStarScore(3), 30000);
    EXPECT_TRUE(level->getLevelGoalCfgs().empty());
    // The store sizes it; until then it has no rows.
    EXPECT_EQ(level->getTileMapHeight(), 0);
    // Setting the height fills in the board, with entrances in row 0 and plain tiles below.
    level->setTileMapHeight(kMaxTileHeight);
    int entrances = 0;
    int plain = 0;
    // 81 cells: 9 entrances and 72 others, each holding an ordinary item.
    for (TilePoint cell : rectanglePoints({0, 0}, 9, 9)) {
        const EditerTileDataCfg* tile = level->getEditerTileDataCfg(cell.getRow(), cell.getCol());
        ASSERT_TRUE(tile);
        (tile->getTileType() == TileType::Entrance ? entrances : plain) += 1;
        EXPECT_EQ(tile->getTileType() == TileType::Entrance, cell.getRow() == 0);
        EXPECT_EQ(level->getElementDataCfg(cell.getRow(), cell.getCol())->getElementType(), ElementType::Item);
    }
    EXPECT_EQ(entrances, 9);
    EXPECT_EQ(plain, 72);
}

// The casts fail if reading a file makes a base record in place of the editor's subclass, which
// the editor needs for its changes.
TEST(Document, ItsRecordsAreTheEditorsOwnSoThatEveryPartCanBeChanged) {
    EditerLevelCfg* level = documentFromRows(
        {". . .", ". . ."},
        R"({"7": "1,2", "6": {"14": 3}, "9": [{"SpawnID": 0}], "b": {"1,1": "2111"}, "a": ["0,0", "1,0"],
            "g": {"0,0": "2_1_2_2"}, "h": {"0,2": "1_2_3"}, "l": {"0,0": "0,0,12"}, "r": ["0#0#1#0,0|0,1"]})");
    EXPECT_TRUE(dynamic_cast<EditerLevelStarCfg*>(level->getLevelStarCfg()));
    EXPECT_TRUE(dynamic_cast<EditerLevelGoalCfg*>(level->getLevelGoalCfg(GoalType::Carpet)));
    EXPECT_EQ(level->getTileGeneratorCfgMap().size(), 1u);
    EXPECT_TRUE(level->getEditerTileDataCfg(1, 1));
    EXPECT_TRUE(dynamic_cast<EditerTileWallCfg*>(level->getTileWallCfg(TileDirection::Up, 1, 1)));
    EXPECT_TRUE(dynamic_cast<EditerAnimalPathDataCfg*>(level->getAnimalPathDataCfg()));
    // The blanket is entered at 0,0 but asked for at 1,1: a lookup answers for any cell covered.
    // The louvers and the coffer are also found through a cell other than their first.
    EXPECT_TRUE(dynamic_cast<EditerBlanketDataCfg*>(level->getBlanketDataCfg(1, 1)));
    EXPECT_TRUE(dynamic_cast<EditerLouversDataCfg*>(level->getLouversDataCfg(1, 2)));
    EXPECT_TRUE(dynamic_cast<EditerTarpDataCfg*>(level->getTarpDataCfg(0, 0)));
    EXPECT_TRUE(level->getEditerCofferDataCfg(0, 1));
    EXPECT_FALSE(level->isEmpty());
}

TEST(Document, GeneratorsTakeTheLowestFreeIdUpToTen) {
    EditerLevelCfg* level = EditerLevelCfg::createWithLevelID(1);
    EditerTileGeneratorCfg* first = level->createNewTileGeneratorCfg();
    EditerTileGeneratorCfg* second = level->createNewTileGeneratorCfg();
    EXPECT_EQ(first->getGeneratorID(), 0);
    // Generator 0 starts hidden and later ones visible.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->getGeneratorID(), 1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->getColorSpawnWeight(Purple), 10);

    // Has no effect, because 0 is where entrances go when their own generator is deleted.
    level->deleteTileGeneratorCfg(0);
    level->deleteTileGeneratorCfg(1);
    EXPECT_EQ(level->getTileGeneratorCfgMap().size(), 1u) << "generator 0 is never deleted";
    // The ID 1 just freed is given out again before 2.
    EXPECT_EQ(level->createNewTileGeneratorCfg()->getGeneratorID(), 1);

    second->setVisable(false);
    EditerTileGeneratorCfg* copy = level->copyTileGeneratorCfg(second);
    EXPECT_EQ(copy->getGeneratorID(), 2);
    // A copy takes over the visibility of its source but gets its own ID, the lowest free one.
    EXPECT_FALSE(copy->isVisible());
    // The loop ends because each call adds a generator. At the limit, both creating and copying
    // give null.
    while (std::ssize(level->getTileGeneratorCfgMap()) < EditerLevelCfg::kMaxTileGeneratorCount)
        level->createNewTileGeneratorCfg();
    EXPECT_FALSE(level->createNewTileGeneratorCfg());
    EXPECT_FALSE(level->copyTileGeneratorCfg(first));
    EXPECT_EQ(std::ssize(level->getTileGeneratorCfgMap()), EditerLevelCfg::kMaxTileGeneratorCount);
}

TEST(Document, DeletingAGeneratorSendsItsEntrancesToGeneratorZero) {
    // The last field of an entrance is its generator: 3 for the first and 2 for the second, which
    // must stay untouched.
    EditerLevelCfg* level = documentFromRows({". .", ". ."}, R"({"c": ["1||||3,1||||2", "3,3"]})");
    level->deleteTileGeneratorCfg(3);
    EXPECT_EQ(level->getTileDataCfgAt(0, 0)->getGeneratorID(), 0);
    EXPECT_EQ(level->getTileDataCfgAt(0, 1)->getGeneratorID(), 2);
}

TEST(Document, ColoursOfDiceAreAlwaysAmongTheItemColours) {
    EditerLevelCfg* level = EditerLevelCfg::createWithLevelID(1);
    EditerTileGeneratorCfg* generator = level->createNewTileGeneratorCfg();
    // Ignored, since Orange is not yet an item colour; the same call works once it has been added.
    level->addDiceColor(Orange);
    EXPECT_FALSE(level->containDiceColor(Orange));
    level->addInitItemColor(Orange);
    level->addInitItemColor(Orange);
    EXPECT_EQ(std::ranges::count(level->getItemColors(), Orange), 1);
    // A new item colour also gets the default weight of 10 in the generators that exist.
    EXPECT_EQ(generator->getColorSpawnWeight(Orange), 10);
    level->addDiceColor(Orange);
    level->addDiceColor(Orange);
    EXPECT_EQ(level->getDiceColors(), (Colors{Orange}));

    // Removal reaches further than the item colours: the dice colour and the generator's weight go
    // too, so nothing can still ask for Orange.
    level->removeInitItemColor(Orange);
    EXPECT_FALSE(level->isInitItemColor(Orange));
    EXPECT_FALSE(level->containDiceColor(Orange));
    EXPECT_FALSE(generator->getColorWeights().contains(Orange));
}

TEST(Document, TargetCellsAreListedOnce) {
    EditerLevelCfg* level = EditerLevelCfg::createWithLevelID(1);
    // Adding and deleting both return whether the list changed, so a repeated call gives false.
    EXPECT_TRUE(level->addPaintDefaultTargetPoint({2, 3}));
    EXPECT_FALSE(level->addPaintDefaultTargetPoint({2, 3}));
    EXPECT_FALSE(level->deletePaintDefaultTargetPoint({4, 4}));
    EXPECT_TRUE(level->deletePaintDefaultTargetPoint({2, 3}));
    EXPECT_TRUE(level->addUfoUnreachablePoint({1, 1}));
    EXPECT_FALSE(level->addUfoUnreachablePoint({1, 1}));
    EXPECT_TRUE(level->deleteUfoUnreachablePoint({1, 1}));
    EXPECT_FALSE(level->deleteUfoUnreachablePoint({1, 1}));
}

TEST(Document, ClearingKeepsTheSettingsGoalsAndColoursButNoGenerators) {
    EditerLevelCfg* level = documentFromRows({". . 111", ". . ."}, R"({"6": {"35": 1}, "8": "1,2,3,6"})");
    level->createNewTileGeneratorCfg();
    level->setMovesLimit(12);
    // Clearing drops the board's size as well, so width and height must be set again before cells
    // are read.
    level->clearAllData();
    EXPECT_EQ(level->getMovesLimit(), 12);
    EXPECT_TRUE(level->getLevelGoalCfg(GoalType::Crate));
    EXPECT_EQ(level->getItemColors(), (Colors{Red, Blue, Yellow, Orange}));
    EXPECT_TRUE(level->getTileGeneratorCfgMap().empty());
    level->setTileMapWidth(9);
    level->setTileMapHeight(9);
    // This cell held another element before. The new board starts with plain items, and entrances
    // that name generator 0 although none exists yet.
    EXPECT_EQ(level->getElementDataCfg(0, 2)->getElementType(), ElementType::Item);
    EXPECT_EQ(level->getTileDataCfgAt(0, 8)->getTileType(), TileType::Entrance);
    EXPECT_EQ(level->getTileDataCfgAt(0, 8)->getGeneratorID(), 0);
}

TEST(Document, ChemicalShelvesTradePrioritiesAndPlaces) {
    EditerLevelCfg* level = documentFromJson(R"({"c": ["3,3,3,3", "3,3,3,3"], "e": ["51|1=2|2=1,,51|1=2|2=2"]})");
    ElementDataCfg* first = level->getChemicalShelfDataCfg(0, 0);
    // The shelf stands at 0,2 and is found through its far corner.
    ElementDataCfg* second = level->getChemicalShelfDataCfg(1, 3);
    level->swapChemicalShelfPriority(first, second);
    EXPECT_EQ(first->getPriority(), 2);
    // The list is kept in order of priority. The shelves had 1 and 2, so after the swap the second
    // one comes first.
    EXPECT_EQ(level->getChemicalShelfDataCfgs().front().get(), second);
    // Takes the shelf out of the priority list only.
    level->removeChemicalShelfDataCfg(second);
    EXPECT_EQ(level->getChemicalShelfDataCfgs().size(), 1u);
    EXPECT_EQ(level->getElementDataCfg(0, 2), second) << "the board keeps it";
}

TEST(Document, ANewMysteryBoxCopiesTheDefaultOne) {
    EditerLevelCfg* level = EditerLevelCfg::createWithLevelID(1);
    // Without a default box, a new one starts with no weights.
    EXPECT_EQ(level->createNewMysteryBoxDataCfg(2, 2)->getRewardWeights().size(), 0u);
    MysteryBoxDataCfg* box = MysteryBoxDataCfg::create(0, 0);
    box->setRewardWeight(MysteryBoxRewardType{3}, 20);
    box->setDefaultCfg(true);
    level->setDefaultMysteryBoxDataCfg(box);
    MysteryBoxDataCfg* copy = level->createNewMysteryBoxDataCfg(4, 5);
    // The copy takes the weights of the default but stands where it was asked for.
    EXPECT_EQ(copy->getTilePoint(), (TilePoint{4, 5}));
    EXPECT_EQ(copy->getRewardWeight(MysteryBoxRewardType{3}), 20);
    // Dropping the default also clears the mark on the box that held it.
    level->setDefaultMysteryBoxDataCfg(nullptr);
    EXPECT_FALSE(box->isDefaultCfg());
}

}  // namespace
}  // namespace plumvale
