/*
 * Defines how each kind of cover takes a hit: the record is lowered first, then the picture or
 * skeleton catches up, and the caller gets the seconds to wait. Ice and grass swap their sprite,
 * water swaps between a sprite and a skeleton, and a cloud is drawn by its skeleton alone.
 */
#include "board/views/tiles/CoverKinds.h"

#include "core/text/Format.h"
#include "engine/graphics/Sprite.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

Skeleton* placeSkeleton(SpineAnimationType type, Node* parent) {
    return place(GameAnimationManager::getInstance()->createSpineAnimationWithType(type), parent);
}

const char* flowAnimation(DirectionType direction) {
    switch (direction) {
        case DirectionType::Up: return "Create_1";
        case DirectionType::Right: return "Create_2";
        case DirectionType::Down: return "Create_3";
        case DirectionType::Left: return "Create_4";
        default: return "Create_5";
    }
}

}  // namespace

float IceNode::runBreakAction() {
    getTileCover()->reduceCoverValue();
    // The record has already lost its layer; the sprite waits for the delay and then reads the new
    // value.
    nowOrAfter(*this, getActioningDeleyTime(), [this] { updateCoverNode(); });
    return getActioningDeleyTime() + 0.1f;
}

float GrassNode::runBreakAction() {
    getTileCover()->setCoverValue(strengthAfterHit(getCoverValue()));
    updateCoverNode();
    return kElementBaseActionTime;
}

// ---- Water

WaterNode* WaterNode::createNewWaterNode(TileCover* cover, DirectionType direction) {
    auto* water = build<WaterNode>(cover);
    if (water) water->flowIn(direction);
    return water;
}

bool WaterNode::init(TileCover* cover) {
    if (!CoverNode::init(cover)) return false;
    skeleton_ = placeSkeleton(SpineAnimationType::Water, this);
    if (skeleton_) skeleton_->setAnimation("Idle", false);
    showMoving(false);
    return true;
}

void WaterNode::flowIn(DirectionType direction) {
    // Marked before the skeleton is checked, so that water without one still counts as new. In
    // that case the plain sprite simply stays visible.
    markNewCreation();
    if (!skeleton_) return;
    showMoving(true);
    skeleton_->setAnimation(flowAnimation(direction), false);
    skeleton_->setCompletionListener([this](const std::string& animation) {
        // The listener also hears the end of "Explode", and the name test keeps the sprite from
        // coming back after a splash.
        if (animation.starts_with("Create_")) showMoving(false);
    });
}

float WaterNode::runBreakAction() {
    getTileCover()->reduceCoverValue();
    showMoving(true);
    if (skeleton_) skeleton_->setAnimation("Explode", false);
    return kElementBaseActionTime;
}

void WaterNode::showMoving(bool moving) {
    if (getIconSprite()) getIconSprite()->setVisible(!moving);
    if (skeleton_) skeleton_->setVisible(moving);
}

// ---- Cloud

bool CloudNode::init(TileCover* cover) {
    // `adopt` in place of `CoverNode::init` leaves out the icon sprite, which would otherwise show
    // together with the skeleton.
    if (!adopt(cover) || getCoverType() != CoverType::Cloud) return false;
    skeleton_ = placeSkeleton(SpineAnimationType::Cloud, this);
    if (skeleton_) skeleton_->setAnimation(util::Format("Idle_{0}", stage()), true);
    return true;
}

float CloudNode::runBreakAction() {
    // The clips after the three stages blow a whole cloud of two or three layers away.
    constexpr int kWholeCloudOffset = 2;
    // Chosen before the value changes, since `stage` reads the record. Clearing all at stage 3
    // plays "Explode_5" and at stage 2 "Explode_4"; a single layer plays "Explode_1" either way.
    const int clip = isClearAll() && stage() > 1 ? stage() + kWholeCloudOffset : stage();
    getTileCover()->setCoverValue(strengthAfterHit(getCoverValue()));
    if (skeleton_) {
        skeleton_->setAnimation(util::Format("Explode_{0}", clip), false);
        // `stage` now gives what is left: a cloud that goes from 3 to 2 plays "Explode_3" and then
        // loops "Idle_2".
        if (getCoverValue() > 0) skeleton_->addAnimation(util::Format("Idle_{0}", stage()), true);
    }
    return 0.5f;
}

int CloudNode::stage() const {
    constexpr int kThickest = 3;
    // There are clips for three stages, so a value of 5 looks like 3, and 0 is raised to 1.
    return std::clamp(getCoverValue(), 1, kThickest);
}

}  // namespace plumvale
