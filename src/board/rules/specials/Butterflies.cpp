/*
 * Launches a butterfly's flights and carries out what happens where they land. Each flight that
 * finds a target gets a flyer on screen and a timed call of explodeButterfly, which run side by
 * side: the rule does not wait for the picture. On landing, the target's group receives the hit,
 * then the blast of the load if there is one, and is resolved. The butterfly element is hidden at
 * launch and broken soon after, so the landing works from values handed over at launch.
 */
#include "board/rules/specials/Butterflies.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/Explosions.h"
#include "board/rules/specials/Flight.h"
#include "board/rules/tiles/Carpet.h"
#include "core/text/Format.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

namespace {

constexpr Flight::Pace kPace{1500, 0.6f, 1};

/// Whether what the butterfly sets off spreads carpet: it may also pick some up where it lands.
bool landCarpet(Board& board, const FlightTarget& target, MatchingGroup& group, bool carriesCarpet) {
    ElementNode* element = target.element();
    // A target that did not enter the group gets no carpet itself, but a carpet brought along
    // still spreads with the blast.
    if (!group.containsElementNode(element)) return carriesCarpet;
    // Without carpet of its own, the butterfly spreads some only if the element it landed on
    // provides it.
    if (!carriesCarpet) return checkSpreadCarpet(board, ElementNodes{element}, group);
    addSpreadTilePointToGroup(board, element, group, 0);
    return true;
}

void explodeButterfly(Board& board, const FlightTarget& target, EffectType load, bool carriesCarpet) {
    playVibrationEffect();
    // Landing comes before the blast is put together, as landCarpet asks whether the target is in
    // this group.
    MatchingGroup& group = *target.land(board);
    const ExplodeData blast{.cell = target.cell(),
                            .spreadCarpet = landCarpet(board, target, group, carriesCarpet),
                            .color = target.color()};
    if (load == EffectType::ButterflyRow) explodRowElementNodes(board, blast, group);
    if (load == EffectType::ButterflyColumn) explodColElementNodes(board, blast, group);
    if (load == EffectType::ButterflyBomb) explodBombElementNodes(board, blast, group);
    // Runs for an empty load too: such a flight still delivers the hit of its landing.
    resolveGroup(board, group, false);
    if (load != EffectType::None) createBreakItemAnimation(board, target.cell(), target.color(), load);
}

void runButterflyExplodeAction(Skeleton* flyer) {
    flyer->setAnimation("explode", false);
    flyer->setCompletionListener([flyer](const std::string&) {
        flyer->run(act::after(1, [flyer] {
            // The listener goes before the skeleton enters the cache; otherwise its next use would
            // trigger this clean-up again when an animation completes.
            flyer->setCompletionListener({});
            GameAnimationManager::getInstance()->addSpineAnimationToCache(flyer, SpineAnimationType::Butterfly);
            flyer->removeFromParent();
        }));
    });
}

void showFlight(Board& board, const ElementData& butterfly, const Flight& flight) {
    flight.addTrail(board, GameParticleType::Butterfly, 1);
    Skeleton* flyer = GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::Butterfly);
    // Without a skeleton the trail remains and the landing still happens, because that is
    // scheduled by the caller.
    if (!flyer) return;
    board.getTileBoardLayer()->addGameAnimation(butterfly.getTilePoint(), flyer, EffectZOrder::Effect);
    flyer->setSkin(util::Format("Effect_Butterfly_{0}", toInt(butterfly.getColorValue())));
    flyer->setAnimation("fly", true);
    flyer->run(act::sequence(flight.fly(1.5f), act::call([flyer] { runButterflyExplodeAction(flyer); })));
}

}  // namespace

void butterflySearchTarget(Board& board, ElementNode* butterfly) {
    const ElementData& data = *butterfly->getElementData();
    // The board's flag adds one as a bool: a plain butterfly makes 1 flight, or 2 with the flag,
    // and a double one makes 2, or 3.
    const int flights = (data.getEffectType() == EffectType::DoubleButterfly ? 2 : 1) + board.isUseDoubleButterfly();
    for (int number = 0; number < flights; ++number) {
        const std::optional<Flight> flight = Flight::launch(board, data, kPace, ColorValue::Unset);
        // A flight without a target is skipped, and the next one still tries.
        if (!flight) continue;
        showFlight(board, data, *flight);
        // The first flight carries the effect type and with it any blast; further ones carry None
        // and just hit their target. Carpet goes with them all.
        later(board, flight->seconds(), explodeButterfly, flight->target(),
              number == 0 ? data.getEffectType() : EffectType::None, data.isSpreadCarpet());
    }
    butterfly->setVisible(false);
    later(board, kElementBaseActionTime, didBreakElementAction, butterfly);
    SoundManager::playEffect(SoundEffect::ClearButterfly);
}

}  // namespace plumvale
