/*
 * A hit box plays its explode step, and if its value is zero or below it also launches rockets in
 * the same call. For each rocket a random candidate cell is reserved and the flight is timed, and
 * the target marker, the tail and the blow all use that one arrival time. The box's own rest or
 * clearing runs on a separate timer and does not wait for the rockets.
 */
#include "board/rules/explosives/FireworkBoxes.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Targets.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/specials/ButterflyTargets.h"
#include "board/views/obstacles/StagedKinds.h"
#include "engine/system/Random.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/Place.h"
#include "ui/motion/ActionUtil.h"
#include "ui/motion/MotionActions.h"
#include "ui/motion/Streaks.h"
#include "ui/pictures/SpriteExt.h"

// A firework box's last hit sets off its rockets. Each finds a target as a butterfly would, and hits that one cell.

namespace plumvale {

namespace {

constexpr float kLaunchInterval = 0.05f;
constexpr float kStretchTime = 0.1f;
constexpr float kLinger = 1;

void addTail(TileBoardLayer& view, Node* rocket, float seconds) {
    Trail* tail = MotionStreakExt::create(0.3f, 1, units(90), color::kWhite, "Element/FireworkTail.webp");
    if (!tail) return;
    tail->setBlend(Blend::Additive);
    view.addGameAnimation(rocket->getPosition(), tail, EffectZOrder::Effect);
    tail->setZOrder(rocket->getZOrder() - 1);
    // The tail follows this point, set 52 off the rocket's middle, and not the rocket's own
    // position.
    Node* nozzle = place(Node::create(), rocket, {kMid, kMid - 52});
    tail->run(FollowNode::create(nozzle, false));
    tail->run(act::sequence(act::delay(seconds), act::removeSelf()));
}

/// Returns the seconds until it has arrived, the delay included.
float flyRocket(Board& board, TilePoint from, TilePoint to, float delay) {
    TileBoardLayer& view = *board.getTileBoardLayer();
    Node* rocket = SpriteExt::create("Item/FireworkBox/Firework.png");
    rocket->setScale({0.8f, 0.3f});
    view.addGameAnimation(from, rocket, EffectZOrder::Effect);

    Action* flight = ActionUtil::singleFlyAction2(rocket->getPosition(), layerPosition(board, to));
    // The two scalings take 0.1 s each and the wait fills the rest, so the stretch ends with the
    // flight: one of 0.8 s waits 0.6 s. A flight has to last at least 0.2 s, or the wait would
    // turn negative.
    Action* stretch =
        act::sequence(act::scaleTo(kStretchTime, 1.2f, 1.4f), act::delay(flight->duration() - 2 * kStretchTime),
                      act::scaleTo(kStretchTime, 1.2f, 0.7f));
    const float seconds = delay + flight->duration();
    rocket->run(act::sequence(act::after(delay, playVibrationEffect), act::group(flight, stretch), act::removeSelf()));
    rocket->run(AutoRotate::create());
    addTail(view, rocket, seconds);
    return seconds;
}

void explodeFirework(Board& board, const FlightTarget& target) {
    Node* burst = playSpineOnce(UISpineFileID::FireworkExplode, "Explode");
    board.getTileBoardLayer()->addGameAnimation(target.cell(), burst, EffectZOrder::Effect);
    resolveGroup(board, *target.land(board), false);
}

std::optional<FlightTarget> reserveTarget(Board& board) {
    const TilePoints cells = getButterflyTargetElements(board, false, ColorValue::None);
    // With no candidate there is no target, and the caller skips that rocket; the random index is
    // drawn only from a list that has cells.
    if (cells.empty()) return std::nullopt;
    return FlightTarget::reserve(board, cells[Random::shared().index(cells.size())], ColorValue::Unset);
}

void explodeFireworkBox(Board& board, const ElementNode* box) {
    float delay = 0;
    for (int i = 0; i < box->getElementData()->getCapacity(); ++i) {
        const std::optional<FlightTarget> target = reserveTarget(board);
        if (!target) continue;
        const float seconds = flyRocket(board, box->getTilePoint(), target->cell(), delay);
        showTargetMarker(board, target->cell(), seconds);
        later(board, seconds, explodeFirework, *target);
        // Only a rocket that found a target moves the delay on, so three launched rockets leave at
        // 0, 0.05 and 0.1 s, with no gap for one that was skipped.
        delay += kLaunchInterval;
    }
}

void didClearFireworkBoxNode(Board& board, ElementNode* box) {
    restOrClear(board, box, kLinger);
}

}  // namespace

void clearFireworkBoxNode(Board& board, ElementNode* box) {
    raiseElement(board, box);
    later(board, static_cast<FireworkBoxNode*>(box)->onExplode(), didClearFireworkBoxNode, box);
    if (box->getElementData()->getElementValue() <= 0) explodeFireworkBox(board, box);
}

}  // namespace plumvale
