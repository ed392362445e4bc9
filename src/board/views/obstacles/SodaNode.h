#pragma once

#include <deque>
#include <vector>

#include "board/views/elements/PathElementNode.h"

namespace plumvale {

/// One cell of a soda tray, lit in the colour that is wanted.
class SodaBgNode : public Node {
public:
    static SodaBgNode* create(int shape, bool flipped) { return build<SodaBgNode>(shape, flipped); }
    bool init(int shape, bool flipped);
    void updateLight(ColorValue color, bool animated);

private:
    int shape_ = 0;
    bool flipped_ = false;
    Retained<Sprite> light_;
};

/// A tray of bottles, two to a step of its path, which hits of their colours knock off from the front. In play only
/// the front one shows its colour.
class SodaNode : public PathElementNode {
public:
    static SodaNode* createWithData(ElementData* data) { return buildElement<SodaNode>(data); }
    bool initWithData(ElementData* data) override;
    SodaData* getSodaData() const { return static_cast<SodaData*>(getElementData()); }

    /// `None` and null when no bottle is left.
    ColorValue getCurrentSodaColor() const;
    Sprite* getCurrentSodaSprite() const;
    float runBreakAction();

private:
    void addTray();
    void addBottles();
    /// The next bottle of the record, which shows its colour only at the front or in the editor.
    void createSodaAnimation(Vec2 position, int zOrder);
    void updateLights(bool animated);

    std::deque<Retained<Sprite>> bottles_;
    std::vector<Retained<SodaBgNode>> tray_;
};

}  // namespace plumvale
