/*
 * Draws nodes whose contents are limited by a scissor rectangle or by a mask that another node
 * draws. Both visits first work out the node's world transform and then draw the contents under
 * that limit. The stencil is not among the children, so stage events, cleanup and drawing are
 * passed on to it by hand.
 */
#include "engine/graphics/ClipNodes.h"

namespace engine {

ScissorClip* ScissorClip::create(const Rect& region) {
    auto* clip = make<ScissorClip>();
    clip->setClippingRegion(region);
    return clip;
}

void ScissorClip::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    // Declared outside the condition so that the scissor object lives until the contents are
    // drawn.
    std::optional<ScopedScissor> scissor;
    if (enabled_) scissor.emplace(renderer, toWorld.applyToRect(region_));
    visitContents(renderer, toWorld);
}

StencilClip* StencilClip::create(Node* stencil) {
    auto* clip = make<StencilClip>();
    clip->setStencil(stencil);
    return clip;
}

void StencilClip::setStencil(Node* stencil) {
    // Setting the same stencil again must not make it leave and re-enter the stage.
    if (stencil == stencil_) return;
    // The old stencil exits before the assignment, which gives up this node's reference to it.
    if (stencil_ && isOnStage()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isOnStage()) stencil_->onEnter();
}

void StencilClip::onEnter() {
    // A child may replace the stencil as it enters, and then it has entered already.
    Node::onEnter();
    if (stencil_ && !stencil_->isOnStage()) stencil_->onEnter();
}

void StencilClip::onEnterTransitionFinished() {
    Node::onEnterTransitionFinished();
    if (stencil_) stencil_->onEnterTransitionFinished();
}

void StencilClip::onExit() {
    Node::onExit();
    if (stencil_ && stencil_->isOnStage()) stencil_->onExit();
}

void StencilClip::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void StencilClip::visit(Renderer& renderer, const Transform& parentToWorld) {
    // A mask is not free, so none is drawn for nothing.
    if (!isVisible() || ownChildren().empty()) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    const auto drawStencil = [&] {
        if (stencil_) stencil_->visit(renderer, toWorld);
    };
    renderer.drawMasked(rule_, drawStencil, [&] { visitContents(renderer, toWorld); });
}

}  // namespace engine
