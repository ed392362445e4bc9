#pragma once

#include "board/views/elements/IconNode.h"

// The kinds that are drawn with one sprite frame, or one for each stage.

namespace plumvale {

/// A drink, which is collected when it has fallen to an exit.
class DrinkNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override { return "Item/Item_1.png"; }
};

/// A candy out of a pinata.
class CandyNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override { return "Item/Candy.png"; }
};

/// A chest on the animal's path.
class ChestNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override { return "Item/Item_5.png"; }
};

/// A spool. The board draws its threads.
class SpoolNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override { return "Item/Spool.png"; }
};

/// A watch, with the number of moves that it gives.
class WatchNode : public IconNode {
public:
    bool initWithData(ElementData* data) override;
    std::string getIconSpriteFrameName() const override { return "Item/Watch/bg.png"; }
    int getMoves() const;
};

/// A paw, which matches like a piece and moves the animal on.
class PawNode : public IconNode {
public:
    bool initWithData(ElementData* data) override;
    void updateElementNode(bool animated) override;

private:
    Retained<Sprite> shine_;
};

/// A crate of up to five stages.
class CrateNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override { return stageFrameName("Item/Barrier_11_{0}.png"); }
    float onExplode();
};

/// A coconut or a cherry.
class BarrierNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override;
    float runBreakBarrierAction() override;
};

/// A box of rewards.
class MysteryBoxNode : public IconNode {
public:
    bool initWithData(ElementData* data) override;
    std::string getIconSpriteFrameName() const override { return stageFrameName("MysteryBox/mysteryBox_{0}.png"); }
    float runBreakAction();
};

/// A hedge figure of two by two cells, which loses one stage to any hit.
class PlantSculptureNode : public IconNode {
public:
    std::string getIconSpriteFrameName() const override { return stageFrameName("Item/PlantSculpture_{0}.png"); }
    float onExplode();
};

}  // namespace plumvale
