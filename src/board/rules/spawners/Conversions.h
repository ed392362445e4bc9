#pragma once

#include "board/rules/shared/Targets.h"

// What the spawners do to the pieces that they throw at.

namespace plumvale {

/// A plain piece that wears no lock.
bool isLoosePiece(const ElementData& data);

/// Puts up to `count` targets in action, each with a call of `throwAt`, which answers the seconds of its flight. They
/// are released together after the last landing, so that they can match each other.
void throwVolley(Board& board, TargetPool targets, int count, const std::function<float(ElementNode*)>& throwAt);
/// Gives the piece a colour at once, and shows it when the throw has landed.
void recolorPiece(Board& board, ElementNode* piece, ColorValue color, float seconds);

/// A piece in action has changed for good: it sparkles, and whatever stands on its cell is then released.
void finishConversion(Board& board, TilePoint cell);
/// The same after its record has become one of another kind, with a new view.
void convertPiece(Board& board, ElementNode* piece, ElementType type, ElementValue value);

}  // namespace plumvale
