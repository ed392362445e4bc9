#include "ui/layout/NodeUtil.h"

#include "engine/action/Actions.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/layout/Place.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

float backgroundScale(bool fit) {
    return fit ? VTResolutionManager::getFitBackgroundNodeScale() : 1;
}

Node* wrapScaled(Node* picture, float scale) {
    Node* holder = makeGroup();
    holder->setContentSize(picture->getContentSize() * scale);
    place(picture, holder)->setScale(scale);
    return holder;
}

NodeList visibleChildren(const Node& node) {
    NodeList children = node.getChildren();
    std::erase_if(children, [](const Node* child) { return !child->isVisible(); });
    return children;
}

void sizeAround(Node& node, Size size, Vec2 anchorPoint) {
    node.setContentSize(size);
    node.setAnchorPoint(anchorPoint);
    node.setIgnoreAnchorForPosition(false);
}

}  // namespace

void NodeUtil::pauseAllNodes(Node* node) {
    if (node) forEachInTree(*node, &Node::pause);
}

void NodeUtil::resumeAllNodes(Node* node) {
    if (node) forEachInTree(*node, &Node::resume);
}

Node* NodeUtil::createBackgroundNode(const std::string& file, bool fit) {
    return wrapScaled(SpriteExt::create(file), backgroundScale(fit));
}

Node* NodeUtil::createBackgroundNode(const std::string& file, VTDefinitionType authored) {
    return wrapScaled(SpriteExt::create(file), VTResolutionManager::getFitBackgroundNodeScale(authored));
}

Node* NodeUtil::createBackgroundNode(const std::string& file, const Rect& capInsets, Size size, bool fit) {
    auto* picture = Scale9SpriteExt::createWithFile(capInsets, file);
    picture->setPreferredSize(size);
    return wrapScaled(picture, backgroundScale(fit));
}

Node* NodeUtil::createBackgroundNode(const std::string& file, Size size, bool fit) {
    const float scale = backgroundScale(fit);
    auto* picture = Scale9SpriteExt::createWithFile({}, file);
    picture->setCapInsets(Scale9SpriteExt::centerPatchOf(picture->getContentSize()));
    picture->setPreferredSize(size / scale);
    return wrapScaled(picture, scale);
}

void NodeUtil::runShowAction(Node* node, float delay) {
    if (!node) return;
    const float scale = node->getScale();
    node->setScale(0);
    node->setOpacity(0);
    node->run(act::sequence(act::delay(delay),
                            act::group(act::backOut(act::scaleTo(0.4f, scale)), act::sineOut(act::fadeIn(0.3f)))));
}

void NodeUtil::Arch(const NodeList& nodes, Vec2 center, float radius, float factor, ArcDirection direction) {
    if (direction == ArcDirection::None || radius == 0) return;
    const auto side = static_cast<float>(direction);
    const Vec2 pivot = center + Vec2(0, radius * side);
    for (Node* node : nodes) {
        const Vec2 flat = node->getPosition();
        const float degrees = toDegrees((center.x - flat.x) / radius * side * factor);
        node->setPosition(Transform::compose(pivot, degrees, {1, 1}).apply(Vec2(center.x, flat.y) - pivot));
        node->setRotation(degrees);
    }
}

void NodeUtil::alignChildrenVertically(Node* node, float spacing, Vec2 anchorPoint) {
    if (node->getChildren().empty()) return;
    const NodeList children = visibleChildren(*node);
    Size size;
    float next = 0;
    for (Node* child : children) {
        child->setPositionY(next + child->height() / 2);
        size = {std::max(size.width, child->width() * child->getScaleX()), next + child->height() * child->getScaleY()};
        next = size.height + spacing;
    }
    sizeAround(*node, size, anchorPoint);
    for (Node* child : children) {
        child->setPositionX(size.width * anchorPoint.x + (0.5f - anchorPoint.x) * child->width());
    }
}

void NodeUtil::alignChildrenHorizontally(Node* node, float spacing, Vec2 anchorPoint) {
    if (node->getChildren().empty()) return;
    Size size;
    float next = 0;
    for (Node* child : visibleChildren(*node)) {
        child->setPosition(next + child->width() / 2, child->height() / 2);
        size = {next + child->width() * child->getScaleX(),
                std::max(size.height, child->height() * child->getScaleY())};
        next = size.width + spacing;
    }
    sizeAround(*node, size, anchorPoint);
}

void NodeUtil::updateNodeAnchorPoint(Node* node, Vec2 anchorPoint) {
    const Vec2 shift = node->getContentSize().at(anchorPoint - node->getAnchorPoint());
    node->setAnchorPoint(anchorPoint);
    node->setPosition(node->getPosition() + Vec2(shift.x * node->getScaleX(), shift.y * node->getScaleY()));
}

float NodeUtil::getRealScale(const Node* node) {
    return node ? node->getScale() * getRealScale(node->getParent()) : 1;
}

}  // namespace plumvale
