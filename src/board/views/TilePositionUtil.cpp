/*
 * Turns cells into board points and back, for a map whose width and height are shared by the whole
 * program. Sizes and positions are counted in tiles first, then scaled by the configured tile size
 * and raised by the border.
 */
#include "board/views/TilePositionUtil.h"

#include "app/config/DataConfig.h"

namespace plumvale {
namespace {

int mapWidth = 0;
int mapHeight = 0;

float boardBorder() {
    return DataConfig::shareInstance()->boardBorder;
}

}  // namespace

float tileSize() {
    return DataConfig::shareInstance()->tileSize;
}

float tileUnits(float length) {
    constexpr float kUnitsPerTile = 170;
    return length * tileSize() / kUnitsPerTile;
}

Size tileArea(int rowCount, int colCount) {
    return Size(colCount, rowCount) * tileSize();
}

// Rows grow downward while y grows upward, so the row is negated: Down is row +1 and gives (0,
// -1).
Vec2 screenStep(TileDirection direction) {
    const TilePoint step = TilePoint().neighbor(direction);
    return {step.getCol(), -step.getRow()};
}

Vec2 screenStep(GravityType gravity) {
    return screenStep(TileUtils::transformTileDirection(gravity, TileDirection::Down));
}

float gravityRotation(GravityType gravity) {
    return gravity == GravityType::None ? 0 : 90.f * toInt(gravity);
}

void TilePositionUtil::setTileMapWithAndHeight(int width, int height) {
    mapWidth = width;
    mapHeight = height;
}

Size TilePositionUtil::getBoardSize() {
    return tileArea(mapHeight, mapWidth + 2) + Size(0, 2 * boardBorder());
}

Vec2 TilePositionUtil::getTilePosition(int row, int col) {
    return getAreaPosition({row, col}, 1, 1);
}

// The leading 1 is the left margin. On a map 9 tiles high, cell (0, 0) is centred at (1.5, 8.5)
// tiles, plus the border.
Vec2 TilePositionUtil::getAreaPosition(TilePoint topLeft, int rowCount, int colCount) {
    const Vec2 inTiles{1 + topLeft.getCol() + colCount / 2.f, mapHeight - topLeft.getRow() - rowCount / 2.f};
    return inTiles * tileSize() + Vec2(0, boardBorder());
}

TilePoint TilePositionUtil::getTilePoint(Vec2 position) {
    // Rounds down, not towards zero, so a point just left of the first column gives -1 instead of
    // 0.
    const auto tilesIn = [](float length) { return static_cast<int>(std::floor(length / tileSize())); };
    return {tilesIn(tileSize() * mapHeight + boardBorder() - position.y), tilesIn(position.x - tileSize())};
}

}  // namespace plumvale
