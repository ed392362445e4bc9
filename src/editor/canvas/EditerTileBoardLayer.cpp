/*
 * Adds the editor's grid and entrance marks to the game's board layer. The grid is one line node,
 * made on first use and redrawn whenever the size changes; the marks are labels kept by cell key,
 * so that a cell's old one can be found and replaced. The base class asks createTileBgLayer for
 * the ground, which is how the numbered one gets in.
 */
#include "editor/canvas/EditerTileBoardLayer.h"

#include "app/config/DataConfig.h"
#include "board/views/TilePositionUtil.h"
#include "editor/canvas/CanvasText.h"
#include "editor/canvas/EditerTileBgLayer.h"
#include "engine/graphics/LineNode.h"
#include "engine/scene/View.h"
#include "level/config/LevelCfg.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kGridRadius = 0.5f;
constexpr float kEntryFontSize = 15;
constexpr Color kEntryColor{255, 0, 0};
constexpr char kEntryText[] = "入口";

// Tile positions are centres and y grows upwards: with tiles of 80, a centre at (40, 40) gives (0,
// 80).
Vec2 topLeftCorner(int row, int col) {
    return TilePositionUtil::getTilePosition(row, col) + Vec2(-tileSize() / 2, tileSize() / 2);
}

}  // namespace

bool EditerTileBoardLayer::init(int cols, int rows) {
    // The base goes first, since the grid is measured from the map size and hung in the container.
    if (!TileBoardLayer::init(cols, rows)) return false;
    updateTileLine();
    return true;
}

TileBgLayer* EditerTileBoardLayer::createTileBgLayer(LevelCfg* cfg) {
    return EditerTileBgLayer::create(cfg);
}

void EditerTileBoardLayer::updateTileMap(int cols, int rows) {
    // The size must be set before the grid is redrawn, which reads it.
    setTileMapSize(cols, rows);
    setPosition(View::center());
    updateTileLine();
}

void EditerTileBoardLayer::updateTileLine() {
    if (!gridLineNode) {
        gridLineNode = LineNode::create();
        gridLineNode->setLineWidth(2);
        addNodeToContainer(gridLineNode, TileBoardZOrder::Grid);
    }
    gridLineNode->clear();
    const int rows = tileMapHeight_;
    const int cols = tileMapWidth_;
    // The last line of each way runs along the far side of the last cell, the near side of the one beyond.
    for (int row = 0; row <= rows; ++row) {
        const Vec2 right = topLeftCorner(row, cols - 1) + Vec2(tileSize(), 0);
        gridLineNode->drawSegment(topLeftCorner(row, 0), right, kGridRadius, color::kWhite);
    }
    for (int col = 0; col <= cols; ++col) {
        const Vec2 bottom = topLeftCorner(rows - 1, col) - Vec2(0, tileSize());
        gridLineNode->drawSegment(topLeftCorner(0, col), bottom, kGridRadius, color::kWhite);
    }
}

void EditerTileBoardLayer::updateTileBg(LevelCfg* cfg, int row, int col) {
    // Without an editor ground the cast gives null, and only the mark is updated.
    if (auto* background = dynamic_cast<EditerTileBgLayer*>(tileBgLayer_.get()))
        background->updateTileBg(cfg, row, col);
    updateTileEnterInfo(cfg, row, col);
}

void EditerTileBoardLayer::removeAllEntryLabels() {
    for (Node* label : entryLabels.records()) label->removeFromParent();
    entryLabels.clear();
}

void EditerTileBoardLayer::updateTileEnterInfo(LevelCfg* cfg, int row, int col) {
    if (!cfg) return;
    const int key = tileKey(row, col);
    // The old mark goes first, so a cell that is no longer an entrance ends up without one.
    if (Node* old = entryLabels.find(key)) old->removeFromParent();
    entryLabels.erase(key);

    const TileDataCfg* tile = cfg->getTileDataCfgAt(row, col);
    if (!tile || tile->getTileType() != TileType::Entrance) return;
    std::string text = kEntryText;
    // Generator 2 is shown as "-2" after the text; an ID below 1 adds nothing.
    if (tile->getGeneratorID() >= 1) text += "-" + std::to_string(tile->getGeneratorID());
    Node* label = canvasLabel(text, kEntryFontSize, kEntryColor);
    addNodeToContainer(label, TileBoardZOrder::Top,
                       TilePositionUtil::getTilePosition(row, col) + Vec2(0, tileSize() / 4));
    entryLabels.put(key, label);
}

}  // namespace plumvale
