#pragma once

#include <deque>

#include "board/views/HitState.h"
#include "engine/scene/Node.h"
#include "level/overlays/LouversData.h"

namespace plumvale {

class ClippingRectangleNodeExt;

/// A blind of one or two layers of slats, which hits roll back into its housing. The rules shorten the record only
/// after a move has played.
class LouversNode : public Node, public ClearAllFlag {
public:
    static LouversNode* create(LouversData* data) { return build<LouversNode>(data); }
    bool init(LouversData* data);

    LouversData* getLouversData() const { return data_; }
    /// It is anchored at its housing; this puts that on the outer edge of the record's own cell.
    void placeOnBoard();

    /// Rolls back by one cell, or all the way, and returns the seconds that this takes.
    float runBreakAction() { return runMoveAction(); }
    float runMoveAction();
    /// Fades the housing, and removes itself.
    void runDismissAction();

    /// Between these two the slats are not clipped, so that they can be drawn into a picture.
    void beginLevelSnapshoot();
    void endLevelSnapshoot();

private:
    struct Slats {
        Retained<Node> layer;
        /// From the housing outwards.
        std::deque<Retained<Node>> sprites;
    };

    Vec2 housingPosition() const { return getContentSize().at(getAnchorPoint()); }
    void addSlats(Slats& slats, int count);
    float rollUpWhole();
    void endMoveAction(Slats& moved);

    Retained<LouversData> data_;
    Retained<ClippingRectangleNodeExt> clip_;
    Retained<Node> housing_;
    Slats lower_;
    Slats upper_;
    bool clippedBeforeSnapshot_ = false;
};

}  // namespace plumvale
