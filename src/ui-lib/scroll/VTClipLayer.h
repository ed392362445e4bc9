#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/input/TouchLayer.h"

namespace vantor2d {

/// A layer that shows its children only inside its own rectangle, which stays upright however the layer is turned.
/// Inside another clip layer its rectangle replaces the outer one.
class VTClipLayer : public TouchLayer {
public:
    static VTClipLayer* create() { return make<VTClipLayer>(); }
    static VTClipLayer* create(Size size) { return build<VTClipLayer>(size); }
    bool init(Size size);

    void setClipToBounds(bool clip) { clipToBounds_ = clip; }
    bool getClipTopBounds() const { return clipToBounds_; }
    Rect getWorldClipBoundRect() const { return toWorldTransform().applyToRect({{}, getContentSize()}); }
    /// Whether a touch there would land on something that is cut off.
    bool clipsAway(Vec2 worldPoint) const { return clipToBounds_ && !containsWorldPoint(worldPoint); }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void onBeforeVisitScissor(Renderer& renderer, const Transform& toWorld);
    void onAfterVisitScissor(Renderer& renderer) const;

    bool clipToBounds_ = true;
    std::optional<Rect> enclosingScissor_;
};

/// Whether any clip layer above the node cuts that point off.
bool isClippedAway(const Node& node, Vec2 worldPoint);

}  // namespace vantor2d
