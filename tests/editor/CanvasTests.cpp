/*
 * Drives the level editor's canvas as a player would: a test opens a level in a scene, taps
 * buttons by their title or icon name, taps or drags over cells, and lets time pass. The results
 * are read from the document that the canvas edits, from the nodes it has drawn, from the journal
 * of alerts, and after a play-test from the saved file. Scene changes take time, so a wait has to
 * come before the canvas is looked up or found gone. Some tests set the document or the tool state
 * directly where the buttons are not what is being checked.
 */
#include <gtest/gtest.h>

#include "board/views/TilePositionUtil.h"
#include "board/views/elements/ElementRes.h"
#include "editor/Documents.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/EditerTileBgLayer.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/graphics/LineNode.h"
#include "engine/scene/Stage.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Random.h"
#include "level-document/EditerLevelManager.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "support/UiTest.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

class Canvas : public UiTest {
protected:
    // The new scene needs time to come up before its layer can be found, hence the wait in
    // between. A null result means that no canvas is showing.
    LevelEditerLayer* open(EditerLevelCfg* cfg) {
        Stage::replaceScene(LevelEditerLayer::sceneWithLevelCfg(cfg));
        player::wait(0.5);
        canvas_ = player::find<LevelEditerLayer>();
        return canvas_;
    }
    /// Where a cell of the board is on the screen.
    Vec2 at(TilePoint cell) const {
        // Goes through the board's container and not straight from the cell, so the answer stays
        // right after the board has been scrolled.
        return canvas_->getBoardLayer()->getContainer()->toWorld(TilePositionUtil::getTilePosition(cell));
    }
    void tapCell(TilePoint cell) const { player::tap(at(cell)); }
    void drag(TilePoint from, TilePoint to) const {
        player::drag(at(from), at(to), 0.5);
        // Lets the scene run on after the finger lifts, before a test looks at the outcome.
        player::wait(0.1);
    }
    // Asked of the canvas on each call, so that a test reads the document being edited now, even
    // after a reset or on another canvas.
    EditerLevelCfg* level() const { return canvas_->getLevelCfg(); }

    // Not owned. Once the play-test or the home button has replaced the canvas, this pointer must
    // be looked up again before use; the info screen only covers the canvas and leaves it valid.
    LevelEditerLayer* canvas_ = nullptr;
};

// A cell can be empty in two ways, with no tile data at all or with a tile that isn't playable,
// and both give false.
bool isTiled(const LevelCfg* cfg, int row, int col) {
    const TileDataCfg* tile = cfg->getTileDataCfgAt(row, col);
    return tile && tile->isPlayable();
}

int countEntrances(const LevelCfg& cfg) {
    int entrances = 0;
    for (int row = 0; row < cfg.getTileMapHeight(); ++row) {
        for (int col = 0; col < cfg.getTileMapWidth(); ++col) {
            const TileDataCfg* tile = cfg.getTileDataCfgAt(row, col);
            if (tile && tile->getTileType() == TileType::Entrance) ++entrances;
        }
    }
    return entrances;
}

TEST_F(Canvas, AShippedLevelIsDrawnAsTheGameDrawsItWithGridRowNumbersAndEntranceMarks) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->getLevelCfg(31);
    LevelEditerLayer* canvas = open(cfg);
    ASSERT_TRUE(canvas);
    shoot("canvas-level-31");
    const EditerTileBoardLayer* board = canvas->getBoardLayer();
    EXPECT_EQ(board->getEntryLabels().size(), static_cast<std::size_t>(countEntrances(*cfg)));
    const auto* ground = dynamic_cast<EditerTileBgLayer*>(board->getTileBgLayer());
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->getRowNumberLabels().size(), static_cast<std::size_t>(cfg->getTileMapHeight()));

    std::size_t drawn = 0;
    // The expected number comes from asking the same factory about each element. An element
    // without a node isn't counted, except the animal, which has its record even when the factory
    // gives nothing for it.
    for (const ElementDataCfg* element : cfg->getElementDataCfgs()) {
        if (CanvasDrawings::createTileNode(element) || element->getElementType() == ElementType::Animal) ++drawn;
    }
    EXPECT_EQ(canvas->drawings().elementNodes.records().size(), drawn);
}

TEST_F(Canvas, TheGridHasALineAlongEveryRowAndColumnEdge) {
    // One segment is drawn alone to learn how many vertices a line takes, so the test holds
    // whatever way lines are built.
    Retained<LineNode> one = LineNode::create();
    one->drawSegment({0, 0}, {10, 0}, 0.5f, color::kWhite);
    const std::size_t perLine = one->vertices().size();

    Retained<EditerLevelCfg> level = EditerLevelManager::getInstance()->createNewLevelCfg();
    LevelEditerLayer* canvas = open(level);
    const int rows = level->getTileMapHeight();
    const int cols = level->getTileMapWidth();
    // A board has one more edge than it has rows or columns: 9 by 9 would need 10 + 10 = 20 lines.
    EXPECT_EQ(canvas->getBoardLayer()->getGridLineNode()->vertices().size(), perLine * (rows + 1 + cols + 1))
        << rows << "x" << cols << " per " << perLine;

    level->setTileMapHeight(12);
    canvas->getBoardLayer()->updateTileMap(cols, 12);
    // Exactly the lines for 12 rows, 13 of them across, so a redraw has to drop the old lines and
    // not add to them.
    EXPECT_EQ(canvas->getBoardLayer()->getGridLineNode()->vertices().size(), perLine * (13 + cols + 1));
}

TEST_F(Canvas, ADragWithTheTileToolLaysEachCellItCrossesAndNothingOffTheBoard) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("空");
    drag({4, 1}, {4, 7});
    for (int col = 1; col <= 7; ++col) EXPECT_FALSE(level()->getTileDataCfgAt(4, col)) << col;
    // The drag ended at column 7, so the next cell keeps its tile.
    EXPECT_TRUE(level()->getTileDataCfgAt(4, 8));
    EXPECT_EQ(canvas_->drawings().elementNodes.find(4, 3), nullptr) << "a hole shows no piece";

    tap("普通");
    const int rows = level()->getTileMapHeight();
    // The last row is `rows - 1`, so the finger ends two rows below the board. The drag also
    // starts on a cell that was just emptied, which shows that it lays tiles anew.
    drag({4, 2}, {rows + 1, 2});
    ASSERT_TRUE(level()->getTileDataCfgAt(4, 2));
    // Makes row `rows` part of the board, where a tile laid by the drag would now show up.
    level()->setTileMapHeight(rows + 1);
    EXPECT_FALSE(level()->getTileDataCfgAt(rows, 2)) << "the drag left the board there";
    shoot("canvas-tiles");
}

TEST_F(Canvas, GravityAndWallsAreSetOnTheCellWhereTheTouchBeganOnly) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("风向");
    tap("自动");  // now by hand: the flow ahead keeps its own
    tap("向上");
    drag({5, 1}, {5, 6});
    EXPECT_EQ(level()->getTileGravityType(5, 1), GravityType::Up);
    for (int col = 2; col <= 6; ++col) EXPECT_EQ(level()->getTileGravityType(5, col), GravityType::Down) << col;
    // The cell that the new flow runs into. With the automatic mode on it would have been turned
    // too, as the play-test file test shows for a whole row.
    EXPECT_EQ(level()->getTileGravityType(4, 1), GravityType::Down);
    tap("隐藏");  // the arrows, which a level that only falls down starts without
    EXPECT_TRUE(canvas_->drawings().gravityDrawNode->isVisible());
    shoot("canvas-gravity");
}

TEST_F(Canvas, ARefusedTouchEndsSoThatTheNextOneIsHeard) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("空");
    // Emptied first, because a moving tile can start only where there is no tile. That makes (5,
    // 5) a valid start and (3, 3) a refused one.
    tapCell({5, 5});
    tap("特殊");
    tap("移动\n格子");
    tapCell({3, 3});  // a tiled cell: no moving tile starts there
    tapCell({5, 5});
    EXPECT_FALSE(level()->getTileDataCfgAt(5, 5)) << "the way of a moving tile starts on the empty cell";
    shoot("canvas-special");
}

TEST_F(Canvas, ASpoolTiedAcrossAWallLeavesTheWallOnTheBoard) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->createNewLevelCfg();
    ASSERT_TRUE(cfg->setTileWallCfg(TileDirection::Right, 3, 3, WallType::Rope, 2));
    open(cfg);
    // The wall was set on the right of (3, 3), but it is drawn as the left wall of (3, 4), since
    // both name the same edge.
    ASSERT_TRUE(canvas_->drawings().leftWallNodes.find(3, 4));
    tap("元素3");
    tap("Item/Spool.png");
    // The drag starts where the spool goes and ends on the cell that it ties.
    drag({3, 3}, {3, 4});
    EXPECT_EQ(level()->getElementDataCfg(3, 3)->getElementType(), ElementType::Spool);
    EXPECT_EQ(level()->getElementDataCfg(3, 4)->getLockedType(), LockedType::Thread);
    // The thread's line is filed under the spool's own cell, not under the tied one.
    EXPECT_TRUE(canvas_->drawings().spoolLines.contains(tileKey(3, 3)));
    EXPECT_TRUE(canvas_->drawings().leftWallNodes.find(3, 4)) << "the level keeps the wall, and so does the board";
    shoot("canvas-element3");
}

TEST_F(Canvas, AFailedSaveKeepsTheCanvasAndItsEditsAndSaysSo) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->getLevelCfg(40);
    open(cfg);
    tap("空");
    tapCell({4, 4});
    // Writing fails from here on, so the save that comes before a play-test can't succeed.
    FileFaults::fillDisk(true);
    tap("试玩");
    player::wait(0.5);
    // Lifted before the checks, so that a failed check can't leave the disk full for the tests
    // that follow.
    FileFaults::fillDisk(false);
    EXPECT_EQ(player::find<LevelEditerLayer>(), canvas_) << "still on the canvas";
    // The same object and not merely an equal level: a reload from the file would have lost the
    // hole at (4, 4).
    EXPECT_EQ(EditerLevelManager::getInstance()->getLevelCfg(40), cfg) << "the document is still the open one";
    EXPECT_FALSE(cfg->getTileDataCfgAt(4, 4));
    ASSERT_FALSE(journal("showAlert").empty());
    EXPECT_NE(journal("showAlert").back().find("无法试玩"), std::string::npos);
}

TEST_F(Canvas, AddingAndDeletingRowsRedrawsEveryRowForTheNewHeight) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->createNewLevelCfg();
    cfg->getEditerTileDataCfg(3, 3)->setTopTileCover(CoverType::Cloud, 1);
    // Placed in the bottom row, the one that gets a neighbour below when a row is added. Its mark
    // must keep the key of row `rows - 1`.
    cfg->getEditerTileDataCfg(cfg->getTileMapHeight() - 1, 5)->setTileType(TileType::Entrance);
    open(cfg);
    const int rows = cfg->getTileMapHeight();
    tap("增加一行");
    ASSERT_EQ(cfg->getTileMapHeight(), rows + 1);
    const Node* cloud = canvas_->drawings().topCoverNodes.find(3, 3);
    ASSERT_TRUE(cloud);
    // The expected position is worked out after the row was added, because where a row lies
    // depends on the height of the board. A node left where it was would fail here.
    EXPECT_EQ(cloud->getPosition(), TilePositionUtil::getTilePosition(3, 3)) << "the cloud follows its row";
    EXPECT_TRUE(canvas_->getBoardLayer()->getEntryLabels().contains(tileKey(rows - 1, 5)));
    shoot("canvas-tall");

    cfg->getEditerTileDataCfg(rows, 2)->setTileType(TileType::Entrance);
    // The document was changed behind the canvas's back, so the mark has to be drawn by hand.
    // Without it there would be nothing for the deletion to take away.
    canvas_->drawings().updateFeatureNodeAt(rows, 2);
    tap("删除一行");
    // The added row has index `rows` and is again the bottom one, so deleting it returns the board
    // to its first height.
    ASSERT_EQ(cfg->getTileMapHeight(), rows);
    EXPECT_FALSE(canvas_->getBoardLayer()->getEntryLabels().contains(tileKey(rows, 2))) << "the mark went with its row";
    EXPECT_EQ(canvas_->drawings().topCoverNodes.find(3, 3)->getPosition(), TilePositionUtil::getTilePosition(3, 3));
}

TEST_F(Canvas, EachCategoryButtonShowsItsOwnPaletteAloneBuiltWhenFirstPicked) {
    open(EditerLevelManager::getInstance()->getLevelCfg(212));
    using enum CanvasCategory;
    // The order counts: buttons are tapped from first to last, and the loop below takes the
    // position in this list as the moment a palette is built. Tile comes last although its palette
    // exists from the start.
    const std::pair<const char*, CanvasCategory> buttons[] = {
        {"玻璃", Cover},     {"元素1", Element1}, {"元素2", Element2}, {"元素3", Element3}, {"元素4", Element4},
        {"元素5", Element5}, {"特效", Effect},    {"棒冰", Popsicle},  {"锁", Lock},        {"传送门", Portal},
        {"寻路", Path},      {"风向", Gravity},   {"墙", Wall},        {"特殊", Special},   {"地形", Tile}};
    ASSERT_TRUE(canvas_->getCategoryMenu(Tile));
    EXPECT_FALSE(canvas_->getCategoryMenu(Element1)) << "built when first picked";
    // After each tap all palettes are checked, not just the picked one. When the second button is
    // tapped, for instance, the palettes of Cover, Element1 and Tile exist, and only that of
    // Element1 is visible.
    for (std::size_t picked = 0; picked < std::size(buttons); ++picked) {
        const auto& [title, category] = buttons[picked];
        tap(title);
        EXPECT_EQ(canvas_->getMapType(), category) << title;
        for (std::size_t each = 0; each < std::size(buttons); ++each) {
            const auto& [other, shown] = buttons[each];
            const Node* palette = canvas_->getCategoryMenu(shown);
            // The first category's palettes come with the canvas.
            const bool built = each <= picked || shown == Tile;
            ASSERT_EQ(palette != nullptr, built) << title << " built " << other;
            if (palette) {
                EXPECT_EQ(palette->isVisible(), shown == category) << title << " shows " << other;
            }
        }
        shoot(std::string("canvas-") + title);
    }
    tap("规则");
    EXPECT_EQ(canvas_->getMapType(), Rule);
    EXPECT_FALSE(canvas_->getCategoryMenu(Rule)) << "the rules have no palette";
}

TEST_F(Canvas, PlayingSavesTheEditsHomeDropsThemAndResetEmptiesTheBoard) {
    EditerLevelManager* store = EditerLevelManager::getInstance();
    // One past the last level in the store, so the test saves under a number that no counted level
    // uses.
    const int id = store->totalLevelCount() + 1;
    Stage::replaceScene(LevelEditerLayer::sceneWithLevelID(id));
    player::wait(0.5);
    canvas_ = player::find<LevelEditerLayer>();
    tap("空");
    tapCell({4, 4});
    ASSERT_FALSE(isTiled(level(), 4, 4));
    tap("试玩");
    player::wait(3);
    ASSERT_FALSE(player::find<LevelEditerLayer>()) << "the play-test replaced the canvas";
    // The canvas is gone by now, so the hole can only be seen here if the save before the
    // play-test wrote it.
    EXPECT_FALSE(isTiled(store->getLevelCfg(id), 4, 4)) << "read back from the file";
    player::pressBack();
    player::wait(3);
    // The canvas that comes back is a new one, and the old pointer must not be used any more.
    canvas_ = player::find<LevelEditerLayer>();
    ASSERT_TRUE(canvas_) << "the play-test returns to the canvas";
    EXPECT_FALSE(isTiled(level(), 4, 4));

    tapCell({5, 5});
    tap("主页");
    player::wait(1);
    EXPECT_FALSE(player::find<LevelEditerLayer>());
    // The store hands out the level as it was last saved: (4, 4) was played and kept, (5, 5) was
    // only tapped.
    EXPECT_TRUE(isTiled(store->getLevelCfg(id), 5, 5)) << "home drops what was not played";

    Stage::replaceScene(LevelEditerLayer::sceneWithLevelID(id));
    player::wait(0.5);
    canvas_ = player::find<LevelEditerLayer>();
    // Resetting changes the open document alone, which the two halves below show: the board is
    // full again, while the file still has its hole.
    tap("重置");
    EXPECT_TRUE(isTiled(level(), 4, 4)) << "a new board";
    EXPECT_EQ(level()->getTileMapWidth(), kMaxTileWidth);
    EXPECT_TRUE(level()->getConveyorDataCfgs().empty());
    // Drops the reset document from the store, so that the next lookup reads the file.
    store->reloadLevelCfg(id);
    EXPECT_FALSE(isTiled(store->getLevelCfg(id), 4, 4)) << "the file stays until the next play";
}

TEST_F(Canvas, WhatEachToolDrawsIsInTheFileThatThePlayTestWrites) {
    EditerLevelManager* store = EditerLevelManager::getInstance();
    const int id = store->totalLevelCount() + 1;
    Stage::replaceScene(LevelEditerLayer::sceneWithLevelID(id));
    player::wait(0.5);
    canvas_ = player::find<LevelEditerLayer>();
    tap("玻璃");
    // Each tool is used on a row of its own, so that no edit disturbs another and each can be
    // found again in the saved file.
    drag({3, 1}, {3, 3});
    tap("锁");
    tap("Item/Locked_1_1.png");
    tapCell({4, 4});
    tap("特效");
    tap(ElementRes::getEffectElementFrameName(EffectType::Bomb, ColorValue::Red));
    tapCell({5, 5});
    tap("风向");
    tap("向左");
    // The automatic mode is left on here, so one tap turns the cell and all those that the flow
    // then runs through, up to the edge: columns 6 down to 0.
    tapCell({6, 6});
    tap("传送门");
    drag({8, 1}, {8, 6});
    shoot("canvas-tools");
    // Kept beyond the canvas, which the play-test replaces.
    const Retained<EditerLevelCfg> edited = level();
    tap("试玩");
    player::wait(3);
    ASSERT_FALSE(player::find<LevelEditerLayer>());

    const EditerLevelCfg* saved = store->getLevelCfg(id);
    // A different object proves that the level was read from the file. The retained document also
    // can't have its address reused, which would make this comparison meaningless.
    ASSERT_NE(saved, edited.get());
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(saved->getTileDataCfgAt(3, col)->getTileCoverType(), CoverType::Ice);
    EXPECT_EQ(saved->getElementDataCfg(4, 4)->getLockedType(), LockedType::Chain);
    EXPECT_EQ(saved->getElementDataCfg(5, 5)->getEffectType(), EffectType::Bomb);
    for (int col = 0; col <= 6; ++col) EXPECT_EQ(saved->getTileGravityType(6, col), GravityType::Left) << col;
    ASSERT_EQ(saved->getPortalDataCfgs().size(), 1U);
    EXPECT_EQ(saved->getPortalDataCfgs().front()->getEnterPoint(), (TilePoint{8, 1}));
    EXPECT_EQ(saved->getPortalDataCfgs().front()->getExitPoint(), (TilePoint{8, 6}));
}

TEST_F(Canvas, ColoursTakenAwayOnTheInfoScreenLeaveTheBoardAndTheColourRows) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->createNewLevelCfg();
    cfg->getElementDataCfg(2, 2)->setColorValue(ColorValue::Red);
    // A second colour that stays allowed, to show that only pieces of the removed one are changed.
    cfg->getElementDataCfg(2, 3)->setColorValue(ColorValue::Blue);
    open(cfg);
    tap("基础信息");
    player::wait(0.5);
    ASSERT_FALSE(player::find<LevelEditerLayer>()) << "the info screen is over the canvas";
    // Done while the info screen is on top, so the canvas has to catch up when it is shown again.
    cfg->removeInitItemColor(ColorValue::Red);
    Stage::popScene();
    player::wait(0.5);
    // Popping the screen brings back the very same canvas, so the pointer is still good.
    ASSERT_EQ(player::find<LevelEditerLayer>(), canvas_);
    EXPECT_EQ(cfg->getElementDataCfg(2, 2)->getColorValue(), ColorValue::Unset) << "a red piece has no colour left";
    EXPECT_EQ(cfg->getElementDataCfg(2, 3)->getColorValue(), ColorValue::Blue);
    tap("元素1");
    const Node* red = nullptr;
    // Several radio menus may be visible, and a tag is only a number that other items can share.
    // An item therefore counts only if it has Red's number and also lies lower than row 8 of the
    // board.
    for (Node* row : canvas_->getChildren()) {
        if (auto* menu = dynamic_cast<VTRadioMenu*>(row); menu && menu->isVisible()) {
            for (Node* item : menu->getChildren()) {
                if (item->getTag() == toInt(ColorValue::Red) && item->getPosition().y < at({8, 0}).y) red = item;
            }
        }
    }
    ASSERT_TRUE(red) << "the colour row of the plain piece";
    // The button stays in its row but is disabled, so the missing colour can't be picked.
    EXPECT_FALSE(static_cast<const MenuItem*>(red)->isEnabled());
}

TEST_F(Canvas, ATallBoardScrollsUnderTheFingerWhileScrollingIsOn) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->createNewLevelCfg();
    open(cfg);
    // Four more rows make the board taller than what fits, which the next line makes sure of.
    // Without that there would be nothing to scroll.
    for (int i = 0; i < 4; ++i) tap("增加一行");
    ASSERT_GT(cfg->getTileMapHeight(), kMaxTileHeight);
    EditerTileBoardLayer* board = canvas_->getBoardLayer();
    const Vec2 before = board->getScrollContentOffset();
    tap("开启滚动");
    EXPECT_TRUE(canvas_->isScrollEnabled());
    // The bottom rows show first; a finger drawn down brings the top ones.
    player::drag(at({8, 4}), at({8, 4}) - Vec2(0, 3 * tileSize()), 0.5);
    player::wait(0.5);
    // Only a change is asked for, since how far the content runs on after the drag is not the
    // point here.
    EXPECT_NE(board->getScrollContentOffset(), before);
    // A cell scrolled into view is edited where it is.
    tap("关闭滚动");
    tap("空");
    const TilePoint bottom{cfg->getTileMapHeight() - 1, 4};
    tapCell(bottom);
    EXPECT_FALSE(isTiled(cfg, bottom.getRow(), bottom.getCol()));
}

TEST_F(Canvas, ABeltIsLaidWhenItsLoopClosesOnItsFirstCorner) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("特殊");
    tap("传送\n带");
    // Neighbouring corners share a row or a column, so they trace a square from (2, 2) to (5, 5).
    // Four taps leave it open, and nothing reaches the document until the fifth one returns to the
    // first corner.
    for (TilePoint corner : {TilePoint{2, 2}, TilePoint{2, 5}, TilePoint{5, 5}, TilePoint{5, 2}}) tapCell(corner);
    EXPECT_TRUE(level()->getConveyorDataCfgs().empty()) << "still being drawn";
    tapCell({2, 2});
    ASSERT_EQ(level()->getConveyorDataCfgs().size(), 1U);
    EXPECT_TRUE(level()->getConveyorDataCfgs().front()->isLoop());
    EXPECT_EQ(canvas_->drawings().conveyorNodes.size(), 1U);
    shoot("canvas-conveyor");
}

TEST_F(Canvas, AMovingTileOfOneCellOrOnAnotherOnesWayIsRefusedWithAMessage) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("空");
    // The whole way has to be empty ground before a moving tile can be drawn on it.
    drag({3, 1}, {3, 6});
    tap("特殊");
    tap("移动\n格子");
    tapCell({3, 1});
    tap("完成");
    EXPECT_NE(journal("showAlert").back().find("只有一格"), std::string::npos);
    // The refusal kept the first cell, so this tap continues from (3, 1) and the way now runs to
    // (3, 4).
    tapCell({3, 4});
    tap("完成");
    ASSERT_EQ(level()->getMovableTileCfgs().records().size(), 1U);
    EXPECT_TRUE(isTiled(level(), 3, 1)) << "the moving tile brings its ground";

    tapCell({3, 5});
    // The way from (3, 5) to (3, 2) would share (3, 2) to (3, 4) with the first one, so it is
    // refused and the count stays at one.
    tapCell({3, 2});
    tap("完成");
    EXPECT_NE(journal("showAlert").back().find("有交集"), std::string::npos);
    EXPECT_EQ(level()->getMovableTileCfgs().records().size(), 1U);
}

TEST_F(Canvas, TheCellsNoUfoReachesAreDraggedOutAndMarkedWhileTheirToolIsOn) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("锁");
    tap("Item/Locked_8_1.png");
    tap("禁止移\n动点位");
    // Two rows by two columns, which gives the 4 cells expected in the document and the 4 marks on
    // the canvas.
    drag({2, 2}, {3, 3});
    EXPECT_EQ(level()->getUfoUnreachablePoints().size(), 4U);
    EXPECT_EQ(canvas_->targetPointNodes().size(), 4U);
    EXPECT_EQ(level()->getElementDataCfg(2, 2)->getLockedType(), LockedType::None) << "no piece was locked";
    const Node* mark = canvas_->targetPointNodes().at({2, 2});
    ASSERT_TRUE(mark);
    // The mark's position is its lower left corner, so half its size is added to get the centre
    // that must match the cell's.
    EXPECT_EQ(mark->getPosition() + Vec2(mark->getContentSize().width, mark->getContentSize().height) / 2,
              TilePositionUtil::getTilePosition(2, 2))
        << "on its cell";
    shoot("canvas-ufo");

    tap("地形");
    // Only the marks go when another category is picked. The cells stay in the document, from
    // which the marks are drawn again below.
    EXPECT_EQ(canvas_->targetPointNodes().size(), 0U);
    tap("锁");
    EXPECT_EQ(canvas_->targetPointNodes().size(), 4U) << "shown again with their tool";
    tap("Item/Locked_8_2.png");
    EXPECT_EQ(canvas_->targetPointNodes().size(), 0U) << "a UFO value leaves the marks";
    // With a UFO value picked, a tap locks a piece again and no longer marks a cell.
    tapCell({5, 5});
    EXPECT_EQ(level()->getElementDataCfg(5, 5)->getLockedType(), LockedType::Ufo);
}

TEST_F(Canvas, DragsLayBlanketsLouversAndPopsiclesWhereTheFingerWent) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("特殊");
    // No tool is picked after the category, so the drag uses the one it starts with. Rows 2 to 4
    // and columns 2 to 5 make 3 by 4.
    drag({2, 2}, {4, 5});
    const BlanketDataCfg* blanket = level()->getBlanketDataCfg(3, 3);
    ASSERT_TRUE(blanket);
    EXPECT_EQ(blanket->getTilePoint(), (TilePoint{2, 2}));
    EXPECT_EQ(blanket->getRowCount(), 3);
    EXPECT_EQ(blanket->getColCount(), 4);
    tap("关闭");

    tap("窗帘");
    drag({7, 6}, {7, 4});
    const LouversDataCfg* louvers = level()->getLouversDataCfg(7, 5);
    ASSERT_TRUE(louvers);
    // The louvers keep the cell where the finger began, and their direction follows the drag: from
    // column 6 to column 4 is Left. They are not turned round to start at the lower column.
    EXPECT_EQ(louvers->getTilePoint(), (TilePoint{7, 6}));
    EXPECT_EQ(louvers->getDirectionType(), DirectionType::Left);

    tap("棒冰");
    tap("2x2");
    // Let go on the corner that four cells share, and the popsicle lies on those four.
    const Node* board = canvas_->getBoardLayer()->getContainer();
    // From the centre of (6, 7), half a tile left and half a tile up is the point where (5, 6),
    // (5, 7), (6, 6) and (6, 7) meet. The popsicle's own point is the top left of these, (5, 6).
    const Vec2 corner = board->toWorld(TilePositionUtil::getTilePosition(6, 7) + Vec2(-1, 1) * (tileSize() / 2));
    player::drag(at({1, 7}), corner, 0.5);
    player::wait(0.1);
    const PopsicleData* popsicle = level()->getPopsicleDataAt(6, 7);
    ASSERT_TRUE(popsicle);
    EXPECT_EQ(popsicle->getTilePoint(), (TilePoint{5, 6}));
    shoot("canvas-areas");
}

TEST_F(Canvas, ShippedLevelsWithObjectsOverSeveralCellsAreDrawnWithThem) {
    EditerLevelManager* store = EditerLevelManager::getInstance();
    struct Case {
        int level;
        const BoardMap<Node>& (*drawings)(const CanvasDrawings&);
    };
    // The return types are written out because a lambda would otherwise return a copy of the map
    // and not convert to the function pointer in the table.
    const Case cases[] = {{76, [](const CanvasDrawings& d) -> const BoardMap<Node>& { return d.tarpNodes; }},
                          {83, [](const CanvasDrawings& d) -> const BoardMap<Node>& { return d.cofferNodes; }},
                          {77, [](const CanvasDrawings& d) -> const BoardMap<Node>& { return d.blanketNodes; }},
                          {74, [](const CanvasDrawings& d) -> const BoardMap<Node>& { return d.louversNodes; }},
                          {84, [](const CanvasDrawings& d) -> const BoardMap<Node>& { return d.movableTileNodes; }}};
    for (const Case& c : cases) {
        // Each level gets a new canvas, so drawings of the level before can't satisfy the check.
        open(store->getLevelCfg(c.level));
        EXPECT_FALSE(c.drawings(canvas_->drawings()).empty()) << c.level;
        shoot("canvas-level-" + std::to_string(c.level));
    }
    open(store->getLevelCfg(1004));
    EXPECT_FALSE(canvas_->drawings().conveyorNodes.empty());
    open(store->getLevelCfg(43));
    EXPECT_TRUE(canvas_->drawings().animalPathNode);
    shoot("canvas-level-43");
}

TEST_F(Canvas, ADrinkSpawnsTargetsAreTappedOnAndOffAfterItIsChosen) {
    open(EditerLevelManager::getInstance()->createNewLevelCfg());
    tap("元素2");
    EditerToolState& tools = canvas_->tools();
    // Set in the tool state directly, because the test is about what taps on the board do and not
    // about the palette.
    tools.selectedElementType2 = toInt(ElementType::DrinkSpawner);
    tapCell({3, 3});
    // Tapped at (3, 3) but found at (4, 3) too, as the spawner also covers the cell below.
    const auto* spawn = dynamic_cast<const DrinkSpawnDataCfg*>(level()->getElementDataCfg(4, 3));
    ASSERT_TRUE(spawn) << "two cells high";

    // From here on taps no longer place a spawner: a tap on one of its cells chooses it, and after
    // that a tap elsewhere switches a target of list 2 on or off.
    tools.drinkSpawnFlag = 3;
    tools.drinkSpawnTargetIndex = 2;
    tapCell({6, 6});
    EXPECT_TRUE(spawn->getTargetPoints(2).empty()) << "nothing is chosen yet";
    tapCell({4, 3});
    EXPECT_EQ(canvas_->getSelectedElementCfg(), spawn);
    tapCell({6, 6});
    EXPECT_EQ(spawn->getTargetPoints(2), (TilePoints{{6, 6}}));
    EXPECT_TRUE(canvas_->drinkSpawnTargetNodes().contains({6, 6}));
    // The second tap on the same cell has to undo both halves, the target in the document and its
    // mark on the canvas.
    tapCell({6, 6});
    EXPECT_TRUE(spawn->getTargetPoints(2).empty());
    EXPECT_FALSE(canvas_->drinkSpawnTargetNodes().contains({6, 6}));
}

TEST_F(Canvas, HidingCoversLetsThePiecesUnderCloudsAndGrassShow) {
    EditerLevelCfg* cfg = EditerLevelManager::getInstance()->createNewLevelCfg();
    cfg->getEditerTileDataCfg(3, 3)->setTopTileCover(CoverType::Cloud, 1);
    ASSERT_TRUE(cfg->getElementDataCfg(5, 5)->setLocked(LockedType::Grass, 1));
    ASSERT_TRUE(cfg->getElementDataCfg(6, 6)->setLocked(LockedType::Chain, 1));
    open(cfg);
    // Looks the nodes up on each call and keeps none of them, because a cover that is drawn again
    // may be another node than before.
    const auto opacities = [this] {
        const CanvasDrawings& d = canvas_->drawings();
        return std::array<int, 3>{d.topCoverNodes.find(3, 3)->getOpacity(),
                                  d.elementNodes.find(5, 5)->getChildByTag(999)->getOpacity(),
                                  d.elementNodes.find(6, 6)->getChildByTag(999)->getOpacity()};
    };
    EXPECT_EQ(opacities(), (std::array<int, 3>{255, 255, 255}));
    tap("显示");
    EXPECT_EQ(opacities(), (std::array<int, 3>{128, 128, 255})) << "a chain hides nothing";
    // A cover drawn while covers are hidden has to come out half transparent as well, or any edit
    // under a cloud would bring it back in full.
    canvas_->drawings().updateTopCoverNode(3, 3);
    EXPECT_EQ(opacities()[0], 128) << "drawn again, as it is shown now";
    tap("隐藏");
    EXPECT_EQ(opacities(), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(Canvas, DrawingAMysteryBoxTakesNothingFromTheGamesChance) {
    Retained<MysteryBoxDataCfg> box = MysteryBoxDataCfg::create(2, 2);
    // Gives the box a reward that can be drawn, so that the drawing has something to choose from.
    box->setRewardWeight(MysteryBoxRewardType::Row, 10);
    Random::shared().seed(5);
    const std::uint32_t next = Random::shared().next();
    // The same seed gives the same numbers. If drawing the box took even one from the shared
    // generator, the number after it would be the second of the sequence and not `next`.
    Random::shared().seed(5);
    ASSERT_TRUE(CanvasDrawings::createTileNode(box));
    EXPECT_EQ(Random::shared().next(), next);
}

}  // namespace
}  // namespace plumvale
