/*
 * Drives the level editor's canvas through taps and drags, then compares three views of the
 * result: the tool state, the level being edited and the level that comes back after a test play.
 * The fixture opens a new level and finds palette items by tag and height, and the tests pick a
 * category, a kind and then a value or mode, in that order, because each choice decides what the
 * next can find. Cell taps then act according to the kind and mode in force. The read-back leaves
 * the editor, so checks on the canvas and the live level must come before it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "board/views/TilePositionUtil.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "editor/dialogs/EditerColorAlerts.h"
#include "editor/dialogs/EditerMysteryBoxInfoAlert.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevelManager.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/config/kinds/TargetingCfgs.h"
#include "support/UiTest.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

// The kind row stands lowest, the value palette of the chosen kind above it.
constexpr float kKindRowTop = 50;
// The two bands are half open: an item at y 49 belongs to the kind row, one at y 50 to the value
// row, and one at y 100 to neither.
constexpr float kValueRowTop = 100;

// Fixture with the store, the level's id and the canvas. `openNewLevel` must run first, because
// `level`, `drag` and `tapCell` go through `canvas_` without checking it.
class ElementPalettes : public UiTest {
protected:
    /// A new level's canvas; `prepare` changes the level before the canvas draws it.
    void openNewLevel(const std::function<void(EditerLevelCfg&)>& prepare = nullptr) {
        store_ = EditerLevelManager::getInstance();
        // Taken before the level is created, so it is the next free number: with 12 levels in the
        // store the new one is 13. The same id opens the scene here and finds the level again in
        // `playAndReadBack`.
        id_ = store_->totalLevelCount() + 1;
        // The level is created here only when there is something to change in it. Otherwise the
        // scene is simply opened with an id one past the count.
        if (prepare) prepare(*store_->createNewLevelCfg());
        Stage::replaceScene(LevelEditerLayer::sceneWithLevelID(id_));
        player::wait(0.5);
        // Fetched only after the wait, once the replaced scene is up. Fatal assertions need a
        // function returning void, so the canvas reaches the tests through the member and not as a
        // result.
        canvas_ = player::find<LevelEditerLayer>();
        ASSERT_TRUE(canvas_);
    }
    /// The visible palette item with that tag in the band of rows below `top` and above `bottom`.
    static MenuItem* itemTagged(int tag, float bottom, float top) {
        // Searches every radio menu found and returns the first match. The tag alone is not
        // enough, since kinds and values are both plain numbers; the height band tells a kind
        // tagged 4 from a value tagged 4.
        for (VTRadioMenu* row : player::findAll<VTRadioMenu>()) {
            for (Node* child : row->getChildren()) {
                const float y = child->getPosition().y;
                // The cast is unchecked, so a tag and band must only ever match menu items. The
                // height is the child's own position, not a world position.
                if (child->getTag() == tag && y >= bottom && y < top) return static_cast<MenuItem*>(child);
            }
        }
        // Null means that no such item is found, which the tests also use to prove that a palette
        // is hidden.
        return nullptr;
    }
    // Picks a kind from the category now open, so the category's tab has to be tapped before this.
    static void tapKind(ElementType kind) {
        MenuItem* item = itemTagged(toInt(kind), 0, kKindRowTop);
        ASSERT_TRUE(item) << "kind " << toInt(kind);
        player::tap(*item);
    }
    static void tapValue(int tag) {
        // Looks only above the kind row, so the kind must be picked first; the same tag can mean
        // different things under different kinds.
        MenuItem* item = itemTagged(tag, kKindRowTop, kValueRowTop);
        ASSERT_TRUE(item) << "value " << tag;
        player::tap(*item);
    }
    EditerLevelCfg* level() const { return canvas_->getLevelCfg(); }
    void drag(TilePoint from, TilePoint to) const {
        // Tile positions are local to the board's container, so both ends are converted to world
        // points through it before the pointer moves.
        const Node* board = canvas_->getBoardLayer()->getContainer();
        player::drag(board->toWorld(TilePositionUtil::getTilePosition(from)),
                     board->toWorld(TilePositionUtil::getTilePosition(to)), 0.5);
        // Gives the canvas time to handle the end of the drag before the test reads the level.
        player::wait(0.1);
    }
    void tapCell(TilePoint cell) const {
        player::tap(canvas_->getBoardLayer()->getContainer()->toWorld(TilePositionUtil::getTilePosition(cell)));
    }
    /// Plays the level, which writes the file, and reads it back.
    const EditerLevelCfg* playAndReadBack() {
        // Starting the test play leaves the editor. From here on `canvas_`, and `level()` which
        // goes through it, must not be used.
        tap("试玩");
        player::wait(3);
        EXPECT_FALSE(player::find<LevelEditerLayer>());
        // May be null, so callers assert on the result before they read from it. They only look at
        // it and do not own it.
        return store_->getLevelCfg(id_);
    }

    EditerLevelManager* store_ = nullptr;
    int id_ = 0;
    // Not owned: the layer lives in the scene and is gone once the level is played.
    LevelEditerLayer* canvas_ = nullptr;
};

// One row drives both halves of the test: `category`, `kind` and `tag` say what to tap, while
// `value` and `direction` say what the file must hold at `cell`. Tag and value are separate
// because a tag may choose a direction or a colour: tag 4 of the firecracker is stored as Right.
struct Placement {
    const char* category;
    ElementType kind;
    int tag;  // the palette's value tapped
    TilePoint cell;
    int value;                // the element value stored, or -1 where the palette sets no value
    DirectionType direction;  // the direction stored, or None where the palette sets none
};

// Places everything first and reads the file once, so the test also shows that a later choice
// leaves earlier placements alone.
TEST_F(ElementPalettes, WhatEachPaletteChoosesIsWhatTheNextPlacementStoresInTheFile) {
    using enum ElementType;
    // The cells must differ from one another and from {2, 4}, which is used after the loop; a
    // repeated cell would overwrite an earlier row's element and fail that row's check.
    const Placement placements[] = {
        {"元素1", Crate, 4, {2, 1}, 4, DirectionType::None},
        {"元素1", Coconut, 3, {2, 2}, 3, DirectionType::None},
        {"元素1", Firecracker, 4, {2, 3}, -1, DirectionType::Right},
        {"元素2", Bucket, 2, {3, 1}, 2, DirectionType::None},
        {"元素2", Vacuum, 3, {3, 2}, -1, DirectionType::Down},
        {"元素2", Rabbit, 1, {3, 3}, 1, DirectionType::None},
        {"元素2", FlowerBud, 3, {3, 4}, -1, DirectionType::None},  // the bloomed one of colour 4
        {"元素3", HoneyJar, 2, {4, 1}, 2, DirectionType::None},
        {"元素3", CrackerBox, 1, {4, 2}, 1, DirectionType::None},
        {"元素4", Mirror, 2, {5, 1}, 2, DirectionType::None},
        {"元素4", Key, 1, {5, 2}, 1, DirectionType::None},
        {"元素4", ChemicalBeaker, 1, {5, 3}, 1, DirectionType::None},
        {"元素5", ChickKnight, 2, {6, 1}, 2, DirectionType::None},
    };
    openNewLevel();
    // Each row taps its category again even when it is already open, so rows can be added or
    // reordered without regard to their neighbours.
    for (const Placement& placement : placements) {
        tap(placement.category);
        tapKind(placement.kind);
        tapValue(placement.tag);
        tapCell(placement.cell);
    }
    // The firecracker's second row sets its level.
    tap("元素1");
    // Picks the kind again because the loop ended on another category. No direction is tapped this
    // time: the Right chosen by tag 4 in the loop is still held, and the last check depends on
    // that.
    tapKind(Firecracker);
    tap("二级");
    tapCell({2, 4});
    shoot("palette-firecracker");

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    for (const Placement& placement : placements) {
        const ElementDataCfg* element = saved->getElementDataCfg(placement.cell.getRow(), placement.cell.getCol());
        ASSERT_TRUE(element) << toInt(placement.kind);
        // A flower bud is a kind of the palette only; what is stored is a Flower, so the expected
        // type is mapped before comparing.
        EXPECT_EQ(element->getElementType(), placement.kind == FlowerBud ? Flower : placement.kind);
        // -1 marks rows whose palette sets something other than the value, such as a direction or
        // a colour, and skips the check for them.
        if (placement.value >= 0) {
            EXPECT_EQ(element->getElementValue(), placement.value) << toInt(placement.kind);
        }
        if (placement.direction != DirectionType::None) {
            EXPECT_EQ(element->getDirectionType(), placement.direction) << toInt(placement.kind);
        }
    }
    EXPECT_EQ(saved->getElementDataCfg(2, 4)->getElementValue(), 2) << "a second-level firecracker";
    // The bud was tapped with tag 3 but must be stored with colour 4, so the tag is not the
    // colour.
    EXPECT_EQ(saved->getElementDataCfg(3, 4)->getColorValue(), ColorValue{4});
    EXPECT_EQ(saved->getElementDataCfg(2, 4)->getDirectionType(), DirectionType::Right) << "the direction stays";
}

// A tap looks for the label now on show and moves to the next, so each tap proves the label and
// each check proves the value behind the one that follows.
TEST_F(ElementPalettes, TogglesStepThroughTheirLabelsAndStoreWhatTheyShow) {
    openNewLevel();
    tap("元素2");
    tapKind(ElementType::Jar);
    // The tap on level 3 wraps round to level 1, which is why the next label to tap is the first
    // level's.
    tap("3级");  // shown first: jars start at level 3
    EXPECT_EQ(canvas_->tools().jarValue, 1);
    tap("1级");
    EXPECT_EQ(canvas_->tools().jarValue, 2);

    tapKind(ElementType::Plane);
    // The four steps close a circle: up gives 2, which is left; left gives 3, down; down gives 4,
    // right; and right gives 1, up again. The first entry spells out `std::pair` so that the type
    // of the braced ones after it can be deduced.
    for (const auto& [shown, next] : {std::pair{"向上", 2}, {"向左", 3}, {"向下", 4}, {"向右", 1}}) {
        tap(shown);
        EXPECT_EQ(canvas_->tools().planeDirection, next) << shown;
    }
    shoot("palette-plane");
}

// Uses one telling tag for each palette: 5 for the bowknot, the unset colour for the plain piece
// and 9 for the watch. Each is looked for in the value band alone.
TEST_F(ElementPalettes, OnlyThePickedKindsPaletteShowsAndAKindWithoutOneShowsNone) {
    openNewLevel();
    tap("元素2");
    tapKind(ElementType::Bowknot);
    // Proves that tag 5 can be found while the bowknot is picked; without it the absence checked
    // next would mean nothing.
    EXPECT_TRUE(itemTagged(5, kKindRowTop, kValueRowTop));
    tapKind(ElementType::BubbleSpawner);  // has no palette of its own
    EXPECT_FALSE(itemTagged(5, kKindRowTop, kValueRowTop)) << "the bowknot's row went with its kind";
    tapKind(ElementType::Item);
    EXPECT_TRUE(itemTagged(toInt(ColorValue::Unset), kKindRowTop, kValueRowTop)) << "the plain piece's colours";
    tap("元素3");
    tapKind(ElementType::Watch);
    EXPECT_TRUE(itemTagged(9, kKindRowTop, kValueRowTop));
    // Only the category changes and no kind is tapped, so the row has to go with the tab itself.
    tap("元素2");
    EXPECT_FALSE(itemTagged(9, kKindRowTop, kValueRowTop)) << "another category hides the watch's row";
}

// Follows one soda from its corners to the file, with walls laid across its way beforehand.
TEST_F(ElementPalettes, ASodaDrawnCellByCellIsLaidWithDoneAndTakesTheWallsAlongItsWay) {
    using enum TileDirection;
    // The edges that the way {2, 1} to {2, 4} to {5, 4} crosses. The right side of {2, 1} lies
    // between it and {2, 2}; three steps right and three steps down make six walls.
    const std::pair<TileDirection, TilePoint> along[] = {{Right, {2, 1}}, {Right, {2, 2}}, {Right, {2, 3}},
                                                         {Down, {2, 4}},  {Down, {3, 4}},  {Down, {4, 4}}};
    // The walls go in before the canvas is built, so it draws them from the start. The one at {6,
    // 6} lies off the way and shows that only crossed walls are taken.
    openNewLevel([&](EditerLevelCfg& cfg) {
        for (const auto& [side, cell] : along) {
            ASSERT_TRUE(cfg.setTileWallCfg(side, cell.getRow(), cell.getCol(), WallType::Rope, WallValue{2}));
        }
        ASSERT_TRUE(cfg.setTileWallCfg(Right, 6, 6, WallType::Rope, WallValue{2}));
    });
    tap("元素3");
    tapKind(ElementType::Soda);
    // Only the corners are tapped; the cells between them are filled in when the soda is laid.
    for (TilePoint corner : {TilePoint{2, 1}, TilePoint{2, 4}, TilePoint{5, 4}}) tapCell(corner);
    EXPECT_FALSE(level()->getElementDataCfg(2, 1)->getElementType() == ElementType::Soda) << "not laid before 完成";
    shoot("palette-soda");
    tap("完成");

    // The cast gives null for any other element, so the assertion checks the type as well as the
    // presence.
    const auto* soda = dynamic_cast<const SodaDataCfg*>(level()->getElementDataCfg(2, 1));
    ASSERT_TRUE(soda);
    // The soda keeps its three corners, not the seven cells it covers.
    EXPECT_EQ(soda->getTilePoints(), (TilePoints{{2, 1}, {2, 4}, {5, 4}}));
    EXPECT_FALSE(soda->getSodaColors().empty()) << "a new soda has its first colours";
    for (const auto& [side, cell] : along) EXPECT_FALSE(level()->getTileWallCfg(side, cell.getRow(), cell.getCol()));
    EXPECT_TRUE(level()->getTileWallCfg(Right, 6, 6)) << "a wall off its way stays";

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    // Read at the far end this time. The cell must lead to the same soda, whose corners still
    // start at {2, 1}.
    const auto* back = dynamic_cast<const SodaDataCfg*>(saved->getElementDataCfg(5, 4));
    ASSERT_TRUE(back) << "every cell of the soda is the soda's";
    EXPECT_EQ(back->getTilePoints(), (TilePoints{{2, 1}, {2, 4}, {5, 4}}));
}

// Each case must leave row 3 as it found it, since the next one draws on the same cells of the
// same level.
TEST_F(ElementPalettes, CancelAModeChangeOrAOneCellWayLaysNoSodaOrHose) {
    // `cells` are the corners tapped and `then` the buttons after them. Each list ends with 完成,
    // which would lay whatever corners were still pending, so a cancel or a mode change has to
    // have dropped them.
    struct Case {
        ElementType kind;
        std::vector<TilePoint> cells;
        std::vector<const char*> then;
    };
    using enum ElementType;
    const Case cases[] = {
        {Soda, {{3, 1}, {3, 3}}, {"取消", "完成"}},
        {Soda, {{3, 1}, {3, 3}}, {"删除", "增加", "完成"}},
        {Soda, {{3, 1}}, {"完成"}},
        {Hose, {{3, 1}, {3, 3}}, {"取消", "完成"}},
        {Hose, {{3, 1}, {3, 3}}, {"删除", "增加", "完成"}},
        {Hose, {{3, 1}}, {"完成"}},
    };
    openNewLevel();
    tap("元素3");
    for (const Case& c : cases) {
        tapKind(c.kind);
        for (TilePoint cell : c.cells) tapCell(cell);
        for (const char* button : c.then) tap(button);
        // Columns 1 to 3 include {3, 2}, which is never tapped but would be covered by a way from
        // {3, 1} to {3, 3}.
        for (int col = 1; col <= 3; ++col) {
            EXPECT_EQ(level()->getElementDataCfg(3, col)->getElementType(), ElementType::Item)
                << toInt(c.kind) << " " << c.then.front() << " " << col;
        }
    }
    // And a hose drawn in full is laid.
    tapKind(Hose);
    // The same two corners without a cancel do lay a hose, which shows that the cases above fail
    // to lay one because of their buttons or their single cell and not because of the cells
    // chosen. The check reads the untapped middle cell.
    tapCell({3, 1});
    tapCell({3, 3});
    tap("完成");
    EXPECT_EQ(level()->getElementDataCfg(3, 2)->getElementType(), Hose);
}

// Controls are recognised by their captions: the count belongs to adding and the spare list to
// editing, so one being present and the other absent tells the mode.
TEST_F(ElementPalettes, DrinkSpawnModesShowTheirControlsAndTargetsSetByTapsComeBackFromTheFile) {
    openNewLevel();
    tap("元素2");
    tapKind(ElementType::DrinkSpawner);
    EXPECT_TRUE(player::find("数量")) << "the drink count shows while adding";
    EXPECT_FALSE(player::find("备用"));
    tapCell({4, 4});
    ASSERT_TRUE(dynamic_cast<DrinkSpawnDataCfg*>(level()->getElementDataCfg(4, 4)));

    tap("编辑");
    EXPECT_FALSE(player::find("数量"));
    EXPECT_TRUE(player::find("备用"));
    // In edit mode the first touch on the spawner selects it; the touches after it set targets for
    // the list picked by the index button.
    tapCell({4, 4});
    EXPECT_TRUE(canvas_->getSelectedElementCfg());
    tap("1");
    tapCell({1, 1});
    tapCell({1, 2});
    // {1, 1} and {1, 2} are added and {1, 2} is then removed, which leaves one mark on the canvas
    // and one point in the file.
    tapCell({1, 2});  // a second tap takes it away again
    EXPECT_EQ(canvas_->drinkSpawnTargetNodes().size(), 1U);
    shoot("palette-drink-spawn");
    tap("备用");
    // Compares pointers: the selection must be the very element in the level, not an equal one.
    EXPECT_EQ(canvas_->getSelectedElementCfg(), level()->getElementDataCfg(4, 4)) << "the index keeps the selection";
    EXPECT_EQ(canvas_->drinkSpawnTargetNodes().size(), 0U) << "the spare list is empty";
    tap("增加");
    EXPECT_FALSE(canvas_->getSelectedElementCfg()) << "adding drops the selection";
    EXPECT_TRUE(player::find("数量"));

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    const auto* spawn = dynamic_cast<const DrinkSpawnDataCfg*>(saved->getElementDataCfg(4, 4));
    ASSERT_TRUE(spawn);
    // List 1 is the one edited under the button "1"; viewing the spare list afterwards must not
    // have changed it.
    EXPECT_EQ(spawn->getTargetPoints(1), (TilePoints{{1, 1}}));
}

// The sub-modes for adding and removing targets share one selection, while the rewards sub-mode
// clears it.
TEST_F(ElementPalettes, AMysteryBoxKeepsItsSelectionWhileItsTargetsAreEditedAndLosesItOtherwise) {
    openNewLevel();
    tap("元素3");
    tapKind(ElementType::MysteryBox);
    tapCell({4, 4});
    ASSERT_TRUE(dynamic_cast<MysteryBoxDataCfg*>(level()->getElementDataCfg(4, 4)));
    tap("编辑");
    // The sub-mode is chosen before the box is touched: the first touch then selects the box and
    // later ones add targets to it.
    tap("增加\n目标");
    tapCell({4, 4});
    ASSERT_TRUE(canvas_->getSelectedElementCfg());
    tapCell({1, 1});
    tapCell({1, 3});
    tap("删除\n目标");
    EXPECT_TRUE(canvas_->getSelectedElementCfg()) << "from adding targets to removing them";
    // The box is not touched again before this tap, so the removal works only if the selection has
    // survived the change of sub-mode. Two targets less one leaves {1, 1}.
    tapCell({1, 3});
    EXPECT_EQ(canvas_->mysteryBoxTargetNodes().size(), 1U);
    shoot("palette-mystery-box");
    tap("概率");
    EXPECT_FALSE(canvas_->getSelectedElementCfg()) << "the rewards sub-mode selects nothing";
    // A box is written only with a reward, which its dialog gives.
    dynamic_cast<MysteryBoxDataCfg*>(level()->getElementDataCfg(4, 4))->setRewardWeight(MysteryBoxRewardType::Bomb, 1);

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    const auto* box = dynamic_cast<const MysteryBoxDataCfg*>(saved->getElementDataCfg(4, 4));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getTargetPoints(), (TilePoints{{1, 1}}));
}

// Takes four kinds through the same round: open the dialog, change one thing, close it, and check
// the canvas at once and the file at the end.
TEST_F(ElementPalettes, EachObjectDialogOpensFromItsModeAndWhatItSetsIsDrawnAndComesBackFromTheFile) {
    openNewLevel();
    // Looks the node up afresh on each call, so calls before and after a redraw can give different
    // nodes.
    const auto elementNode = [this](TilePoint cell) {
        return canvas_->drawings().elementNodes.find(cell.getRow(), cell.getCol());
    };
    // Closes the open dialog and checks that the element it edited is drawn anew.
    const auto closeAndSeeRedrawn = [&](TilePoint cell) {
        // Must be read before the dialog closes. The old node may be gone afterwards, so the
        // pointer is only compared and never followed.
        const Node* before = elementNode(cell);
        tap("关闭");
        player::wait(0.5);
        EXPECT_TRUE(elementNode(cell));
        EXPECT_NE(elementNode(cell), before) << "drawn again when its dialog closes";
    };

    tap("元素3");
    tapKind(ElementType::MysteryBox);
    tapCell({4, 4});
    tap("编辑");
    // The rewards sub-mode has to be on before the touch for the box's cell to open this dialog.
    tap("概率");
    tapCell({4, 4});
    player::wait(0.5);
    auto* boxDialog = player::find<EditerMysteryBoxInfoAlert>();
    ASSERT_TRUE(boxDialog) << "a touch on a box with 概率 opens its rewards";
    EditBox* bombs = boxDialog->getRewardWeightBox(MysteryBoxRewardType::Bomb);
    ASSERT_TRUE(bombs);
    player::tap(*bombs);
    Input::typeText("40");
    // Enter ends the typing before the dialog is closed; the 40 is then expected as the weight in
    // the file.
    Input::editKey(EditKey::Enter);
    player::wait(0.1);
    closeAndSeeRedrawn({4, 4});

    tapKind(ElementType::Soda);
    for (TilePoint corner : {TilePoint{2, 1}, TilePoint{2, 3}}) tapCell(corner);
    tap("完成");
    tap("编辑");
    // The middle of the soda from {2, 1} to {2, 3}, a cell that was not tapped while drawing it.
    tapCell({2, 2});
    player::wait(0.5);
    ASSERT_TRUE(player::find<EditerSodaColorAlert>()) << "a touch on any cell of a soda in 编辑 opens its cans";
    std::vector<MenuItem*> cans;
    for (MenuItem* item : player::findAll<MenuItem>()) {
        // The dialog's colour choices are menu items too, but sit in a radio menu; leaving those
        // out and asking for the child tagged 999 keeps only the cans.
        if (!dynamic_cast<VTRadioMenu*>(item->getParent()) && item->getChildByTag(999)) cans.push_back(item);
    }
    ASSERT_GE(cans.size(), 2U);
    // The colour is chosen first by its picture and the can is tapped second. Can 1 is then
    // expected to be yellow at index 1 of the soda's colours.
    tap("Soda/3.png");
    player::tap(*cans[1]);
    closeAndSeeRedrawn({2, 1});

    tap("元素4");
    tapKind(ElementType::DoughnutPlatter);
    tapCell({6, 2});
    tap("设置");
    tapCell({6, 2});
    player::wait(0.5);
    const auto* doughnuts = player::find<EditerDoughnutColorAlert>();
    ASSERT_TRUE(doughnuts) << "a touch on a platter in 设置 opens its doughnuts";
    // A colour that the level surely has, taken from its own list and not fixed here, so the test
    // does not depend on a new level's defaults.
    const ColorValue first = level()->getInitItemColors().front();
    MenuItem* lastDoughnut = nullptr;
    for (VTRadioMenu* row : player::findAll<VTRadioMenu>()) {
        // The tag for this colour on the doughnut at index 3: a colour numbered 2 gives tag 32.
        // Rows without that tag give null and are passed over.
        Node* item = row->getChildByTag(30 + toInt(first));
        // Climbs from the row to its ancestors and accepts it only if the dialog is among them,
        // because the palettes are radio menus as well. Once an item is found the loop no longer
        // runs, so the first match stays.
        for (Node* above = row; item && above && !lastDoughnut; above = above->getParent()) {
            if (above == doughnuts) lastDoughnut = static_cast<MenuItem*>(item);
        }
    }
    ASSERT_TRUE(lastDoughnut);
    player::tap(*lastDoughnut);
    closeAndSeeRedrawn({6, 2});

    tapKind(ElementType::Dice);
    // Remembered because the toggle may switch the colour either on or off; the later checks ask
    // for the opposite of this, whichever it was.
    const bool hadFirst = level()->containDiceColor(first);
    // For dice no cell is touched: the colours belong to the level and not to one element, so the
    // mode button opens the dialog directly.
    tap("编辑");
    player::wait(0.5);
    ASSERT_TRUE(player::find<EditerDiceColorAlert>()) << "the dice palette's 编辑 opens the level's dice colours";
    shoot("dice-colours-from-palette");
    for (MenuItemToggle* toggle : player::findAll<MenuItemToggle>()) {
        if (toggle->getTag() == toInt(first)) player::tap(*toggle);
    }
    tap("关闭");
    player::wait(0.5);
    EXPECT_NE(level()->containDiceColor(first), hadFirst);
    MenuItem* diceItem = itemTagged(toInt(first), kKindRowTop, kValueRowTop);
    ASSERT_TRUE(diceItem);
    // If the colour was there before, the toggle removed it and its item must be disabled; if it
    // was not, the item must now be enabled.
    EXPECT_EQ(diceItem->isEnabled(), !hadFirst) << "the dice row follows the dice colours";

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    const auto* box = dynamic_cast<const MysteryBoxDataCfg*>(saved->getElementDataCfg(4, 4));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getRewardWeight(MysteryBoxRewardType::Bomb), 40);
    const auto* soda = dynamic_cast<const SodaDataCfg*>(saved->getElementDataCfg(2, 1));
    ASSERT_TRUE(soda);
    EXPECT_EQ(soda->getSodaColors().at(1), ColorValue::Yellow);
    const auto* platter = dynamic_cast<const DoughnutPlatterDataCfg*>(saved->getElementDataCfg(6, 2));
    ASSERT_TRUE(platter);
    EXPECT_EQ(platter->getColorValues()[3], first);
    EXPECT_NE(saved->containDiceColor(first), hadFirst);
}

// Covers the three ways a pinata gets its targets: by taps, from the defaults when it is placed,
// and from the defaults when it is edited.
TEST_F(ElementPalettes, PinataTargetsSetByTapsBecomeTheDefaultsThatNewPinatasTakeAndComeBackFromTheFile) {
    const auto targetsAt = [this](TilePoint cell) {
        const auto* pinata =
            dynamic_cast<const PinataDataCfg*>(level()->getElementDataCfg(cell.getRow(), cell.getCol()));
        // The point {-1, -1} stands for "no pinata here", so a cell without one cannot pass for a
        // pinata with an empty target list.
        return pinata ? pinata->getTargetPoints() : TilePoints{{-1, -1}};
    };
    openNewLevel();
    tap("元素2");
    tapKind(ElementType::Pinata);
    tapValue(2);
    tapCell({4, 4});
    EXPECT_EQ(level()->getElementDataCfg(4, 4)->getElementValue(), 2);
    tap("编辑");
    tapCell({4, 4});
    // {4, 4} was touched just before and is the selection, so these touches are targets and place
    // no pinatas.
    tapCell({1, 1});
    tapCell({1, 2});
    EXPECT_EQ(canvas_->pinataTargetNodes().size(), 2U);
    shoot("palette-pinata");
    // Stores the selected pinata's two targets as the defaults that the rest of the test draws on.
    tap("设置\n默认");

    // Picking a value returns to placing. Without it the touch on {6, 6} would be a third target
    // for the pinata still selected.
    tapValue(1);
    EXPECT_FALSE(canvas_->getSelectedElementCfg()) << "a value leaves the editing";
    EXPECT_EQ(canvas_->pinataTargetNodes().size(), 0U);
    tapCell({6, 6});
    EXPECT_EQ(targetsAt({6, 6}), (TilePoints{{1, 1}, {1, 2}})) << "a new pinata takes the defaults";
    tap("是");  // now "否": new pinatas aim at nothing
    tapCell({7, 7});
    EXPECT_EQ(targetsAt({7, 7}), TilePoints{});

    // The pinata placed with no targets is selected so that the defaults can be given to it
    // afterwards, with the toggle still at 否.
    tap("编辑");
    tapCell({7, 7});
    tap("使用\n默认");
    EXPECT_EQ(targetsAt({7, 7}), (TilePoints{{1, 1}, {1, 2}}));
    EXPECT_EQ(canvas_->pinataTargetNodes().size(), 2U);

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    // All three must agree in the file although each got its targets in a different way.
    for (TilePoint cell : {TilePoint{4, 4}, TilePoint{6, 6}, TilePoint{7, 7}}) {
        const auto* pinata = dynamic_cast<const PinataDataCfg*>(saved->getElementDataCfg(cell.getRow(), cell.getCol()));
        ASSERT_TRUE(pinata);
        EXPECT_EQ(pinata->getTargetPoints(), (TilePoints{{1, 1}, {1, 2}}));
    }
}

// Works for the live level and the saved one alike, and for paints and poppers, both of which are
// read as throwers. {-1, -1} marks a cell with no thrower, as distinct from one with no targets.
TilePoints targetsOf(const LevelCfg& level, TilePoint cell) {
    const auto* thrower = dynamic_cast<const ThrowerDataCfg*>(level.getElementDataCfg(cell.getRow(), cell.getCol()));
    return thrower ? thrower->getTargetPoints() : TilePoints{{-1, -1}};
}

// Keeps two kinds of default apart: the level's own list of default targets, and the copy that the
// set and use buttons pass from one paint to another.
TEST_F(ElementPalettes, PaintTargetsAndTheLevelsDefaultsAreSetByTapsAndRectanglesAndComeBackFromTheFile) {
    // What the taps below add up to: a touch on {6, 6} and a rectangle over {7, 1} and {7, 2}.
    const TilePoints own{{6, 6}, {7, 1}, {7, 2}};
    openNewLevel();
    tap("元素3");
    tapKind(ElementType::Paint);
    tapValue(2);
    tapCell({4, 4});
    EXPECT_EQ(level()->getElementDataCfg(4, 4)->getColorValue(), ColorValue{2});

    tap("默认\n目标点");
    tapCell({1, 1});
    // A drag marks the whole rectangle between its ends: three cells here, which with {1, 1} make
    // four.
    drag({2, 1}, {2, 3});
    EXPECT_EQ(level()->getPaintDefaultTargetPoints().size(), 4U);
    EXPECT_EQ(canvas_->targetPointNodes().size(), 4U);
    tap("编辑");
    EXPECT_EQ(canvas_->targetPointNodes().size(), 0U) << "leaving the defaults takes their marks";
    tapCell({4, 4});
    // The paint is selected in edit mode first; only then does this sub-mode turn touches and
    // drags into targets of that paint.
    tap("目标点");
    tapCell({6, 6});
    drag({7, 1}, {7, 2});
    EXPECT_EQ(targetsOf(*level(), {4, 4}), own);
    shoot("palette-paint");
    // Copies the selected paint's three targets for later use. The level's default list keeps its
    // four cells, as the last check shows.
    tap("设置\n默认");

    tapValue(1);  // a colour places again
    EXPECT_FALSE(canvas_->getSelectedElementCfg());
    EXPECT_FALSE(player::find("设置\n默认"));
    tapCell({5, 5});
    tap("编辑");
    tapCell({5, 5});
    // Here the button is used from edit mode, without the target sub-mode. {5, 5} gets the three
    // copied targets, not the level's four.
    tap("使用\n默认");
    EXPECT_EQ(targetsOf(*level(), {5, 5}), own);
    EXPECT_EQ(canvas_->targetPointNodes().size(), own.size());

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    EXPECT_EQ(targetsOf(*saved, {4, 4}), own);
    EXPECT_EQ(targetsOf(*saved, {5, 5}), own);
    EXPECT_EQ(saved->getPaintDefaultTargetPoints().size(), 4U);
}

// The popper's default targets have their own list and their own rule for when marks show, so the
// kind is left and picked again with that mode still on.
TEST_F(ElementPalettes, PopperDefaultTargetsShowWhenTheKindIsPickedAgainAndComeBackFromTheFile) {
    openNewLevel();
    tap("元素4");
    tapKind(ElementType::Popper);
    EXPECT_TRUE(player::find("数量"));
    tapCell({4, 4});
    tap("默认\n目标点");
    EXPECT_FALSE(player::find("数量")) << "the count is for placing";
    drag({1, 1}, {1, 2});
    EXPECT_EQ(canvas_->targetPointNodes().size(), 2U);
    // Takes away the marks only; the targets stay in the level, which the return to the popper
    // shows.
    tapKind(ElementType::Mirror);
    EXPECT_EQ(canvas_->targetPointNodes().size(), 0U) << "another kind takes the marks";
    tapKind(ElementType::Popper);
    EXPECT_EQ(canvas_->targetPointNodes().size(), 2U) << "the defaults show again at once";
    shoot("palette-popper");

    tap("编辑");
    EXPECT_TRUE(player::find("设置\n默认"));
    tapCell({4, 4});
    tap("目标点");
    EXPECT_FALSE(player::find("设置\n默认")) << "the popper copies in its edit mode alone";
    tapCell({6, 6});
    // The two default targets are not mixed in: the popper holds just the cell tapped for it.
    EXPECT_EQ(targetsOf(*level(), {4, 4}), (TilePoints{{6, 6}}));
    tap("增加");
    EXPECT_FALSE(canvas_->getSelectedElementCfg());

    const EditerLevelCfg* saved = playAndReadBack();
    ASSERT_TRUE(saved);
    EXPECT_EQ(targetsOf(*saved, {4, 4}), (TilePoints{{6, 6}}));
    EXPECT_EQ(saved->getPopperDefaultTargetPoints(), (TilePoints{{1, 1}, {1, 2}}));
}

// Changes the level's colours while the info screen covers the canvas, then checks that closing
// the screen brings the palettes into line.
TEST_F(ElementPalettes, TheColourRowsOfTheKindsFollowTheLevelsColoursWhenTheInfoScreenCloses) {
    const int red = toInt(ColorValue::Red);
    openNewLevel();
    tap("元素1");
    tapKind(ElementType::Paw);
    // Red is chosen as the paw's colour beforehand, so the removal also hits a choice in use and
    // not just an item in a row.
    tapValue(red);
    tap("基础信息");
    player::wait(0.5);
    // Changes the level directly and not through the screen's controls. The canvas still exists
    // under the open screen, so `level()` can be used.
    level()->removeInitItemColor(ColorValue::Red);
    Stage::popScene();
    player::wait(0.5);
    // The same canvas must have come back; a rebuilt one would have fresh palettes and leave
    // `canvas_` stale.
    ASSERT_EQ(player::find<LevelEditerLayer>(), canvas_);

    EXPECT_EQ(canvas_->tools().pawColor, toInt(ColorValue::Unset)) << "a paw of a colour gone becomes random";
    const struct {
        const char* category;
        ElementType kind;
    } rows[] = {{"元素1", ElementType::Paw},
                {"元素1", ElementType::ItemSpawner},
                {"元素2", ElementType::Plane},
                {"元素3", ElementType::ColoredBox}};
    for (const auto& row : rows) {
        tap(row.category);
        tapKind(row.kind);
        const MenuItem* item = itemTagged(red, kKindRowTop, kValueRowTop);
        ASSERT_TRUE(item) << toInt(row.kind);
        EXPECT_FALSE(item->isEnabled()) << toInt(row.kind);
        // The control: blue is still in the level, so a row that was disabled as a whole would
        // fail here.
        const MenuItem* blue = itemTagged(toInt(ColorValue::Blue), kKindRowTop, kValueRowTop);
        ASSERT_TRUE(blue);
        EXPECT_TRUE(blue->isEnabled()) << toInt(row.kind);
    }
}

TEST_F(ElementPalettes, EveryKindWithValuesOrModesShowsItsPaletteAndTheOthersShowNone) {
    // Asks only whether anything stands in the value band, whatever its tag, so it works for rows
    // of values and of modes alike.
    const auto valueRowShown = [] {
        for (VTRadioMenu* row : player::findAll<VTRadioMenu>()) {
            for (Node* child : row->getChildren()) {
                if (child->getPosition().y >= kKindRowTop && child->getPosition().y < kValueRowTop) return true;
            }
        }
        return false;
    };
    using enum ElementType;
    // Each category's kinds are split by whether a palette is expected. A kind that gains or loses
    // one has to move between the lists.
    const struct {
        const char* category;
        std::vector<ElementType> with;
        std::vector<ElementType> without;
    } categories[] = {
        {"元素1",
         {Paw, Windmill, Crate, Coconut, Cherry, ItemSpawner, Firecracker},
         {Drink, GrapeJam, PeachPlatter, FireBalloon}},
        {"元素2",
         {Bowknot, Plane, Jar, Vacuum, DrinkSpawner, Bucket, FlowerBud, Pinata, Rabbit},
         {BubbleSpawner, Candy}},
        {"元素3", {MysteryBox, Soda, Watch, Spool, BoomBox, Hose, CrackerBox, Paint, HoneyJar, ColoredBox}, {MagicOrb}},
        {"元素4",
         {Dice, FireworkBox, Mirror, Popper, DoughnutPlatter, Key, ChemicalShelf, ChemicalBeaker, PlantSculpture},
         {Birdhouse}},
        {"元素5", {BigFishBox, SmallFishBox, ChickKnight}, {}},
    };
    openNewLevel();
    for (const auto& category : categories) {
        tap(category.category);
        for (ElementType kind : category.with) {
            tapKind(kind);
            EXPECT_TRUE(valueRowShown()) << toInt(kind);
            shoot(std::string("palette-kind-") + std::to_string(toInt(kind)));
        }
        // These come after the kinds with palettes, so the first of them also shows that the last
        // palette was taken away and did not linger.
        for (ElementType kind : category.without) {
            tapKind(kind);
            EXPECT_FALSE(valueRowShown()) << toInt(kind);
        }
    }
}

// Typing a number outside the bounds must leave the nearest allowed one, both in the box and in
// the tool state.
TEST_F(ElementPalettes, EveryNumberBoxHoldsWhatIsTypedToTheBoundsOfItsValue) {
    using enum ElementType;
    using S = EditerToolState;
    // One row is one number typed into one box. Pairs of rows show both ends of a range: for the
    // drink count 8 becomes 5 and 0 becomes 1, and for paint 9 becomes 7 and 1 becomes 3.
    const struct {
        const char* category;
        std::optional<ElementType> kind;  // none for a special tool, which `mode` picks
        const char* mode;                 // tapped before the box is found; empty for none
        const char* typed;
        int kept;
        // A pointer to the member of the tool state that the box edits, so a single loop can check
        // a different field for each row.
        int S::*member;
    } boxes[] = {
        {"元素2", Plane, "", "0", 1, &S::planeCollectCount},
        {"元素2", DrinkSpawner, "", "8", 5, &S::drinkSpawnCount},
        {"元素2", DrinkSpawner, "", "0", 1, &S::drinkSpawnCount},
        {"元素3", Paint, "", "9", 7, &S::paintCount},
        {"元素3", Paint, "", "1", 3, &S::paintCount},
        {"元素4", Dice, "", "0", 1, &S::diceCount},
        {"元素4", Dice, "", "9", 6, &S::diceCount},
        {"元素4", FireworkBox, "", "9", 5, &S::fireworkBoxCount},
        {"元素4", FireworkBox, "", "1", 3, &S::fireworkBoxCount},
        {"元素4", Popper, "", "9", 6, &S::popperCount},
        {"元素4", ChemicalShelf, "", "0", 1, &S::chemicalShelfCollectCount},
        {"元素4", ChemicalShelf, "优先\n级", "5", 1, &S::chemicalShelfPriority},  // no shelf on the board yet
        {"特殊", std::nullopt, "移动\n格子", "0", 1, &S::movableTileSpeed},
        {"特殊", std::nullopt, "保险\n箱", "0", 1, &S::cofferCollectCount},
    };
    openNewLevel();
    for (const auto& box : boxes) {
        tap(box.category);
        if (box.kind) tapKind(*box.kind);
        if (*box.mode) tap(box.mode);
        const std::string what = std::string(box.category) + " " + std::to_string(box.kind ? toInt(*box.kind) : -1) +
                                 " " + box.mode + " typed " + box.typed;
        const std::vector<EditBox*> shown = player::findAll<EditBox>();
        // Exactly one box may show, because the box is taken by being the only one; a second would
        // make it unclear which value is being typed.
        ASSERT_EQ(shown.size(), 1U) << what;
        retype(shown.front(), box.typed);
        EXPECT_EQ(shown.front()->getString(), std::to_string(box.kept)) << what;
        // Checked apart from the text, since a box could show the corrected number while the tool
        // still held the typed one.
        EXPECT_EQ(canvas_->tools().*box.member, box.kept) << what;
    }
}

// A drag from {3, 3} both makes the spool there and ties the piece at the other end to it. Two
// drags from the same cell give one spool with two pieces.
TEST_F(ElementPalettes, SpoolsLinkByADragAndTheDeleteModeReleasesAPieceOrTakesTheSpool) {
    openNewLevel();
    tap("元素3");
    tapKind(ElementType::Spool);
    drag({3, 3}, {3, 4});
    drag({3, 3}, {4, 3});
    ASSERT_EQ(level()->getElementDataCfg(3, 4)->getLockedType(), LockedType::Thread);
    ASSERT_EQ(level()->getElementDataCfg(4, 3)->getLockedType(), LockedType::Thread);
    // What a touch deletes depends on the cell: on a tied piece only the thread goes, on the spool
    // the spool goes and its remaining thread with it.
    tap("删除");
    tapCell({3, 4});
    EXPECT_EQ(level()->getElementDataCfg(3, 4)->getLockedType(), LockedType::None) << "the piece is released";
    EXPECT_EQ(level()->getElementDataCfg(3, 3)->getElementType(), ElementType::Spool) << "the spool stays";
    tapCell({3, 3});
    EXPECT_NE(level()->getElementDataCfg(3, 3)->getElementType(), ElementType::Spool);
    EXPECT_EQ(level()->getElementDataCfg(4, 3)->getLockedType(), LockedType::None) << "its other piece goes free too";
}

// The capacity and priority boxes are told apart by their captions and never show together.
TEST_F(ElementPalettes, TheChemicalShelfShowsTheBoxOfWhatEachModeSets) {
    // The modes are tapped in this order on one shelf palette, so each row also checks that the
    // box of the mode before it is gone. Adding comes last and must bring back the capacity box
    // that the priority mode hid.
    const struct {
        const char* mode;
        bool capacity;
        bool priority;
    } modes[] = {{"删除", false, false}, {"数量", true, false}, {"优先\n级", false, true}, {"增加", true, false}};
    openNewLevel();
    tap("元素4");
    tapKind(ElementType::ChemicalShelf);
    for (const auto& mode : modes) {
        tap(mode.mode);
        EXPECT_EQ(player::find("收集") != nullptr, mode.capacity) << mode.mode;
        EXPECT_EQ(player::find("优先级") != nullptr, mode.priority) << mode.mode;
    }
}

}  // namespace
}  // namespace plumvale
