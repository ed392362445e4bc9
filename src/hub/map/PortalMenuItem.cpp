/*
 * Builds a portal as a plain square button of 220 units and lays its animation and particles over
 * it as children, once the base class has been set up.
 */
#include "hub/map/PortalMenuItem.h"

#include "engine/animation/ParticleEmitter.h"
#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr float kSize = 220;
constexpr float kSwirlHeight = -40, kSparkleHeight = 130;
constexpr float kSparkleScale = 0.3f;
enum ZOrder { kSwirlZ = 1, kSparkleZ = 10 };

}  // namespace

bool PortalMenuItem::init(int sectionID) {
    sectionID_ = sectionID;
    if (!initWithImage(makeGroup(kSize, kSize), nullptr)) return false;
    place(playArmature(GameAnimationType::MapPortal, "Effect_MapPortal", true), this, {kMid, kSwirlHeight},
          {anchor::kBottom, kSwirlZ});
    // The emitter can be null; the portal then still works, just without its sparkle.
    if (ParticleEmitter* sparkle =
            GameParticleManager::getInstance()->createParticleWithType(GameParticleType::MapPortal)) {
        sparkle->setParticlePositions(ParticlePositions::Attached);
        sparkle->setScale(kSparkleScale);
        place(sparkle, this, {kMid, kSparkleHeight}, kSparkleZ);
    }
    return true;
}

}  // namespace plumvale
