/*
 * Checks the canvas edits on the level document itself, with no scene opened. A test builds a
 * board from rows of text, sets up a situation on it, fills in the tool state, and hands an edit
 * one cell or the two ends of a drag. It then reads the outcome back from the document, and in
 * some tests from the redraw notes that the edits gather for the drawing side. Refused edits are
 * checked as closely as accepted ones: they must return false or change nothing.
 */
#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/PaletteIcons.h"

namespace plumvale {
namespace {

using enum ElementType;

/// A board of pieces whose colours are drawn, `rows` high and 9 wide.
EditerLevelCfg* plainBoard(int rows, std::string_view extraJson = "{}") {
    // Rows and columns count from 0, so a board of nine rows ends at row 8 and column 8. The JSON
    // carries what the rows of text can't, such as the path in the row deletion test.
    return documentFromRows(std::vector<std::string>(rows, "? ? ? ? ? ? ? ? ?"), extraJson);
}

// The order of the fields matters: `edits` is built from the other two, so they must exist first.
// Tests change `tools` after construction and the edits follow, because the state is shared with
// them.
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
    // Cells (9, 3) and (2, 9) lie one step past the last row and column. Growing the board to 10
    // by 10 brings both onto it, so a tile wrongly stored there would now be found.
    e.level->setTileMapHeight(10);
    e.level->setTileMapWidth(10);
    EXPECT_FALSE(e.level->getTileDataCfgAt(9, 3));
    EXPECT_FALSE(e.level->getTileDataCfgAt(2, 9));
}

TEST(CanvasEdits, ANewTileTakesTheFlowOfTheLastNeighbourThatRunsIntoIt) {
    Editing e(plainBoard(9));
    e.level->getEditerTileDataCfg(3, 4)->setGravityType(GravityType::Down);  // above, flowing down
    e.level->getEditerTileDataCfg(4, 5)->setGravityType(GravityType::Left);  // right, flowing left
    // Both neighbours run into (4, 4). The tile is removed so that the tool has to make a new one
    // with no flow of its own, and Left shows that the right neighbour outranks the one above.
    e.level->removeTileDataCfg(4, 4);
    e.tools.selectedTileType = toInt(TileType::Normal);
    e.edits.setTileTypeAt({4, 4});
    EXPECT_EQ(e.level->getTileGravityType(4, 4), GravityType::Left);
}

TEST(CanvasEdits, DeletingTheBottomRowTakesWhatRanThroughIt) {
    Editing e(plainBoard(10, R"({"a": ["5,2", "9,2", "9,5"]})"));
    // Row 9 is the bottom one here. This way only ends in it, yet the moving tile goes as a whole,
    // as does the path that merely crosses the row.
    e.level->addMovableTileCfg(MovableTileCfg::createWithCfg(1, {{7, 7}, {9, 7}}));
    e.level->addPaintDefaultTargetPoint({9, 1});
    e.level->addPopperDefaultTargetPoint({9, 4});
    e.level->addUfoUnreachablePoint({9, 6});
    // The one target outside row 9: it has to survive, which shows that the list is filtered and
    // not emptied.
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
    // A spool's hold is kept on both sides: the spool lists the cell, and the piece there carries
    // a Thread lock. The Chain on (5, 5) belongs to the piece alone.
    e.level->getElementDataCfg(2, 3)->setLocked(LockedType::Thread, 1);
    e.level->getElementDataCfg(5, 5)->setLocked(LockedType::Chain, 2);

    ASSERT_EQ(e.level->getElementDataCfg(2, 3)->getLockedType(), LockedType::Thread);

    e.tools.diceCount = 4;
    e.edits.setElementTypeAt({2, 3}, Dice);
    e.edits.setElementTypeAt({5, 5}, Dice);
    // Looked up after the edit, since the piece that stood here before has been replaced.
    const ElementDataCfg* untied = e.level->getElementDataCfg(2, 3);
    ASSERT_EQ(untied->getElementType(), Dice);
    EXPECT_EQ(untied->getLockedType(), LockedType::None) << "no tool takes a spool's hold off";
    // The spool must drop the cell as well, or it would stay tied to a piece that carries no
    // thread.
    EXPECT_FALSE(e.level->getElementDataCfg(2, 2)->containLinkedTilePoint(2, 3));
    EXPECT_EQ(e.level->getElementDataCfg(5, 5)->getLockedType(), LockedType::Chain);
    EXPECT_EQ(e.level->getElementDataCfg(5, 5)->getLockedValue(), 2);
}

TEST(CanvasEdits, ClearingOneCellOfALargeElementClearsItAllAndLeavesPiecesOnTheOthers) {
    Editing e(plainBoard(9));
    e.level->setElementDataCfg(createKindCfg(3, 3, BoomBox));
    ASSERT_EQ(e.level->getElementDataCfg(4, 4)->getElementType(), BoomBox);
    // The box covers (3, 3) to (4, 4), and the cleared cell is not the one it was created on. That
    // cell ends up empty, while the other three get plain pieces.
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
    // The path crosses (1, 1) and (1, 2), both under the box. The animal has to go down after the
    // clearing, which would otherwise take it away again. The first point gets the animal and the
    // last one the chest.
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
    // The start could have held the animal, but a refused path must leave no half of itself
    // behind.
    EXPECT_EQ(e.level->getElementDataCfg(1, 1)->getElementType(), Item);
    EXPECT_FALSE(e.edits.addAnimalPath({{1, 1}})) << "one point is no path";
}

TEST(CanvasEdits, ATarpDraggedPastTheBoardKeepsOnlyItsCellsOnTheBoard) {
    Editing e(plainBoard(9));
    e.tools.tarpFlag = 0;
    e.edits.createNewTarpDataCfg({7, 7}, {10, 11});
    const TarpDataCfg* tarp = e.level->getTarpDataCfg(7, 7);
    ASSERT_TRUE(tarp);
    // The drag spans rows 7 to 10 and columns 7 to 11, which is 20 cells. Only rows 7 and 8 with
    // columns 7 and 8 exist, so 4 remain.
    EXPECT_EQ(tarp->getTilePoints().size(), 4U);
    for (const auto& [key, cell] : tarp->getTilePoints()) EXPECT_TRUE(e.level->isOnBoard(cell.getRow(), cell.getCol()));
}

TEST(CanvasEdits, ATapTogglesOneTargetAndADragOnlyAddsTiledCells) {
    Editing e(plainBoard(9));
    e.level->getEditerTileDataCfg(4, 4)->setTileType(TileType::None);
    struct Step {
        TilePoint from, to;
        std::size_t added, removed;
    };
    // The steps build on each other: a tap adds (2, 2), the same tap removes it, a drag over four
    // cells adds three because (4, 4) is a hole, and repeating the drag changes nothing. Three
    // targets are left.
    for (const Step& step : {Step{{2, 2}, {2, 2}, 1, 0}, Step{{2, 2}, {2, 2}, 0, 1}, Step{{3, 3}, {4, 4}, 3, 0},
                             Step{{3, 3}, {4, 4}, 0, 0}}) {
        const TargetChanges changes = e.edits.addTargetPoints(TargetList::PaintDefault, step.from, step.to, nullptr);
        EXPECT_EQ(changes.added.size(), step.added);
        EXPECT_EQ(changes.removed.size(), step.removed);
    }
    EXPECT_EQ(e.level->getPaintDefaultTargetPoints().size(), 3U) << "the hole is no target";
    EXPECT_TRUE(e.edits.addTargetPoints(TargetList::Paint, {1, 1}, {1, 1}, nullptr).added.empty())
        << "a paint's own targets need the paint";
}

TEST(CanvasEdits, ABowknotChainRunsAlongARowAColumnOrAnExactDiagonal) {
    struct Case {
        TilePoint from, to;
        std::size_t bowknots;
    };
    for (const Case& c :
         {Case{{1, 1}, {1, 4}, 4}, Case{{1, 1}, {4, 4}, 4}, Case{{4, 1}, {1, 4}, 4}, Case{{1, 1}, {3, 2}, 0}}) {
        // A fresh board for each case, so that the bowknots and links of the one before aren't
        // counted.
        Editing e(plainBoard(9));
        e.edits.createNewBowknotCfg(c.from, c.to);
        const auto bowknots = e.level->getElementDataCfgs(Bowknot);
        EXPECT_EQ(bowknots.size(), c.bowknots);
        std::size_t links = 0;
        for (const ElementDataCfg* bowknot : bowknots) links += bowknot->getLinkedTilePoints().size();
        // Four bowknots in a chain have three links. Zero is handled apart because 0 - 1 would
        // wrap around in an unsigned type.
        EXPECT_EQ(links, c.bowknots == 0 ? 0 : c.bowknots - 1) << "each tied to the one before";
    }
}

TEST(CanvasEdits, APortalNeedsTwoCellsAndAnEndThatTakesPiecesIn) {
    Editing e(plainBoard(9));
    e.level->getEditerTileDataCfg(5, 5)->setTileType(TileType::None);
    ASSERT_TRUE(e.level->setTileWallCfg(TileDirection::Down, 2, 2, WallType::Rope, 1));
    ASSERT_TRUE(e.edits.createPortal({2, 2}, {6, 6}));
    EXPECT_FALSE(e.level->getTileWallCfg(TileDirection::Down, 2, 2)) << "pieces fall out of the entry";
    struct Case {
        TilePoint from, to;
        const char* why;
    };
    // The portal from (2, 2) to (6, 6) is still in place, and the last two cases depend on it: a
    // cell can be the exit of one portal only, and the entry of one only.
    for (const Case& c :
         {Case{{3, 3}, {3, 3}, "one cell"}, Case{{3, 3}, {5, 5}, "a hole"}, Case{{3, 3}, {0, 4}, "an entrance"},
          Case{{3, 3}, {6, 6}, "a cell that a portal reaches"}, Case{{2, 2}, {7, 7}, "a cell that a portal leaves"}}) {
        EXPECT_FALSE(e.edits.createPortal(c.from, c.to)) << c.why;
    }
    EXPECT_EQ(e.level->getPortalDataCfgs().size(), 1U);
    // The portal is known to the level's list and to the tile it leaves from, so deleting it has
    // to clear both.
    e.edits.deletePortalData(e.level->getPortalDataCfgs().front());
    EXPECT_TRUE(e.level->getPortalDataCfgs().empty());
    EXPECT_FALSE(e.level->getTileDataCfgAt(2, 2)->getExitPortalData());
}

TEST(CanvasEdits, AnElementOfFourCellsClearsItsBlockAndTheWallsInsideIt) {
    Editing e(plainBoard(9));
    // This wall stands between (3, 3) and (3, 4), two cells that the box will cover.
    ASSERT_TRUE(e.level->setTileWallCfg(TileDirection::Right, 3, 3, WallType::Rope, 1));
    e.tools.boomBoxValue = 2;
    e.edits.createNewElementData(3, 3, BoomBox);
    // Asked for at the corner opposite the one it was created on: each covered cell leads to the
    // same element, whose own point stays (3, 3).
    const ElementDataCfg* box = e.level->getElementDataCfg(4, 4);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getElementType(), BoomBox);
    EXPECT_EQ(box->getTilePoint(), (TilePoint{3, 3}));
    EXPECT_EQ(box->getElementValue(), 2);
    EXPECT_FALSE(e.level->getTileWallCfg(TileDirection::Right, 3, 3));
    e.edits.createNewElementData(0, 0, Crate);
    EXPECT_EQ(e.level->getElementDataCfg(0, 0)->getElementType(), Item) << "only the kinds of four cells";
}

}  // namespace
}  // namespace plumvale
