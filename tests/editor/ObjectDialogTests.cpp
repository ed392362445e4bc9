#include <gtest/gtest.h>

#include "board/views/TilePositionUtil.h"
#include "board/views/overlays/BlanketNode.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/dialogs/EditerBlanketInfoAlert.h"
#include "editor/dialogs/EditerGeneratorDirectionAlert.h"
#include "editor/dialogs/InitialElementsEditerAlert.h"
#include "editor/dialogs/TileGeneratorEditerAlert.h"
#include "editor/document/EditerAreaCfgs.h"
#include "editor/document/EditerLevelManager.h"
#include "engine/scene/Stage.h"
#include "engine/text/EditBox.h"
#include "support/UiTest.h"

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
        ASSERT_TRUE(canvas_);
        for (int col = 0; col < level()->getTileMapWidth(); ++col) {
            const TileDataCfg* tile = level()->getTileDataCfgAt(0, col);
            if (tile && tile->getTileType() == TileType::Entrance) entrances_.emplace_back(0, col);
        }
        ASSERT_GE(entrances_.size(), 2u) << "a new level has a row of entrances";
        tap("规则");
    }

    EditerLevelCfg* level() const { return canvas_->getLevelCfg(); }
    TileGeneratorEditerAlert* openOn(TilePoint cell) const {
        player::tap(canvas_->getBoardLayer()->getContainer()->toWorld(TilePositionUtil::getTilePosition(cell)));
        player::wait(0.5);
        return player::find<TileGeneratorEditerAlert>();
    }
    int ruleOf(TilePoint cell) const {
        return level()->getTileDataCfgAt(cell.getRow(), cell.getCol())->getGeneratorID();
    }
    std::string entryText(TilePoint cell) const {
        const Node* label = canvas_->getBoardLayer()->getEntryLabels().find(cell.getTilePointKey());
        return label ? label->caption() : "";
    }

public:
    static void type(EditBox* box, const std::string& text) {
        ASSERT_TRUE(box);
        player::tap(*box);
        for (int i = 0; i < 10; ++i) Input::editKey(EditKey::Backspace);
        Input::typeText(text);
        Input::editKey(EditKey::Enter);
        player::wait(0.1);
    }

protected:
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
    close();
    EXPECT_EQ(entryText(first), "入口-1");

    ASSERT_TRUE(openOn(second));
    tap("规则1");
    EXPECT_EQ(ruleOf(second), 1);
    tap("复制");
    EXPECT_EQ(ruleOf(second), 2) << "the copy is chosen";
    tap("规则1");
    tap("删除");
    EXPECT_FALSE(level()->getTileGeneratorCfgWithID(1));
    EXPECT_EQ(ruleOf(first), 0) << "the entrances of a deleted rule fall back to the default";
    EXPECT_EQ(ruleOf(second), 0);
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
    EditerTileGeneratorCfg* rule = dialog->getCurrentGeneratorCfg();
    type(dialog->getColorWeightBox(level()->getInitItemColors().front()), "25");
    EXPECT_EQ(rule->getColorSpawnWeight(level()->getInitItemColors().front()), 25);

    for (const G kind : {G::Firecracker, G::Watch, G::Jar}) player::tap(*typeToggle(kind));
    player::tap(*typeToggle(G::Row));
    EXPECT_EQ(rule->getGeneratorTypes(), (std::vector{G::Firecracker, G::Watch, G::Jar})) << "three kinds at most";
    EXPECT_EQ(typeToggle(G::Row)->getSelectedIndex(), 0);

    struct Typed {
        Column column;
        G type;
        const char* text;
        int kept;
    };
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
        type(box, typed.text);
        EXPECT_EQ(box->getString(), std::to_string(typed.kept)) << typed.text;
    }
    EXPECT_EQ(rule->getGeneratorValue(G::Jar), 3) << "the dialog caps a jar below the document's bound";

    tap("方向");
    ASSERT_TRUE(player::find<EditerGeneratorDirectionAlert>());
    tap("左");
    tap("右下");
    EXPECT_EQ(rule->getGeneratorCfg(G::Firecracker)->getDirectionTypes(),
              (std::vector{DirectionType::Left, DirectionType::DownRight}));
    shoot("generator-directions");
    close();

    tap("编辑");
    ASSERT_TRUE(player::find<InitialElementsEditerAlert>());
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

    tap("试玩");
    player::wait(3);
    store_->reloadLevelCfg(id_);
    const TileGeneratorCfg* saved = store_->getLevelCfg(id_)->getTileGeneratorCfgWithID(1);
    ASSERT_TRUE(saved) << "the rule is in the file";
    EXPECT_EQ(saved->getGeneratorValue(G::Firecracker), 2);
    EXPECT_EQ(saved->getGeneratorWeight(G::Jar), 100);
    EXPECT_EQ(saved->getInitialElementCfgs().size(), 2u);
    EXPECT_FALSE(saved->isVisible());
}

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
    EditerBlanketInfoAlert* dragBlanket(TilePoint from, TilePoint to) const {
        player::drag(at(from), at(to), 0.5);
        player::wait(0.5);
        return player::find<EditerBlanketInfoAlert>();
    }
    static std::string frameOf(BlanketType type) { return BlanketNode::getBlanketTypeSpriteFrame(type); }

    LevelEditerLayer* canvas_ = nullptr;
};

TEST_F(BlanketDialog, ADraggedBlanketTakesATypeNoOtherHasAndACountAndIsDrawnSoWhenItCloses) {
    EditerBlanketInfoAlert* dialog = dragBlanket({2, 2}, {4, 5});
    ASSERT_TRUE(dialog) << "a new blanket opens its dialog";
    EditerBlanketDataCfg* first = dialog->getBlanketDataCfg();
    tap(frameOf(BlanketType::Blue));
    EXPECT_EQ(first->getBlanketType(), BlanketType::Blue);
    EditBox* count = player::find<EditBox>();
    GeneratorDialog::type(count, "-3");
    EXPECT_EQ(count->getString(), "0");
    EXPECT_EQ(first->getTargetCount(), 0);
    GeneratorDialog::type(count, "12");
    EXPECT_EQ(first->getTargetCount(), 12);
    shoot("blanket-dialog");
    const Node* before = canvas_->drawings().blanketNodes.find(2, 2);
    tap("关闭");
    player::wait(0.5);
    const Node* drawn = canvas_->drawings().blanketNodes.find(2, 2);
    ASSERT_TRUE(drawn);
    EXPECT_NE(drawn, before) << "the blanket is drawn again with its type and count";

    ASSERT_TRUE(dragBlanket({6, 2}, {7, 4}));
    EditerBlanketDataCfg* second = player::find<EditerBlanketInfoAlert>()->getBlanketDataCfg();
    tap(frameOf(BlanketType::Blue));
    EXPECT_NE(second->getBlanketType(), BlanketType::Blue) << "the first blanket's type is taken";
    tap(frameOf(BlanketType::Green));
    EXPECT_EQ(second->getBlanketType(), BlanketType::Green);
    tap("关闭");
}

}  // namespace
}  // namespace plumvale
