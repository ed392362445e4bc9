/*
 * Redirects the usual child operations of a layer to an inner container, so that callers can treat
 * the layer as an ordinary parent while its content moves as one. The bound functions go to the
 * layer itself.
 */
#pragma once

#include "ui-lib/scroll/VTClipLayer.h"

namespace vantor2d {

/// A window onto a container that moves behind it. Its children are the container's; what must stay in place is added
/// "to the bound".
class ContainerLayer : public VTClipLayer {
public:
    Node* getContainer() const { return container_; }

    Size getBoundSize() const { return getContentSize(); }
    // An override has to store the size through Node::setContentSize(); the setContentSize() here
    // would call it again without end.
    virtual void setBoundSize(Size size) = 0;
    void setContentSize(Size size) override { setBoundSize(size); }

    void addChildToBound(Node* child);
    void addChildToBound(Node* child, int zOrder);
    void addChildToBound(Node* child, int zOrder, int tag);
    void addChildToBound(Node* child, int zOrder, std::string_view name);
    void removeChildFromBound(Node* child, Cleanup cleanup = Cleanup::Yes) { Node::removeChild(child, cleanup); }

    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    // Fixed children stay, as only the container is emptied.
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes) override { container_->removeAllChildren(cleanup); }
    // Does not find fixed children.
    Node* getChildByTag(int tag) const override { return container_->getChildByTag(tag); }
    NodeList getChildren() const override { return container_->getChildren(); }

    bool isParentsVisiable() const { return !getParent() || getParent()->isShown(); }

protected:
    ContainerLayer();

    void attachChild(Node* child) override { container_->addChild(child); }
    bool canBeTouchedAt(Vec2 worldPoint) const { return isVisible() && isParentsVisiable() && !clipsAway(worldPoint); }

    // Initialised before the constructor body, which already attaches it.
    const Retained<Node> container_ = Node::create();
};

}  // namespace vantor2d
