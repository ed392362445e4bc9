/*
 * Shows a popsicle as an armature scaled to its size, held at the start of its collecting clip.
 * `runShowAction` later plays that clip from the same name, and the collecting call only reports a
 * duration.
 */
#include "board/views/tiles/PopsicleNode.h"

#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

/// One long and one square popsicle are drawn, at their largest.
struct Look {
    GameAnimationType armature;
    float scale;
};

Look lookOf(PopsicleType type) {
    constexpr auto kLong = GameAnimationType::Popsicle1;
    constexpr auto kSquare = GameAnimationType::Popsicle2;
    switch (type) {
        case PopsicleType::Size2x1: return {kLong, 0.42f};
        case PopsicleType::Size3x2: return {kLong, 0.76f};
        case PopsicleType::Size2x2: return {kSquare, 0.49f};
        case PopsicleType::Size3x3: return {kSquare, 0.73f};
        case PopsicleType::Size4x4: return {kSquare, 1};
        // Sizes not listed above use the long drawing at full scale.
        default: return {kLong, 1};
    }
}

}  // namespace

PopsicleNode* PopsicleNode::createWithData(PopsicleData* data) {
    auto* node = make<PopsicleNode>();
    return node->initWithData(data) ? node : nullptr;
}

bool PopsicleNode::initWithData(PopsicleData* data) {
    if (!data) return false;
    data_ = data;
    fitTiles();
    const Look look = lookOf(data->getPopsicleType());
    armature_ = place(GameAnimationManager::getInstance()->createArmatureWithType(look.armature, false), this);
    if (armature_) {
        armature_->setScale(look.scale);
        // The clip has to be chosen before its first frame can be held.
        armature_->play(getAnimationName());
        armature_->freezeAt(0);
    }
    return true;
}

std::string PopsicleNode::getAnimationName() const {
    // Follows the record's direction, so the held pose and the later reveal belong to the same
    // clip.
    return isHorizontal(data_->getDirectionType()) ? "Collect_Row" : "Collect_Col";
}

void PopsicleNode::runShowAction() {
    if (armature_) armature_->play(getAnimationName());
}

float PopsicleNode::runCollectPopsicleAction() const {
    // With a delay of 0.3 this gives 0.8 seconds; the delay must be set before the call to count.
    return delayDisappear_ + 0.5f;
}

}  // namespace plumvale
