#pragma once

#include <vector>

#include "board/views/elements/SkeletonNode.h"
#include "engine/animation/Armature.h"

// The kinds that throw something onto the board after every so many hits.

namespace plumvale {

class DrinkSpawnData;

/// A basket that throws pieces of its colour.
class ItemSpawnNode : public ElementNode {
public:
    bool initWithData(ElementData* data) override;
    /// True when it is full, which it stays until `reset`.
    bool runChargeSpawnAction();
    void reset() { chargeStep_ = 1; }

private:
    void didPlay(const std::string& movement);

    Retained<Armature> armature_;
    int chargeStep_ = 1;
};

/// A machine that blows bubbles.
class BubbleSpawnNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    /// True when it has come round and a bubble is due.
    bool runChargeSpawnAction();

private:
    int chargeIndex_ = 1;
};

/// A machine that throws popcorn.
class PopperNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    /// From 1; past 3 it is full until `reset`.
    int getChargeIndex() const { return chargeIndex_; }
    float onExplode();
    void reset() { chargeIndex_ = 1; }
    float onDisappear();

private:
    int chargeIndex_ = 1;
};

/// A tap of two cells that fills drinks, with a marker for each that is still to come. Its skeleton is the glass.
class DrinkSpawnNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    DrinkSpawnData* getDrinkSpawnData() const;
    void runBreakAction();
    void didSpawnDrink();

private:
    std::vector<Retained<Sprite>> markers_;
};

}  // namespace plumvale
