#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/EditerTileBgLayer.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/document/EditerLevelManager.h"
#include "engine/graphics/LineNode.h"
#include "engine/scene/Stage.h"
#include "support/UiTest.h"

namespace plumvale {
namespace {

class Canvas : public UiTest {
protected:
    LevelEditerLayer* open(EditerLevelCfg* cfg) {
        Stage::replaceScene(LevelEditerLayer::sceneWithLevelCfg(cfg));
        player::wait(0.5);
        return player::find<LevelEditerLayer>();
    }
};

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
    for (const ElementDataCfg* element : cfg->getElementDataCfgs()) {
        if (CanvasDrawings::createTileNode(element) || element->getElementType() == ElementType::Animal) ++drawn;
    }
    EXPECT_EQ(canvas->drawings().elementNodes.records().size(), drawn);
}

TEST_F(Canvas, TheGridHasALineAlongEveryRowAndColumnEdge) {
    Retained<LineNode> one = LineNode::create();
    one->drawSegment({0, 0}, {10, 0}, 0.5f, color::kWhite);
    const std::size_t perLine = one->vertices().size();

    Retained<EditerLevelCfg> level = EditerLevelManager::getInstance()->createNewLevelCfg();
    LevelEditerLayer* canvas = open(level);
    const int rows = level->getTileMapHeight();
    const int cols = level->getTileMapWidth();
    EXPECT_EQ(canvas->getBoardLayer()->getGridLineNode()->vertices().size(), perLine * (rows + 1 + cols + 1))
        << rows << "x" << cols << " per " << perLine;

    level->setTileMapHeight(12);
    canvas->getBoardLayer()->updateTileMap(cols, 12);
    EXPECT_EQ(canvas->getBoardLayer()->getGridLineNode()->vertices().size(), perLine * (13 + cols + 1));
}

}  // namespace
}  // namespace plumvale
