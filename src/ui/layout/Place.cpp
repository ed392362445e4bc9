#include "ui/layout/Place.h"

#include "ui/layout/PictureFaces.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

void placeNode(Node* node, Node* parent, Spot spot, Placement placement) {
    if (!node || !parent) return;
    node->setIgnoreAnchorForPosition(false);
    node->setAnchorPoint(placement.anchorPoint);
    parent->addChild(node, placement.zOrder != 0 ? placement.zOrder : node->getZOrder());
    // Dialogs and scroll layers hand their children on to a container, and it is that which is measured.
    const Node* holder = node->getParent() ? node->getParent() : parent;
    node->setPosition(spot.in(holder->getContentSize()));
    // A text set on a ribbon or a pill keeps to its painted face.
    keepOnFaceBeneath(node);
}

SpriteExt* place(const std::string& picture, Node* parent, Spot spot, Placement placement) {
    SpriteExt* sprite = SpriteExt::create(picture);
    sprite->setCascadeOpacity(true);
    return place(sprite, parent, spot, placement);
}

Node* makeGroup(float width, float height) {
    Node* group = Node::create(unitSize(width, height));
    group->setCascadeOpacity(true);
    group->setCascadeColor(true);
    return group;
}

}  // namespace plumvale
