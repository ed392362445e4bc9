#include "ui/layout/NodeUtil.h"

#include "engine/action/Actions.h"
#include "engine/system/Files.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/layout/Place.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

/// Of a picture drawn further down by its lowest rows, the one that stretches, in points.
constexpr float kStretchedRow = 1;

/// Whether the package holds the picture in the folder of the screen's own picture set, drawn for its pixels already,
/// rather than in one that the sets share, drawn 720 wide.
bool isDrawnForTheSet(const std::string& file) {
    const std::vector<std::string> folders = Files::searchPaths();
    if (folders.empty()) return false;
    const std::string own =
        Files::isAbsolute(folders.front()) ? folders.front() : Files::packageRoot() + folders.front();
    return Files::resolve(file).starts_with(own);
}

/// A fitted picture is scaled from 720 wide to the screen's set, unless the set has its own.
float backgroundScale(bool fit, const std::string& file) {
    return fit && !isDrawnForTheSet(file) ? VTResolutionManager::getFitBackgroundNodeScale() : 1;
}

Node* wrapScaled(Node* picture, float scale) {
    Node* holder = makeGroup();
    holder->setContentSize(picture->getContentSize() * scale);
    place(picture, holder)->setScale(scale);
    return holder;
}

/// The way that children are lined up.
enum class Axis { Across, Up };

/// Places the visible children one after another along the axis, by their content size and `spacing` apart, and gives
/// the size that they take, scaled. Across, each stands on the floor; up, each keeps its x.
Size lineUpChildren(Node& node, float spacing, Axis axis) {
    float next = 0;
    Size size;
    for (Node* child : node.ownChildren()) {
        if (!child->isVisible()) continue;
        const Size own = child->getContentSize();
        const Size drawn{own.width * child->getScaleX(), own.height * child->getScaleY()};
        if (axis == Axis::Across) {
            child->setPosition(next + own.width / 2, own.height / 2);
            size = {next + drawn.width, std::max(size.height, drawn.height)};
        } else {
            child->setPositionY(next + own.height / 2);
            size = {std::max(size.width, drawn.width), next + drawn.height};
        }
        next = (axis == Axis::Across ? size.width : size.height) + spacing;
    }
    return size;
}

}  // namespace

void NodeUtil::pauseAllNodes(Node* node) {
    if (node) forEachInTree(*node, &Node::pause);
}

void NodeUtil::resumeAllNodes(Node* node) {
    if (node) forEachInTree(*node, &Node::resume);
}

Node* NodeUtil::createBackgroundNode(const std::string& file, bool fit) {
    return wrapScaled(SpriteExt::create(file), backgroundScale(fit, file));
}

Node* NodeUtil::createBackgroundNode(const std::string& file, VTDefinitionType authored) {
    return wrapScaled(SpriteExt::create(file), VTResolutionManager::getFitBackgroundNodeScale(authored));
}

Node* NodeUtil::createBackgroundNode(const std::string& file, const Rect& capInsets, Size size, bool fit) {
    auto* picture = Scale9SpriteExt::createWithFile(capInsets, file);
    picture->setPreferredSize(size);
    return wrapScaled(picture, backgroundScale(fit, file));
}

Node* NodeUtil::createBackgroundReachingDown(const std::string& file, float points) {
    const float scale = backgroundScale(true, file);
    auto* picture = Scale9SpriteExt::createWithFile({}, file);
    const Size size = picture->getContentSize();
    // Only the row above the lowest stretches: nothing across, and what is drawn above it keeps its place.
    picture->setCapInsets({0, size.height - 2 * kStretchedRow, size.width, kStretchedRow});
    picture->setPreferredSize({size.width, size.height + points / scale});
    return wrapScaled(picture, scale);
}

Node* NodeUtil::createBackgroundNode(const std::string& file, Size size, bool fit) {
    const float scale = backgroundScale(fit, file);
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

float NodeUtil::getRealScale(const Node* node) {
    return node ? node->getScale() * getRealScale(node->getParent()) : 1;
}

void NodeUtil::alignChildrenHorizontally(Node* node, float spacing, Vec2 anchor) {
    if (node->ownChildren().empty()) return;
    node->setContentSize(lineUpChildren(*node, spacing, Axis::Across));
    node->setAnchorPoint(anchor);
}

void NodeUtil::alignChildrenVertically(Node* node, float spacing, Vec2 anchor) {
    if (node->ownChildren().empty()) return;
    const Size size = lineUpChildren(*node, spacing, Axis::Up);
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    for (Node* child : node->ownChildren()) {
        if (child->isVisible()) child->setPositionX(size.width * anchor.x + (0.5f - anchor.x) * child->width());
    }
}

void NodeUtil::updateNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 old = node->getAnchorPoint();
    if (old == anchor) return;
    node->setAnchorPoint(anchor);
    const Size size = node->getContentSize();
    node->setPosition(node->getPosition() + Vec2((anchor.x - old.x) * size.width * node->getScaleX(),
                                                 (anchor.y - old.y) * size.height * node->getScaleY()));
}

}  // namespace plumvale
