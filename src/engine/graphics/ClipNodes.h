#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own space, and inside any scissor around it. Costs nothing, but
/// the rectangle stays upright on screen however the node is turned.
class ScissorClip : public Node {
public:
    static ScissorClip* create(const Rect& region = {});

    void setClippingRegion(const Rect& region) { region_ = region; }
    Rect getWorldClippingRegion() const { return toWorldTransform().applyToRect(region_); }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Rect region_;
    bool enabled_ = true;
};

/// Shows its children only where its stencil would draw or, inverted, only where it would not. The stencil is no child,
/// but is placed like one and enters and leaves the stage with this node, so it can run actions.
class StencilClip : public Node {
public:
    static StencilClip* create(Node* stencil = nullptr);

    /// No stencil is an empty one.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { rule_.inverted = inverted; }
    /// From then on only pixels more opaque than this (0..1) count, rather than the stencil's whole rectangles.
    void setAlphaThreshold(float threshold) { rule_.alphaThreshold = threshold; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Retained<Node> stencil_;
    MaskRule rule_;
};

}  // namespace engine
