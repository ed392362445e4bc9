#pragma once

#include "board/views/elements/StagedNode.h"

// The kinds that are skeletons worn down in stages. What they play is in the table of StagedNode.cpp.

namespace plumvale {

class CrackerBoxData;

/// A jar of honey, which spills carpet around it when it breaks.
class HoneyJarNode : public StagedNode {
public:
    float runBreakAction() { return takeHit(); }
};

/// A pot of paint, which throws its colour at pieces.
class PaintNode : public StagedNode {
public:
    float runBreakAction() { return takeHit(); }
};

/// A chick in armour, which only blasts reach.
class ChickKnightNode : public StagedNode {
public:
    float onExplode() { return takeHit(); }
};

/// A stoppered beaker. The rules carry its skeleton to a shelf.
class ChemicalBeakerNode : public StagedNode {
public:
    float onExplode() { return takeHit(); }
};

/// A mirror under up to two wrappings.
class MirrorNode : public StagedNode {
public:
    float onExplode() { return takeHit(); }
};

/// A box of rockets.
class FireworkBoxNode : public StagedNode {
public:
    float onExplode() { return takeHit(); }
};

/// A key for a coffer, in its case at first.
class KeyNode : public StagedNode {
public:
    float onExplode() { return takeHit(); }
};

/// A tub of popcorn, which loses one stage to any hit.
class PopcornNode : public StagedNode {
public:
    float onExplode() { return takeHit(false); }
};

/// A bucket of water.
class BucketNode : public StagedNode {
public:
    void runBreakAction() { takeHit(); }
};

/// A pinata full of candy.
class PinataNode : public StagedNode {
public:
    float runBreakAction() { return getActioningDeleyTime() + takeHit(isClearAll(), getActioningDeleyTime()); }
};

/// A box that only its own colour breaks.
class ColoredBoxNode : public StagedNode {
public:
    std::string getIconSpriteFrameName() const override;
    float onExplode() { return takeHit(); }
};

/// A firecracker, which points the way that it will fly. Its last hit lights it.
class FirecrackerNode : public StagedNode {
public:
    bool initWithData(ElementData* data) override;
    float runBreakAction() { return takeHit(); }
    /// Flies off.
    float runExplodeAction();
};

/// A bowl that waits for a fish, and is collected by a hit once it has one.
class SmallFishBoxNode : public StagedNode {
public:
    float onExplode() { return stagesLeft() == kWithFish ? takeHit(false) : 0; }
    void runFlyFishInAction();
    /// In world space.
    Vec2 getFishInPosition() const;
    /// The editor's picture of it.
    void setAsTest() { holdStill(); }

private:
    static constexpr ElementValue kWithFish = 1;
};

/// A kind that changes at the end of each move, unless it was hit or uncovered during that move.
class RestlessNode : public StagedNode {
public:
    /// A hit on its lock counts too.
    float runBreakLockedAction() override;

    bool isMatched() const { return matched_; }
    void setMatched(bool matched) { matched_ = matched; }
    void markMatched() { matched_ = true; }
    void clearMatched() { matched_ = false; }

    bool isNewCreation() const { return newCreation_; }
    void setNewCreation(bool isNew) { newCreation_ = isNew; }
    void markNewCreation() { newCreation_ = true; }
    void clearNewCreation() { newCreation_ = false; }

private:
    bool matched_ = false;
    bool newCreation_ = false;
};

/// A box of crackers, which opens and closes between moves.
class CrackerBoxNode : public RestlessNode {
public:
    bool initWithData(ElementData* data) override;
    CrackerBoxData* getCrackerBoxData() const;

    float runBreakAction() { return takeHit(); }
    float switchStatus();
};

/// A rabbit, which hits drive out of its hat and which creeps back between moves.
class RabbitNode : public RestlessNode {
public:
    float runBreakAction();
    bool isAutoRecover() const;
    float runAutoRecoverAction();
};

}  // namespace plumvale
