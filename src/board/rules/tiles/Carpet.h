#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Whether an explosion or a flight that starts from this element carries carpet.
bool carriesCarpet(const Board& board, const ElementNode* node, const MatchingGroup& group);

/// Carpet will spread under the element if the pending hit bares its tile.
void addSpreadTilePointToGroup(Board& board, const ElementNode* node, MatchingGroup& group, float delay);
/// When one of the pieces stands on carpet, all of them spread it; true then.
bool checkSpreadCarpet(Board& board, const ElementNodes& pieces, MatchingGroup& group);
/// A wave of carpet passes the cell, whatever stands on it.
void checkSpreadCarpet(Board& board, TilePoint cell, float delay, MatchingGroup& group);
/// Carpet will spread onto the cell if its tile allows it.
void addSpreadTilePoint(Board& board, TilePoint cell, float delay, MatchingGroup& group);

/// Lays the carpet that the group has gathered, each cell after its delay.
void spreadMatchingCarpet(Board& board, MatchingGroup& group);

}  // namespace plumvale
