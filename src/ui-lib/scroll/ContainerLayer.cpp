/*
 * Sets up the inner container and sorts children between it and the layer itself. The
 * addChildToBound() overloads end in the first one, which attaches straight to the layer.
 */
#include "ui-lib/scroll/ContainerLayer.h"

namespace vantor2d {

ContainerLayer::ContainerLayer() {
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(anchor::kBottomLeft);
    container_->setCascadeOpacity(true);
    // The attachChild() of this class would add the container to itself.
    Node::attachChild(container_);
    enableTouch();
}

void ContainerLayer::addChildToBound(Node* child) {
    if (!child) return;
    // Lets a child move over from the container, or from another parent, without the cleanup.
    child->removeFromParent(Cleanup::No);
    Node::attachChild(child);
}

void ContainerLayer::addChildToBound(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChildToBound(child);
}

void ContainerLayer::addChildToBound(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChildToBound(child, zOrder);
}

void ContainerLayer::addChildToBound(Node* child, int zOrder, std::string_view name) {
    if (child) child->setName(name);
    addChildToBound(child, zOrder);
}

void ContainerLayer::removeChild(Node* child, Cleanup cleanup) {
    // A fixed child that removes itself asks its parent, which is this layer.
    if (child && child->getParent() == this) return removeChildFromBound(child, cleanup);
    container_->removeChild(child, cleanup);
}

}  // namespace vantor2d
