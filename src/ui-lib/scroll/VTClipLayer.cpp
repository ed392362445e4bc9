/*
 * Draws a layer's contents under a scissor rectangle and answers whether clipping hides a point.
 * When clipping, visit() sets the scissor, draws, and puts the former one back, in that order.
 */
#include "ui-lib/scroll/VTClipLayer.h"

#include "engine/graphics/Renderer.h"

namespace vantor2d {

bool VTClipLayer::init(Size size) {
    setContentSize(size);
    return true;
}

void VTClipLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible() || !clipToBounds_) return TouchLayer::visit(renderer, parentToWorld);
    const Transform toWorld = parentToWorld * toParentTransform();
    onBeforeVisitScissor(renderer, toWorld);
    visitContents(renderer, toWorld);
    onAfterVisitScissor(renderer);
}

void VTClipLayer::onBeforeVisitScissor(Renderer& renderer, const Transform& toWorld) {
    // Kept in the layer, so that what is drawn later gets the outer rectangle again, or none if
    // none was set.
    enclosingScissor_ = renderer.scissor();
    renderer.setScissor(toWorld.applyToRect({{}, getContentSize()}));
}

void VTClipLayer::onAfterVisitScissor(Renderer& renderer) const {
    renderer.setScissor(enclosingScissor_);
}

bool isClippedAway(const Node& node, Vec2 worldPoint) {
    // Begins at the parent, so a clip layer's own rectangle does not count against itself.
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* clip = dynamic_cast<const VTClipLayer*>(ancestor);
        if (clip && clip->clipsAway(worldPoint)) return true;
    }
    return false;
}

}  // namespace vantor2d
