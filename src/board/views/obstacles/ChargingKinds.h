#pragma once

#include "board/views/elements/SkeletonNode.h"

// The kinds that are charged until they go off. Their element's value stays as it is.

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// An orb, which is ready to be charged again after it has gone off. An `instant` change skips its clip.
class MagicOrbNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    int getChargeIndex() const { return chargeIndex_; }
    float runChargeAction(bool instant);
    float runExplodeAction(bool instant);

private:
    void showCharge(const std::string& clip, bool instant);

    int chargeIndex_ = 0;
};

/// A box of two by two cells, which blows the board up once it has lost its lids. Its value is its size.
class BoomBoxNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    float runBreakAction();
    bool checkDidBreakAllLids() const { return brokenLids_ == lidCount_; }
    void runSuperExplode();

private:
    int lidCount_ = 0;
    int brokenLids_ = 0;
};

/// A vacuum, which one hit charges and the next fires.
class VacuumNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    int getChargeIndex() const { return chargeIndex_; }
    void runChargeAction();
    void runExplodeAction();

private:
    /// That clip for the way it faces.
    std::string facing(const char* clip) const;

    int chargeIndex_ = 0;
};

/// A shelf of two by two cells that collects beakers. Its number counts down as they land.
class ChemicalShelfNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    /// A beaker sets off for it, and arrives.
    void collect() { getElementData()->collect(); }
    void didCollect();
    void runWaitingExplode() { play("WaitingExplode", true); }
    void runSuperExplode();
    /// The editor's picture of it.
    void setAsTest() { holdStill(); }

private:
    Retained<VTLabelSpriteFrame> countLabel_;
    bool isCollecting_ = false;
};

}  // namespace plumvale
