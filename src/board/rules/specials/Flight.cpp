/*
 * Plans a flight once and plays it as often as needed. launch picks and reserves a target, and the
 * constructor fixes curve and air time, from which fly and addTrail build their actions, so flyer
 * and sparks keep together.
 */
#include "board/rules/specials/Flight.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/specials/ButterflyTargets.h"
#include "liveops/common/TakeRandom.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/motion/BezierUtil.h"

namespace plumvale {

std::optional<Flight> Flight::launch(Board& board, const ElementData& flyer, Pace pace, ColorValue doughnutColor) {
    TilePoints cells = getButterflyTargetElements(board, flyer.isSpreadCarpet(), flyer.getColorValue());
    if (cells.empty()) return std::nullopt;
    // One random cell is tried; if it cannot be reserved, no other is, and no marker appears.
    const auto target = FlightTarget::reserve(board, takeRandom(cells), flyer.getColorValue(), doughnutColor);
    if (!target) return std::nullopt;

    const Flight flight(board, flyer.getTilePoint(), *target, pace);
    showTargetMarker(board, target->cell(), flight.seconds());
    return flight;
}

Flight::Flight(const Board& board, TilePoint from, FlightTarget target, Pace pace) : target_(std::move(target)) {
    const TilePoint to = target_.cell();
    // From (5, 2) to (1, 6) the bend is (-2, -2), giving control points (3, 0) and (3, 8): the
    // curve first swings away from the target's column and finally overshoots it, which makes the
    // S.
    const TilePoint bend{from.getRow() < to.getRow() ? 2 : -2, from.getCol() < to.getCol() ? -2 : 2};
    start_ = layerPosition(board, from);
    control1_ = layerPosition(board, from + bend);
    control2_ = layerPosition(board, to - bend);
    end_ = layerPosition(board, to);
    airTime_ = flightTime(BezierUtil::getBezierLength(start_, control1_, control2_, end_), units(pace.speed),
                          pace.shortest, pace.longest);
}

Action* Flight::fly(float peakScale) const {
    Action* curve = BezierUtil::createBezierToAction(control1_, control2_, end_, airTime_);
    Action* swell =
        peakScale == 1 ? nullptr : act::sequence(act::scaleTo(airTime_ / 2, peakScale), act::scaleTo(airTime_ / 2, 1));
    return act::sequence(act::delay(kTakeOffTime), act::easeInOut(act::group(curve, swell), 1.1f));
}

void Flight::addTrail(Board& board, GameParticleType type, float scale) const {
    ParticleEmitter* trail = GameParticleManager::getInstance()->createParticleWithType(type);
    if (!trail) return;
    trail->setScale(scale);
    board.getTileBoardLayer()->addGameAnimation(start_, trail, EffectZOrder::Effect);
    // The extra second lets the last sparks fade before the emitter is removed.
    trail->run(act::sequence(fly(1), act::call([trail] { trail->stopEmitting(); }), act::delay(1), act::removeSelf()));
}

}  // namespace plumvale
