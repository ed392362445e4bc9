#include "board/views/tiles/TileBgBorder.h"

#include "core/text/Format.h"
#include "ui/layout/Place.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

using enum TileDirection;

/// A corner of the cell, between two of its sides.
struct Corner {
    TileDirection direction;
    TileDirection sides;
    /// Of the inner piece. The outer one is drawn for the opposite corner.
    float rotation;
};

constexpr Corner kCorners[] = {
    {UpLeft, Up | Left, 0}, {UpRight, Up | Right, 90}, {DownLeft, Down | Left, 270}, {DownRight, Down | Right, 180}};

/// A side of the cell. Its bar is drawn for the bottom one, with the ground below it.
struct Side {
    TileDirection direction;
    TileDirection start;
    TileDirection end;
    Vec2 anchorPoint;
    float rotation;
};

constexpr Side kSides[] = {
    {Up, UpLeft, UpRight, anchor::kBottomRight, 180},
    {Down, DownLeft, DownRight, anchor::kBottomLeft, 0},
    {Left, DownLeft, UpLeft, anchor::kBottomRight, 90},
    {Right, DownRight, UpRight, anchor::kBottomLeft, -90},
};

const Corner& cornerAt(TileDirection direction) {
    return *std::ranges::find(kCorners, direction, &Corner::direction);
}

TileBorderCorner shapeOf(const Corner& corner, TileDirection ground) {
    const TileDirection beside = ground & corner.sides;
    if (beside == corner.sides) return TileBorderCorner::Inner;
    // With ground on one side and on the diagonal, the frame runs straight on.
    const bool diagonal = (ground & corner.direction) != None;
    return diagonal == (beside == None) ? TileBorderCorner::Outer : TileBorderCorner::None;
}

Vec2 pointOf(const Node& cell, TileDirection corner) {
    return cell.getContentSize().at(anchor::kCenter + screenStep(corner) / 2);
}

}  // namespace

bool TileBgBorder::init(int row, int col, TileDirection ground) {
    if (ground == None) return false;
    setRow(row);
    setCol(col);
    fitTiles();

    for (const Corner& corner : kCorners) {
        // An outer corner belongs to the cell that has no ground on either side of it.
        const TileBorderCorner shape = shapeOf(corner, ground);
        const bool isOwn = shape == TileBorderCorner::Inner || (ground & corner.sides) == None;
        if (shape != TileBorderCorner::None && isOwn) createBorderCorner(shape, corner.direction);
    }
    for (const Side& side : kSides) {
        if ((ground & side.direction) == None) continue;
        createBorderBar(shapeOf(cornerAt(side.start), ground), shapeOf(cornerAt(side.end), ground), side.direction);
    }
    return true;
}

void TileBgBorder::createBorderCorner(TileBorderCorner shape, TileDirection corner) {
    const float rotation = cornerAt(corner).rotation;
    if (shape == TileBorderCorner::Outer) {
        place("TileBg/BorderCorner_1.png", this, pointOf(*this, corner))->setRotation(std::fmod(rotation + 180, 360.f));
        return;
    }
    // It fills its bend with ground, in the shade of the squares beside it.
    const char* frame = (getRow() + getCol()) % 2 == 0 ? "TileBg/BorderCorner_2.png" : "TileBg/BorderCorner_3.png";
    place(frame, this, pointOf(*this, corner), anchor::kTopLeft)->setRotation(rotation);
}

void TileBgBorder::createBorderBar(TileBorderCorner start, TileBorderCorner end, TileDirection direction) {
    // Each corner piece takes as many bar thicknesses off the side as its number says.
    const int shortening = toInt(start) + toInt(end);
    auto* bar = SpriteExt::create(shortening == 0 ? "TileBg/BorderBar_Full.png"
                                                  : util::Format("TileBg/BorderBar_Short_{0}.png", shortening));
    const Side& side = *std::ranges::find(kSides, direction, &Side::direction);
    const Vec2 along = (screenStep(side.end) - screenStep(side.start)) / 2;
    place(bar, this, pointOf(*this, side.start) + along * bar->height() * toInt(start), side.anchorPoint);
    bar->setRotation(side.rotation);
    // The pictures are rounded to whole pixels, and the frame must show no seam.
    bar->setContentSize({tileSize() - shortening * bar->height(), bar->height()});
}

}  // namespace plumvale
