#include "editor/canvas/EditerTileBgLayer.h"

#include "board/views/TilePositionUtil.h"
#include "editor/canvas/CanvasText.h"
#include "level/config/LevelCfg.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kRowNumberFontSize = 20;
constexpr int kRowNumberZ = 2;
/// From the centre of the cell left of the board, so that the number ends a little before the first column.
constexpr float kRowNumberShift = 0.35f;

}  // namespace

bool EditerTileBgLayer::init(LevelCfg* cfg) {
    if (!TileBgLayer::init(cfg)) return false;
    for (int row = 0; row < cfg->getTileMapHeight(); ++row) {
        Node* number = canvasLabel(std::to_string(row), kRowNumberFontSize);
        number->setAnchorPoint({1, 0.5f});
        number->setPosition(TilePositionUtil::getTilePosition(row, -1) + Vec2(kRowNumberShift * tileSize(), 0));
        addChild(number, kRowNumberZ);
        rowNumberLabels.put(tileKey(row, 0), number);
    }
    return true;
}

}  // namespace plumvale
