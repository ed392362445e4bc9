/*
 * Shows a plane whose gauge fills as its targets are collected, and which then takes off. Until
 * the count reaches zero it is made of sprites under parts_; after that startEngine hides them and
 * an armature takes their place. runExplodeAction launches that armature, so it has an effect only
 * once the engine has started. The view counts down its own targetCount_, which it copies from the
 * data at init.
 */
#include "board/views/obstacles/PlaneNode.h"

#include "board/views/ViewParts.h"
#include "core/text/Format.h"
#include "engine/animation/Armature.h"
#include "engine/graphics/ProgressView.h"
#include "level/elements/CountingElements.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

/// In units from the edge of the tile at the plane's tail.
constexpr float kGaugeFromTail = 96;
constexpr int kEffectZ = 10;

}  // namespace

bool PlaneNode::initWithData(ElementData* data) {
    // Checked once here, so that plane() can use a static cast.
    if (!dynamic_cast<PlaneData*>(data) || !ElementNode::initWithData(data)) return false;
    targetCount_ = plane().getTargetCount();
    ResourceManager::loadTextureForKey("Element/Plane");
    addParts();
    return true;
}

void PlaneNode::collect(int count) {
    targetCount_ -= count;
    updateGauge();
    showCollectEffect();
    // Starts on the call that brings the count to exactly zero.
    if (targetCount_ == 0) startEngine();
}

void PlaneNode::runExplodeAction() {
    if (takeOff_) takeOff_->play("Launch");
}

const PlaneData& PlaneNode::plane() const {
    return *static_cast<const PlaneData*>(getElementData());
}

// In degrees, for both the body sprite and the armature, so the two point the same way. The value
// for Right, -270, is the same turn as 90.
float PlaneNode::heading() const {
    switch (getDirectionType()) {
        case DirectionType::Left: return -90;
        case DirectionType::Down: return -180;
        case DirectionType::Right: return -270;
        default: return 0;
    }
}

void PlaneNode::addParts() {
    const auto frame = [this](int part) {
        return util::Format("Plane/Plane_{0}_{1}.png", toInt(getColorValue()), part);
    };
    const Vec2 forward = screenStep(TileUtils::toTileDirection(getDirectionType()));
    // The constant counts from the tail edge but the offset from the centre of the tile, hence the
    // half tile taken off. If units gives 96 and a tile is 80, the gauge lies 56 ahead of the
    // centre.
    const Vec2 gaugeCenter = forward * (units(kGaugeFromTail) - tileSize() / 2);

    // The gauge stays upright, and shows through a window in the body.
    parts_ = place(makeGroup(), contentNode_);
    place(frame(2), parts_, gaugeCenter);
    gauge_ = place(ProgressView::create(SpriteExt::create(frame(3))), parts_, gaugeCenter);
    // The bar grows upwards from its bottom edge, which is why the marker can follow it by height
    // alone.
    gauge_->setBar({0, 0}, {0, 1});
    gauge_->setCascadeOpacity(true);
    gaugeMarker_ = place(frame(4), gauge_, {kMid, 0});
    // Placed last so that the body lies over the gauge, and it alone is turned.
    placeTurned(frame(1), parts_, {}, heading());
}

void PlaneNode::updateGauge() {
    const int capacity = plane().getCfgTargetCount();
    // With a capacity of 3 and 2 still to collect, 33.3 is cut to 33. A capacity of zero shows an
    // empty gauge instead of dividing by it.
    gauge_->setPercentage(capacity > 0 ? std::trunc(100 - targetCount_ * 100.f / capacity) : 0);
    gaugeMarker_->setPositionY(gauge_->height() * gauge_->getPercentage() / 100);
}

void PlaneNode::showCollectEffect() {
    // One effect runs at a time; a collect during it adds none. Its callback discards it, which
    // makes room for the next.
    if (collectEffect_) return;
    collectEffect_ = placeArmature(GameAnimationType::CollectPaw, contentNode_, kCentered, "Effect_CollectPaw", false,
                                   [this](const std::string&) { discard(collectEffect_); });
    if (collectEffect_) collectEffect_->setZOrder(kEffectZ);
}

void PlaneNode::startEngine() {
    parts_->setVisible(false);
    takeOff_ = placeArmature(nthOf(GameAnimationType::Plane1, toInt(getColorValue())), contentNode_, kCentered,
                             "ChargeDone", false, [this](const std::string& movement) {
                                 // The callback also hears of other movements, so the name is
                                 // checked; otherwise the end of Launch would put the plane back
                                 // to Ready.
                                 if (movement == "ChargeDone") takeOff_->play("Ready", true);
                             });
    if (takeOff_) takeOff_->setRotation(heading());
}

}  // namespace plumvale
