#pragma once

#include "board/rules/shared/Hits.h"

namespace plumvale {

/// Scores a special of the group and adds what it hits to the group.
void checkExplodeEffectElementNode(Board& board, ElementNode* special, MatchingGroup& group);
/// Sets a special off in a group of its own.
void explodeEffectElementNode(Board& board, ElementNode* special);

// The shapes, around the blast's cell.
void explodRowElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group);
void explodColElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group);
void explodCrossElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group);
void explodSuperCrossElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group);
void explodBombElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group);
void explodSuperBombElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group);

}  // namespace plumvale
