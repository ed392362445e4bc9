/*
 * Clears a windmill and, when a target is found, sends a spinning copy to it. The picture and the
 * hit are timed apart: the copy runs its own actions, while explodeWindmill waits for the seconds
 * that the flight reports.
 */
#include "board/rules/specials/Windmills.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/Flight.h"
#include "board/rules/specials/WindmillHit.h"

namespace plumvale {

namespace {

constexpr Flight::Pace kPace{1700, 0.5f, 0.8f};
constexpr float kTurnTime = 0.58f;
constexpr float kVanishTime = 0.15f;

/// A copy flies, so that it can arrive although the windmill leaves its cell long before.
void spinAway(Board& board, ElementNode* windmill, const Flight& flight) {
    ElementNode* flyer = ElementNode::createWithData(windmill->getElementData()->clone());
    windmill->setVisible(false);
    flight.addTrail(board, GameParticleType::Windmill, 0.3f);
    board.getTileBoardLayer()->addGameAnimation(windmill->getTilePoint(), flyer, EffectZOrder::Effect);
    // The spin has no end of its own; it stops when the sequence below removes the flyer.
    flyer->run(act::forever(act::rotateBy(kTurnTime, 360)));
    flyer->run(act::sequence(flight.fly(1.2f), act::group(act::scaleTo(kVanishTime, 0), act::fadeOut(kVanishTime)),
                             act::removeSelf()));
}

}  // namespace

void explodeWindmillNode(Board& board, ElementNode* windmill) {
    const ElementData& data = *windmill->getElementData();
    popBubble(board, windmill, data.getActioningDeleyTime());
    board.getLevel()->consumeElementCount(GeneratorType::Windmill, 1);

    if (const std::optional<Flight> flight = Flight::launch(board, data, kPace, data.getColorValue())) {
        spinAway(board, windmill, *flight);
        later(board, flight->seconds(), explodeWindmill, flight->target(), data.isSpreadCarpet());
    }
    // Outside the branch, so that a windmill that found no target is cleared too, after the same
    // time.
    later(board, kElementBaseActionTime, didBreakElementAction, windmill);
}

}  // namespace plumvale
