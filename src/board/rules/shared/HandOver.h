#pragma once

#include "board/BoardFwd.h"

// Some obstacles must know where, or in which colour, they were hit. `Unset` is a hit without a colour.

namespace plumvale {

/// Tells a peach platter, fire balloon, jar, doughnut platter or big fish box of the explosion or flight that hits it.
void handOverHit(Board& board, ElementNode* node, TilePoint cell, float delay, ColorValue color,
                 ColorValue doughnutColor = ColorValue::Unset);
/// The same for a piece that is cleared next to it. False when the obstacle does not take that piece's colour.
bool handOverNeighborHit(Board& board, ElementNode* node, TilePoint cell, const ElementNode* piece);

/// Whether the jar takes the colour. One that has no colour yet gets it.
bool checkBreakJarNode(Board& board, ElementNode* jar, ColorValue color);
/// Whether the platter takes the colour, for which it picks a doughnut.
bool checkBreakDoughnutPlatterNode(ElementNode* platter, ColorValue color);

}  // namespace plumvale
