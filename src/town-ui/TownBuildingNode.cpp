/*
 * Draws a building, or the clouds over a locked one, and decides which touches land on a building.
 * A building's picture, size, outline and enabled state are all set in updateBuilding, so it has
 * to run again after the level or the lock changes. A touch goes through isTownItemHit, which
 * sends buildings on to their outline test.
 */
#include "town-ui/TownBuildingNode.h"

#include "town-ui/TownBuildingRes.h"
#include "town/TownBuildingData.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr const char* kCloudFile = "TownLayer/Webp/Cloud/2.webp";
constexpr float kCoverSize = 100;
constexpr float kUnlockSeconds = 0.8f, kUnlockScale = 2;

}  // namespace

bool isInsidePolygon(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    // j trails i by one and starts at the last point, which closes the outline. Without points the
    // loop does not run, so the wrapped size() - 1 is never used. For a square from 0 to 10 and
    // the point (5, 5), one edge lies to the right, at x = 10: inside.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // The first test passes only when the ends lie on different sides of the point's height,
        // which also keeps the divisor from being 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool isTownItemHit(const MenuItem& item, Vec2 worldPoint) {
    if (const auto* building = dynamic_cast<const TownBuildingNode*>(&item)) return building->isTouchInside(worldPoint);
    return item.containsWorldPoint(worldPoint);
}

// The building

TownBuildingNode* TownBuildingNode::create(TownBuildingData* building, MenuCallback callback) {
    auto* node = make<TownBuildingNode>();
    return node->initWithCallback(building, std::move(callback)) ? node : nullptr;
}

bool TownBuildingNode::initWithCallback(TownBuildingData* building, MenuCallback callback) {
    if (!building) return false;
    building_ = building;
    setCallback(std::move(callback));
    setCascadeOpacity(true);
    updateBuilding();
    return true;
}

void TownBuildingNode::updateBuilding() {
    removeChild(std::exchange(picture_, nullptr));
    const int id = building_->getBuildingID(), level = building_->getBuildingLevel();
    sheet_ = ScopedSheet(TownBuildingRes::getBuildingSheet(level));
    picture_ = place(TownBuildingRes::getBuildingResFile(id, level), this, Vec2(), anchor::kBottomLeft);
    const float scale = VTResolutionManager::getFitBackgroundNodeScale();
    picture_->setScale(scale);
    // The size is the scaled one, as isTouchInside compares points in this node's own space: a
    // picture of 400 by 300 at scale 1.5 takes touches within 600 by 450.
    setContentSize(picture_->getContentSize() * scale);
    outline_ = TownBuildingRes::getBuildingPolygonPoints(id, level);
    setEnabled(!building_->isLocked());
}

bool TownBuildingNode::isTouchInside(Vec2 worldPoint) const {
    const Vec2 point = toLocal(worldPoint);
    if (!Rect{{}, getContentSize()}.contains(point)) return false;
    return outline_.empty() || isInsidePolygon(outline_, point);
}

// The clouds

TownBuildingLockedNode* TownBuildingLockedNode::create(TownBuildingData* building) {
    auto* node = make<TownBuildingLockedNode>();
    return node->init(building) ? node : nullptr;
}

bool TownBuildingLockedNode::init(TownBuildingData* building) {
    if (!building) return false;
    building_ = building;
    setContentSize(unitSize(kCoverSize, kCoverSize));
    setCascadeOpacity(true);
    for (Vec2 point :
         TownBuildingRes::getBuildingLockedPoints(building->getBuildingID(), building->getBuildingLevel())) {
        place(NodeUtil::createBackgroundNode(kCloudFile, true), this, point);
    }
    setEnabled(false);
    return true;
}

void TownBuildingLockedNode::unlockAction(float delay) {
    // The fade runs on this node and reaches the clouds through the cascading opacity set in init.
    // The node removes itself delay + 0.8 s after the start.
    run(act::sequence(act::delay(delay),
                      act::group(act::scaleTo(kUnlockSeconds, kUnlockScale), act::fadeOut(kUnlockSeconds)),
                      act::removeSelf()));
}

}  // namespace plumvale
