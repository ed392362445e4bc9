#pragma once

#include "board/BoardFwd.h"

// What is seen of the specials that work on a colour. Positions are points of the container.

namespace plumvale {

/// The rainbow at work, and one of its beams.
void createRainbowEffect_1(Board& board, TilePoint cell, float delay);
void createRainbowEffect_2(Board& board, TilePoint cell, TilePoint target, float duration);
void createColoringEffect(Board& board, ElementNode* coloring);
/// The gathering, and the blast.
void createSuperExplodeEffect_1(Board& board, Vec2 position);
void createSuperExplodeEffect_2(Board& board, Vec2 position);

}  // namespace plumvale
