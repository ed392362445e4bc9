#pragma once

#include "board/views/tiles/CoverNode.h"

namespace engine {
class Skeleton;
}

namespace plumvale {

/// Loses one layer to a hit, however hard.
class IceNode : public CoverNode {
public:
    float runBreakAction() override;
};

/// Never breaks.
class CarpetNode : public CoverNode {};

class GrassNode : public CoverNode {
public:
    float runBreakAction() override;
};

/// A plain sprite at rest; its skeleton shows only while it flows in or splashes away.
class WaterNode : public CoverNode {
public:
    /// Water that flows in during play: by spreading that way, or, for `None`, out of a bucket.
    static WaterNode* createNewWaterNode(TileCover* cover, DirectionType direction);
    bool init(TileCover* cover) override;
    float runBreakAction() override;

    /// It appeared during this move.
    bool isNewCreation() const { return newCreation_; }
    void setNewCreation(bool isNew) { newCreation_ = isNew; }
    void markNewCreation() { newCreation_ = true; }
    void clearNewCreation() { newCreation_ = false; }

private:
    void flowIn(DirectionType direction);
    void showMoving(bool moving);

    Retained<Skeleton> skeleton_;
    bool newCreation_ = false;
};

/// The one cover that lies over its element.
class CloudNode : public CoverNode {
public:
    bool init(TileCover* cover) override;
    float runBreakAction() override;

private:
    int stage() const;

    Retained<Skeleton> skeleton_;
};

}  // namespace plumvale
