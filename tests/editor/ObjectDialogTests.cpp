/*
 * Drives the dialogs that open over the level canvas, for entrance rules, blankets, mystery boxes
 * and the colours of dice, sodas and doughnuts, and checks their edits against the level's own cfg
 * objects. The fixtures open the canvas and switch it to the mode in which touches on the board
 * open the dialog wanted; other dialogs are opened by a call on the canvas. Values reach the cfg
 * while a dialog is open, whereas labels and drawings on the canvas, and the level's default
 * mystery box, are checked after it closes. Hence the tests close a dialog and wait before they
 * look at those.
 */
#include <gtest/gtest.h>

#include "board/views/TilePositionUtil.h"
#include "board/views/overlays/BlanketNode.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/dialogs/EditerBlanketInfoAlert.h"
#include "editor/dialogs/EditerColorAlerts.h"
#include "editor/dialogs/EditerGeneratorDirectionAlert.h"
#include "editor/dialogs/EditerMysteryBoxInfoAlert.h"
#include "editor/dialogs/InitialElementsEditerAlert.h"
#include "editor/dialogs/TileGeneratorEditerAlert.h"
#include "engine/scene/Stage.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerAreaCfgs.h"
#include "level-document/EditerLevelManager.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "support/UiTest.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

using Column = TileGeneratorEditerAlert::Column;
using G = GeneratorType;

/// A shipped level with a row of entrances on top.
constexpr int kShippedLevel = 212;

class GeneratorDialog : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        store_ = EditerLevelManager::getInstance();
        id_ = kShippedLevel;
        Stage::replaceScene(LevelEditerLayer::sceneWithLevelID(id_));
        player::wait(0.5);
        canvas_ = player::find<LevelEditerLayer>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use canvas_
        // unchecked.
        ASSERT_TRUE(canvas_);
        for (int col = 0; col < level()->getTileMapWidth(); ++col) {
            // A cell may have no tile, hence the null check. The scan goes by rising column, so
            // entrances_[0] is the leftmost entrance.
            const TileDataCfg* tile = level()->getTileDataCfgAt(0, col);
            if (tile && tile->getTileType() == TileType::Entrance) entrances_.emplace_back(0, col);
        }
        ASSERT_GE(entrances_.size(), 2u) << "a new level has a row of entrances";
        // Switches the canvas to the rules, the mode in which a touch on an entrance opens its
        // dialog; openOn depends on it.
        tap("规则");
    }

    EditerLevelCfg* level() const { return canvas_->getLevelCfg(); }
    // Cell positions are in the space of the board's container and are turned into a world point
    // for the tap. Returns null if no dialog has opened.
    TileGeneratorEditerAlert* openOn(TilePoint cell) const {
        player::tap(canvas_->getBoardLayer()->getContainer()->toWorld(TilePositionUtil::getTilePosition(cell)));
        player::wait(0.5);
        return player::find<TileGeneratorEditerAlert>();
    }
    // The cell must have a tile, as those in entrances_ do; there is no null check.
    int ruleOf(TilePoint cell) const {
        return level()->getTileDataCfgAt(cell.getRow(), cell.getCol())->getGeneratorID();
    }
    // Gives an empty string for a cell without a label, so a missing label shows up as a failed
    // comparison and not as a crash.
    std::string entryText(TilePoint cell) const {
        const Node* label = canvas_->getBoardLayer()->getEntryLabels().find(cell.getTilePointKey());
        return label ? label->caption() : "";
    }

    // The tag is the number of the type. The scale must be below 0.7 as well, so a larger toggle
    // that happens to have the same tag is passed over.
    static MenuItemToggle* typeToggle(G type) {
        for (MenuItemToggle* toggle : player::findAll<MenuItemToggle>()) {
            if (toggle->getTag() == toInt(type) && toggle->getScale() < 0.7f) return toggle;
        }
        return nullptr;
    }
    static void close() {
        tap("关闭");
        player::wait(0.5);
    }

    EditerLevelManager* store_ = nullptr;
    int id_ = 0;
    LevelEditerLayer* canvas_ = nullptr;
    std::vector<TilePoint> entrances_;
};

TEST_F(GeneratorDialog, RulesAreAddedCopiedAndDeletedAndEveryEntranceShowsItsRuleWhenTheDialogCloses) {
    const TilePoint first = entrances_[0];
    const TilePoint second = entrances_[1];
    TileGeneratorEditerAlert* dialog = openOn(first);
    ASSERT_TRUE(dialog) << "a touch on an entrance in the rules opens the dialog";
    ASSERT_TRUE(level()->getTileGeneratorCfgWithID(0)) << "the default rule is made when the level has none";
    tap("增加");
    EXPECT_EQ(ruleOf(first), 1) << "the touched entrance takes the new rule";
    shoot("generator-dialog");
    // The entrance labels are read after closing, because that is when the canvas brings them up
    // to date.
    close();
    // The label ends in the number of the rule; an entrance on the default rule 0 shows plain 入口.
    EXPECT_EQ(entryText(first), "入口-1");

    ASSERT_TRUE(openOn(second));
    tap("规则1");
    EXPECT_EQ(ruleOf(second), 1);
    // The copy is made from rule 1 and takes the next number, 2, and the second entrance moves
    // over to it.
    tap("复制");
    EXPECT_EQ(ruleOf(second), 2) << "the copy is chosen";
    // Puts the second entrance back on rule 1, so the deletion that follows hits a rule used by
    // both entrances. It also makes rule 1 the chosen one, which is the rule that 删除 removes.
    tap("规则1");
    tap("删除");
    EXPECT_FALSE(level()->getTileGeneratorCfgWithID(1));
    EXPECT_EQ(ruleOf(first), 0) << "the entrances of a deleted rule fall back to the default";
    EXPECT_EQ(ruleOf(second), 0);
    // The entrance has fallen back to rule 0, so this tap is aimed at the default, which must
    // survive it.
    tap("删除");
    EXPECT_TRUE(level()->getTileGeneratorCfgWithID(0)) << "the default rule stays";
    close();
    EXPECT_FALSE(player::find<TileGeneratorEditerAlert>());
    EXPECT_EQ(entryText(first), "入口") << "the other entrance of the deleted rule lost its number too";
    EXPECT_EQ(entryText(second), "入口");
}

TEST_F(GeneratorDialog, KindsNumbersDirectionsAndFirstDropsAreStoredAsShownAndKeptInTheFile) {
    const TilePoint entrance = entrances_[0];
    ASSERT_TRUE(openOn(entrance));
    tap("增加");
    TileGeneratorEditerAlert* dialog = player::find<TileGeneratorEditerAlert>();
    // The rule just added, number 1. The pointer is read after each edit to see that the dialog
    // writes straight into the level.
    EditerTileGeneratorCfg* rule = dialog->getCurrentGeneratorCfg();
    retype(dialog->getColorWeightBox(level()->getInitItemColors().front()), "25");
    EXPECT_EQ(rule->getColorSpawnWeight(level()->getInitItemColors().front()), 25);

    for (const G kind : {G::Firecracker, G::Watch, G::Jar}) player::tap(*typeToggle(kind));
    // Three kinds are chosen already, so this fourth must be refused and its toggle left at index
    // 0.
    player::tap(*typeToggle(G::Row));
    EXPECT_EQ(rule->getGeneratorTypes(), (std::vector{G::Firecracker, G::Watch, G::Jar})) << "three kinds at most";
    EXPECT_EQ(typeToggle(G::Row)->getSelectedIndex(), 0);

    struct Typed {
        Column column;
        G type;
        const char* text;
        int kept;
    };
    // Some numbers lie outside their column's range and are pulled to the nearest bound: a spawn
    // count of -4 becomes 0 and a weight of 250 becomes 100. The bounds of a value depend on the
    // kind, with 2 the most for a firecracker and 3 for a jar, and a watch's 0 is raised to 1. The
    // last two cases are in range and stay as typed.
    const Typed cases[] = {
        {Column::SpawnCount, G::Jar, "-4", 0},
        {Column::Weight, G::Jar, "250", 100},
        {Column::Value, G::Firecracker, "7", 2},
        {Column::Value, G::Watch, "0", 1},
        {Column::Value, G::Jar, "5", 3},
        {Column::MaxCount, G::Watch, "4", 4},
        {Column::Weight, G::Firecracker, "30", 30},
    };
    for (const Typed& typed : cases) {
        EditBox* box = dialog->getGeneratorBox(typed.column, typed.type);
        retype(box, typed.text);
        EXPECT_EQ(box->getString(), std::to_string(typed.kept)) << typed.text;
    }
    EXPECT_EQ(rule->getGeneratorValue(G::Jar), 3) << "the dialog caps a jar below the document's bound";

    tap("方向");
    ASSERT_TRUE(player::find<EditerGeneratorDirectionAlert>());
    // The stored list must equal the two directions tapped, in that order, so the rule had none
    // before.
    tap("左");
    tap("右下");
    EXPECT_EQ(rule->getGeneratorCfg(G::Firecracker)->getDirectionTypes(),
              (std::vector{DirectionType::Left, DirectionType::DownRight}));
    shoot("generator-directions");
    // Closes the directions and leaves the rule dialog open beneath for the taps that follow.
    close();

    tap("编辑");
    ASSERT_TRUE(player::find<InitialElementsEditerAlert>());
    // The count goes 1, 2, 1, 2, so both adding and deleting have to work to end at two.
    tap("增加");
    tap("增加");
    tap("删除");
    tap("增加");
    EXPECT_EQ(rule->getInitialElementCfgs().size(), 2u);
    shoot("generator-initial-elements");
    close();
    ASSERT_TRUE(rule->isVisible()) << "a new rule other than the default is shown";
    tap("显示");
    EXPECT_FALSE(rule->isVisible());
    shoot("generator-rule");
    close();

    // Playing the level writes it to its file. The reload then makes the store read that file, so
    // the checks below see what was saved and not the objects edited above.
    tap("试玩");
    player::wait(3);
    store_->reloadLevelCfg(id_);
    // Fetched anew by id from the reloaded level, since rule belongs to the copy edited before.
    const TileGeneratorCfg* saved = store_->getLevelCfg(id_)->getTileGeneratorCfgWithID(1);
    ASSERT_TRUE(saved) << "the rule is in the file";
    // The file holds the bounded numbers, 2 and 100, and not the typed 7 and 250.
    EXPECT_EQ(saved->getGeneratorValue(G::Firecracker), 2);
    EXPECT_EQ(saved->getGeneratorWeight(G::Jar), 100);
    EXPECT_EQ(saved->getInitialElementCfgs().size(), 2u);
    EXPECT_FALSE(saved->isVisible());
}

// Opens a newly created level in the 特殊 mode, where dragging across cells lays a blanket. The
// mystery box and colour tests use the same canvas but open their dialogs by direct calls.
class BlanketDialog : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Stage::replaceScene(
            LevelEditerLayer::sceneWithLevelCfg(EditerLevelManager::getInstance()->createNewLevelCfg()));
        player::wait(0.5);
        canvas_ = player::find<LevelEditerLayer>();
        ASSERT_TRUE(canvas_);
        tap("特殊");
    }
    Vec2 at(TilePoint cell) const {
        return canvas_->getBoardLayer()->getContainer()->toWorld(TilePositionUtil::getTilePosition(cell));
    }
    // The two cells are opposite corners: {2, 2} to {4, 5} covers rows 2 to 4 and columns 2 to 5.
    // Returns null if no dialog opens.
    EditerBlanketInfoAlert* dragBlanket(TilePoint from, TilePoint to) const {
        player::drag(at(from), at(to), 0.5);
        player::wait(0.5);
        return player::find<EditerBlanketInfoAlert>();
    }
    // The caption of a picture is its frame name, so this string can be passed to tap to press a
    // type's button.
    static std::string frameOf(BlanketType type) { return BlanketNode::getBlanketTypeSpriteFrame(type); }

    LevelEditerLayer* canvas_ = nullptr;
};

TEST_F(BlanketDialog, ADraggedBlanketTakesATypeNoOtherHasAndACountAndIsDrawnSoWhenItCloses) {
    EditerBlanketInfoAlert* dialog = dragBlanket({2, 2}, {4, 5});
    ASSERT_TRUE(dialog) << "a new blanket opens its dialog";
    // The blanket belongs to the level and not to the dialog, so the pointer still serves at the
    // end of the test to recognise the same blanket.
    EditerBlanketDataCfg* first = dialog->getBlanketDataCfg();
    tap(frameOf(BlanketType::Blue));
    EXPECT_EQ(first->getBlanketType(), BlanketType::Blue);
    EditBox* count = player::find<EditBox>();
    retype(count, "-3");
    EXPECT_EQ(count->getString(), "0");
    EXPECT_EQ(first->getTargetCount(), 0);
    retype(count, "12");
    EXPECT_EQ(first->getTargetCount(), 12);
    shoot("blanket-dialog");
    // Kept for its address alone. Closing the dialog replaces the node, so it must not be used as
    // a node afterwards.
    const Node* before = canvas_->drawings().blanketNodes.find(2, 2);
    tap("关闭");
    player::wait(0.5);
    const Node* drawn = canvas_->drawings().blanketNodes.find(2, 2);
    ASSERT_TRUE(drawn);
    EXPECT_NE(drawn, before) << "the blanket is drawn again with its type and count";

    // Rows 6 and 7 lie clear of the first blanket, which ends at row 4.
    ASSERT_TRUE(dragBlanket({6, 2}, {7, 4}));
    EditerBlanketDataCfg* second = player::find<EditerBlanketInfoAlert>()->getBlanketDataCfg();
    tap(frameOf(BlanketType::Blue));
    EXPECT_NE(second->getBlanketType(), BlanketType::Blue) << "the first blanket's type is taken";
    tap(frameOf(BlanketType::Green));
    EXPECT_EQ(second->getBlanketType(), BlanketType::Green);
    tap("关闭");

    // Leaves the mode that lays blankets for the one that opens existing ones. The cell touched
    // next, {3, 3}, is inside the first blanket but not at a corner, so the whole area must
    // respond.
    tap("编辑");
    player::tap(at({3, 3}));
    player::wait(0.5);
    EditerBlanketInfoAlert* edited = player::find<EditerBlanketInfoAlert>();
    ASSERT_TRUE(edited) << "a touch on a blanket in its edit mode opens its dialog";
    EXPECT_EQ(edited->getBlanketDataCfg(), first);
    tap("关闭");
}

TEST_F(BlanketDialog, AMysteryBoxStoresWhatItsDialogShowsAndTheLevelsDefaultFollowsItsMark) {
    using R = MysteryBoxRewardType;
    EditerLevelCfg* level = canvas_->getLevelCfg();
    MysteryBoxDataCfg* box = MysteryBoxDataCfg::create(3, 3);
    // The box is put into the level before its dialog opens, since the level's default is looked
    // up there later.
    level->setElementDataCfg(box);
    canvas_->openMysteryBoxAlert(box);
    player::wait(0.5);
    EditerMysteryBoxInfoAlert* dialog = player::find<EditerMysteryBoxInfoAlert>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getRewardWeightBox(R::Row)->getString(), "0");
    EXPECT_EQ(dialog->getRewardValueBox(R::Dice)->getString(), "1");
    // Null here means that the dialog offers no strength box for this reward, while its weight box
    // does exist.
    EXPECT_FALSE(dialog->getRewardValueBox(R::Row)) << "a stripe has no strength";
    EXPECT_EQ(dialog->getTargetCountBox()->getString(), "1");

    struct Typed {
        EditBox* box;
        const char* text;
        const char* kept;
    };
    // A weight may fall to 0, but the target count stops at 1. Strengths are capped by reward: a 9
    // for the dice becomes 6 and a 5 for the ice lock becomes 2. The box pointers come from the
    // open dialog and are good until it closes.
    const Typed cases[] = {
        {dialog->getRewardWeightBox(R::Row), "-3", "0"}, {dialog->getRewardWeightBox(R::Bomb), "40", "40"},
        {dialog->getRewardValueBox(R::Dice), "9", "6"},  {dialog->getRewardValueBox(R::IceLock), "5", "2"},
        {dialog->getTargetCountBox(), "0", "1"},
    };
    for (const Typed& typed : cases) {
        retype(typed.box, typed.text);
        EXPECT_EQ(typed.box->getString(), typed.kept) << typed.text;
    }
    EXPECT_EQ(box->getRewardWeight(R::Bomb), 40);
    EXPECT_EQ(box->getRewardValue(R::Dice), 6);
    // The toggle shows 否 while the mark is off, so this tap sets it. The box has the mark at once;
    // the level's default is checked once the dialog has closed.
    tap("否");
    EXPECT_TRUE(box->isDefaultCfg());
    shoot("mystery-box-dialog");
    tap("关闭");
    player::wait(0.5);
    EXPECT_EQ(level->getDefaultMysteryBoxDataCfg(), box) << "the marked box becomes the level's default";

    // Opened again with the mark set, the toggle shows 是, and tapping that clears it. After
    // closing, the level has no default box at all.
    canvas_->openMysteryBoxAlert(box);
    player::wait(0.5);
    tap("是");
    tap("关闭");
    player::wait(0.5);
    EXPECT_FALSE(level->getDefaultMysteryBoxDataCfg()) << "and stops being it when the mark goes";
}

TEST_F(BlanketDialog, TheColourDialogsStoreEachTapAtOnce) {
    EditerLevelCfg* level = canvas_->getLevelCfg();
    const ColorValue first = level->getInitItemColors().front();
    // Remembered and not assumed, so the test works whether or not a new level puts this colour on
    // the dice.
    const bool hadFirst = level->containDiceColor(first);
    canvas_->openDiceColorAlert();
    player::wait(0.5);
    ASSERT_TRUE(player::find<EditerDiceColorAlert>());
    shoot("dice-colour-dialog");
    // Searches anew at each call, by the colour number in the tag. The cast on the last return
    // gives both returns one type, which a lambda with a deduced return type needs.
    const auto diceToggle = [first] {
        for (MenuItemToggle* toggle : player::findAll<MenuItemToggle>()) {
            if (toggle->getTag() == toInt(first)) return toggle;
        }
        return static_cast<MenuItemToggle*>(nullptr);
    };
    ASSERT_TRUE(diceToggle());
    player::tap(*diceToggle());
    EXPECT_NE(level->containDiceColor(first), hadFirst);
    player::tap(*diceToggle());
    EXPECT_EQ(level->containDiceColor(first), hadFirst) << "two taps leave the dice as they were";
    tap("关闭");
    player::wait(0.5);

    SodaDataCfg* soda = SodaDataCfg::create(4, 2);
    soda->addTilePoint({4, 2}, {{4, 2}, {4, 3}});
    // Called once the two cells are in place. At least two colours are needed, as the test paints
    // cans 0 and 1.
    soda->initSodaColors();
    ASSERT_GE(soda->getSodaColors().size(), 2u);
    // Starts can 0 off blue, so finding it unset later proves that the tap changed it.
    soda->setSodaColor(0, ColorValue::Blue);
    canvas_->openSodaColorAlert(soda);
    player::wait(0.5);
    EditerSodaColorAlert* sodaDialog = player::find<EditerSodaColorAlert>();
    ASSERT_TRUE(sodaDialog);
    // Looks for the palette that has an item for the unset colour and sits two levels below the
    // soda dialog, which passes over radio menus elsewhere. The item's 随机 label is one of its
    // children, so those are searched for the caption.
    const auto randomCanSays = [] {
        for (VTRadioMenu* palette : player::findAll<VTRadioMenu>()) {
            const Node* grey = palette->getChildByTag(toInt(ColorValue::Unset));
            if (!grey || !dynamic_cast<EditerSodaColorAlert*>(palette->getParent()->getParent())) continue;
            for (const Node* child : grey->getChildren()) {
                if (child->caption() == "随机") return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(randomCanSays()) << "the grey can is the one that the game colours";
    // Gathers the cans of the dialog: menu items that have a child tagged 999 and are not in a
    // radio menu, which leaves out the palette's own items. Their order must match the soda's
    // colours, because the test pairs can 0 with colour 0 and can 1 with colour 1.
    const auto cans = [] {
        std::vector<MenuItem*> found;
        for (MenuItem* item : player::findAll<MenuItem>()) {
            if (item->getParent() && !dynamic_cast<VTRadioMenu*>(item->getParent()) && item->getChildByTag(999)) {
                found.push_back(item);
            }
        }
        return found;
    };
    ASSERT_EQ(cans().size(), soda->getSodaColors().size());
    player::tap(*cans()[0]);
    EXPECT_EQ(soda->getSodaColors()[0], ColorValue::Unset) << "before a colour is chosen a can takes colour 0";
    // Painting takes two steps: the picture chooses yellow in the palette, then the tap on a can
    // applies it.
    tap("Soda/3.png");
    player::tap(*cans()[1]);
    EXPECT_EQ(soda->getSodaColors()[1], ColorValue::Yellow);
    shoot("soda-colour-dialog");
    tap("关闭");
    player::wait(0.5);

    DoughnutPlatterDataCfg* platter = DoughnutPlatterDataCfg::create(6, 6);
    // Index 1 is the second doughnut. It is coloured beforehand so that the dialog has a stored
    // choice to show when it opens.
    platter->setColorValueByIndex(ColorValue::Blue, 1);
    canvas_->openDoughnutColorAlert(platter);
    player::wait(0.5);
    const EditerDoughnutColorAlert* doughnuts = player::find<EditerDoughnutColorAlert>();
    ASSERT_TRUE(doughnuts);
    shoot("doughnut-colour-dialog");
    // Finds an item by tag in the dialog's radio menus, climbing from the menu to make sure that
    // it belongs to this dialog. A tag is ten times the row index plus the colour number: 10 is
    // the unset colour in row 1, and 30 plus a colour is that colour in row 3.
    const auto itemTagged = [doughnuts](int tag) {
        for (VTRadioMenu* row : player::findAll<VTRadioMenu>()) {
            Node* item = row->getChildByTag(tag);
            for (Node* above = row; item && above; above = above->getParent()) {
                if (above == doughnuts) return static_cast<MenuItem*>(item);
            }
        }
        return static_cast<MenuItem*>(nullptr);
    };
    MenuItem* secondBlue = itemTagged(10 + toInt(ColorValue::Blue));
    ASSERT_TRUE(secondBlue);
    // The row must open with the stored blue as its current item, before a tap is made.
    EXPECT_EQ(static_cast<VTRadioMenu*>(secondBlue->getParent())->getCurrentMenuItem(), secondBlue);
    player::tap(*itemTagged(10));
    EXPECT_EQ(platter->getColorValues()[1], ColorValue::Unset) << "随机 in the second row";
    // Row index 3 writes to colour 3 of the platter, so rows and stored colours share one
    // numbering from 0.
    player::tap(*itemTagged(30 + toInt(first)));
    EXPECT_EQ(platter->getColorValues()[3], first);
    tap("关闭");
}

}  // namespace
}  // namespace plumvale
