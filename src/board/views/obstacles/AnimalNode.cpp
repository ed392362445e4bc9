/*
 * Maps each walk step or direction to a clip name through one table of gaits, and plays those
 * clips on the skeleton. A walk plays its first step at once and queues the others behind it, so
 * the clips follow one another without a timer here.
 */
#include "board/views/obstacles/AnimalNode.h"

namespace plumvale {
namespace {

struct Gait {
    TileDirection direction;
    const char* standing;
    const char* running;
};

/// In the order of `AnimalAnimationType`.
constexpr Gait kGaits[] = {
    {TileDirection::Right, "stand_right", "running_right"},
    {TileDirection::Left, "stand_left", "running_left"},
    {TileDirection::Up, "stand_top", "running_top"},
    {TileDirection::Down, "stand_right", "running_bottom"},
};
constexpr float kCrossFadeTime = 0.1f;

}  // namespace

bool AnimalNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, SpineAnimationType::Dog, {0, -20})) return false;
    // A missing skeleton doesn't fail the node; there is just nothing to set cross-fades on.
    if (!skeleton_) return true;
    for (const Gait& sideways : {kGaits[0], kGaits[1]}) {
        skeleton_->setCrossFade(sideways.standing, sideways.running, kCrossFadeTime);
        skeleton_->setCrossFade(sideways.running, sideways.standing, kCrossFadeTime);
    }
    return true;
}

std::string_view AnimalNode::getAnimationName(AnimalAnimationType type) {
    using enum AnimalAnimationType;
    if (type < IdleRight || type > AttackBottom) return {};
    // Each block of four steps repeats the table's order. RunTop is 7, so (7 - 1) % 4 = 2 gives
    // the Up row; AttackLeft is 10 and gives row 1, with the running clip.
    const Gait& gait = kGaits[(toInt(type) - toInt(IdleRight)) % std::size(kGaits)];
    return type < RunRight ? gait.standing : gait.running;
}

std::string_view AnimalNode::getIdleAnimationName(TileDirection direction) {
    const Gait* gait = std::ranges::find(kGaits, direction, &Gait::direction);
    return gait == std::end(kGaits) ? "" : gait->standing;
}

void AnimalNode::runTrackAnimations(const std::vector<AnimalAnimationType>& steps) {
    if (steps.empty()) return;
    play(getAnimationName(steps.front()));
    for (std::size_t i = 1; i < steps.size(); ++i) queue(getAnimationName(steps[i]), i + 1 == steps.size());
}

void AnimalNode::runBreakAction() {
    playThenLoop("break_right", "stand_right");
}

}  // namespace plumvale
