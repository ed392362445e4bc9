#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/PaletteIcons.h"

namespace plumvale {
namespace {

using enum ElementType;

/// A board of pieces whose colours are drawn, `rows` high and 9 wide.
EditerLevelCfg* plainBoard(int rows, std::string_view extraJson = "{}") {
    return documentFromRows(std::vector<std::string>(rows, "? ? ? ? ? ? ? ? ?"), extraJson);
}

struct Editing {
    explicit Editing(EditerLevelCfg* document) : level(document), edits(*level, tools) {}
    Retained<EditerLevelCfg> level;
    EditerToolState tools;
    CanvasEdits edits;
};

TEST(CanvasEdits, TheTileToolLaysTilesOnTheBoardOnlyAndNotesTheCellsToRedraw) {
    Editing e(plainBoard(9));
    e.tools.selectedTileType = toInt(TileType::Normal);
    e.level->getEditerTileDataCfg(4, 4)->setTileType(TileType::None);
    e.edits.setTileTypeAt({4, 4});
    EXPECT_TRUE(e.level->getTileDataCfgAt(4, 4)->isPlayable());
    const CanvasRedraw redraw = e.edits.takeRedraw();
    EXPECT_TRUE(redraw.tileBgs.contains({4, 4}));
    EXPECT_TRUE(redraw.gravity);

    // A drag that runs off the board leaves nothing below it, which a taller board would show.
    for (TilePoint outside : {TilePoint{9, 3}, TilePoint{-1, 3}, TilePoint{2, 9}}) e.edits.setTileTypeAt(outside);
    e.level->setTileMapHeight(10);
    e.level->setTileMapWidth(10);
    EXPECT_FALSE(e.level->getTileDataCfgAt(9, 3));
    EXPECT_FALSE(e.level->getTileDataCfgAt(2, 9));
}

TEST(CanvasEdits, ANewTileTakesTheFlowOfTheLastNeighbourThatRunsIntoIt) {
    Editing e(plainBoard(9));
    e.level->getEditerTileDataCfg(3, 4)->setGravityType(GravityType::Down);  // above, flowing down
    e.level->getEditerTileDataCfg(4, 5)->setGravityType(GravityType::Left);  // right, flowing left
    e.level->removeTileDataCfg(4, 4);
    e.tools.selectedTileType = toInt(TileType::Normal);
    e.edits.setTileTypeAt({4, 4});
    EXPECT_EQ(e.level->getTileGravityType(4, 4), GravityType::Left);
}

TEST(CanvasEdits, DeletingTheBottomRowTakesWhatRanThroughIt) {
    Editing e(plainBoard(10, R"({"a": ["5,2", "9,2", "9,5"]})"));
    e.level->addMovableTileCfg(MovableTileCfg::createWithCfg(1, {{7, 7}, {9, 7}}));
    e.level->addPaintDefaultTargetPoint({9, 1});
    e.level->addPopperDefaultTargetPoint({9, 4});
    e.level->addUfoUnreachablePoint({9, 6});
    e.level->addPaintDefaultTargetPoint({8, 1});
    ASSERT_TRUE(e.level->getAnimalPathDataCfg());

    ASSERT_TRUE(e.edits.deleteRow());
    EXPECT_EQ(e.level->getTileMapHeight(), 9);
    EXPECT_FALSE(e.level->getAnimalPathDataCfg());
    EXPECT_TRUE(e.level->getMovableTileCfgs().empty());
    EXPECT_EQ(e.level->getPaintDefaultTargetPoints(), (TilePoints{{8, 1}}));
    EXPECT_TRUE(e.level->getPopperDefaultTargetPoints().empty());
    EXPECT_TRUE(e.level->getUfoUnreachablePoints().empty());
    EXPECT_TRUE(e.edits.takeRedraw().all);

    EXPECT_FALSE(e.edits.deleteRow()) << "nine rows is the least";
}

TEST(CanvasEdits, APieceTakesTheLockOfWhatItReplacesButNotASpoolsHold) {
    Editing e(plainBoard(9));
    ElementDataCfg* spool = createKindCfg(2, 2, Spool);
    spool->addLinkedTilePoint(2, 3);
    e.level->setElementDataCfg(spool);
    e.level->getElementDataCfg(2, 3)->setLocked(LockedType::Thread, 1);
    e.level->getElementDataCfg(5, 5)->setLocked(LockedType::Chain, 2);

    ASSERT_EQ(e.level->getElementDataCfg(2, 3)->getLockedType(), LockedType::Thread);

    e.tools.diceCount = 4;
    e.edits.setElementTypeAt({2, 3}, Dice);
    e.edits.setElementTypeAt({5, 5}, Dice);
    const ElementDataCfg* untied = e.level->getElementDataCfg(2, 3);
    ASSERT_EQ(untied->getElementType(), Dice);
    EXPECT_EQ(untied->getLockedType(), LockedType::None) << "no tool takes a spool's hold off";
    EXPECT_FALSE(e.level->getElementDataCfg(2, 2)->containLinkedTilePoint(2, 3));
    EXPECT_EQ(e.level->getElementDataCfg(5, 5)->getLockedType(), LockedType::Chain);
    EXPECT_EQ(e.level->getElementDataCfg(5, 5)->getLockedValue(), 2);
}

TEST(CanvasEdits, ClearingOneCellOfALargeElementClearsItAllAndLeavesPiecesOnTheOthers) {
    Editing e(plainBoard(9));
    e.level->setElementDataCfg(createKindCfg(3, 3, BoomBox));
    ASSERT_EQ(e.level->getElementDataCfg(4, 4)->getElementType(), BoomBox);
    e.edits.clearElementDataCfg(4, 4);
    EXPECT_FALSE(e.level->getElementDataCfg(4, 4));
    for (TilePoint other : {TilePoint{3, 3}, TilePoint{3, 4}, TilePoint{4, 3}}) {
        ASSERT_TRUE(e.level->getElementDataCfg(other.getRow(), other.getCol()));
        EXPECT_EQ(e.level->getElementDataCfg(other.getRow(), other.getCol())->getElementType(), Item);
    }
}

TEST(CanvasEdits, APathIsClearedBeforeItsEndsAreSoAnEndOnALargeElementHoldsTheAnimal) {
    Editing e(plainBoard(9));
    e.level->setElementDataCfg(createKindCfg(1, 1, BoomBox));
    ASSERT_TRUE(e.edits.addAnimalPath({{1, 1}, {1, 6}}));
    EXPECT_EQ(e.level->getElementDataCfg(1, 1)->getElementType(), Animal);
    EXPECT_EQ(e.level->getElementDataCfg(1, 6)->getElementType(), Chest);
    EXPECT_EQ(e.level->getElementDataCfg(2, 2)->getElementType(), Item) << "the rest of the box went with it";
    ASSERT_TRUE(e.level->getAnimalPathDataCfg());
}

TEST(CanvasEdits, APathWhoseEndCannotHoldTheChestIsNotStored) {
    Editing e(plainBoard(9));
    e.level->getEditerTileDataCfg(1, 6)->setTileType(TileType::None);
    EXPECT_FALSE(e.edits.addAnimalPath({{1, 1}, {1, 6}}));
    EXPECT_FALSE(e.level->getAnimalPathDataCfg());
    EXPECT_EQ(e.level->getElementDataCfg(1, 1)->getElementType(), Item);
    EXPECT_FALSE(e.edits.addAnimalPath({{1, 1}})) << "one point is no path";
}

}  // namespace
}  // namespace plumvale
