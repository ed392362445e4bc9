#include "board/rules/spawners/Buckets.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Water.h"
#include "board/views/obstacles/StagedKinds.h"

// A bucket's last hit tips it over, and floods the three by three cells around it.

namespace plumvale {

namespace {

constexpr float kHitTime = 0.55f;
constexpr float kTipTime = 0.7f;
constexpr float kLinger = 0.8f;

void didBreakBucketNode(Board& board, ElementNode* bucket) {
    restOrClear(board, bucket, kLinger);
}

void spreadNewWaterNode(Board& board, ElementNode* bucket) {
    int dryCells = 0;
    for (TilePoint cell : rectanglePoints(bucket->getTilePoint().neighbor(TileDirection::UpLeft), 3, 3)) {
        if (!floodTile(board, cell, DirectionType::None)) ++dryCells;
    }
    // The goal asks for all nine, so water that found no room counts as cleared.
    collectIfWanted(board, nullptr, GoalType::Water, dryCells);
    didBreakBucketNode(board, bucket);
}

}  // namespace

void clearBucketNode(Board& board, ElementNode* bucket) {
    raiseElement(board, bucket);
    static_cast<BucketNode*>(bucket)->runBreakAction();
    if (bucket->getElementData()->getElementValue() > 0) {
        later(board, kHitTime, didBreakBucketNode, bucket);
    } else {
        later(board, kTipTime, spreadNewWaterNode, bucket);
    }
}

}  // namespace plumvale
