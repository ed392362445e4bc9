#pragma once

#include "board/views/elements/ElementNode.h"

namespace engine {
class Armature;
class ProgressView;
}  // namespace engine

namespace plumvale {

class PlaneData;

/// A plane with a gauge that pieces of its colour fill. Full, it starts its engine and waits to be launched.
class PlaneNode : public ElementNode {
public:
    static PlaneNode* createWithData(ElementData* data) { return buildElement<PlaneNode>(data); }
    bool initWithData(ElementData* data) override;

    ColorValue getColorValue() const { return getElementData()->getColorValue(); }
    /// The pieces that have yet to land. The record counts them off earlier, as they set out.
    int getTargetCount() const { return targetCount_; }
    /// So many have landed.
    void collect(int count);
    /// Nothing before it is full.
    void runExplodeAction();
    /// The editor's picture of it.
    void setAsTest() { holdStill(); }

private:
    const PlaneData& plane() const;
    float heading() const;
    void addParts();
    void updateGauge();
    void showCollectEffect();
    void startEngine();

    int targetCount_ = 0;
    /// The body and the gauge.
    Retained<Node> parts_;
    Retained<ProgressView> gauge_;
    Retained<Sprite> gaugeMarker_;
    Retained<Armature> collectEffect_;
    Retained<Armature> takeOff_;
};

}  // namespace plumvale
