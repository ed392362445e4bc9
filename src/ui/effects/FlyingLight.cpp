#include "ui/effects/FlyingLight.h"

#include "core/values/VTRandom.h"
#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/motion/BezierUtil.h"

namespace plumvale {
namespace {

/// In units a second.
constexpr float kSpeed = 1500;
constexpr float kEaseRate = 1.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLingerSeconds = 0.3f;

/// The curve bends up from both ends, to the left or the right at the start. A draw to a statement, as the order of a
/// call's arguments is the compiler's choice.
Vec2 startBend() {
    const float sideways = VTRandom::randomFloatBetween(50, 100);
    const float up = VTRandom::randomFloatBetween(50, 100);
    return units(VTRandom::randomBool() ? sideways : -sideways, up);
}

Vec2 endBend() {
    const float up = VTRandom::randomFloatBetween(50, 100);
    return units(VTRandom::randomFloatBetween(-50, 50), up);
}

}  // namespace

float flyLight(Node* parent, Vec2 from, Vec2 to, std::function<void()> arrived, int zOrder) {
    GameParticleManager* particles = GameParticleManager::getInstance();
    ParticleEmitter* head = particles->createParticleWithType(GameParticleType::EnergyLight1);
    if (!head) {
        // Without its light the flight still ends where it would have.
        parent->run(act::call(std::move(arrived)));
        return 0;
    }
    ParticleEmitter* tail = particles->createParticleWithType(GameParticleType::EnergyLight2);
    if (tail) place(tail, head, {0, 0});
    head->setPosition(from);
    parent->addChild(head, zOrder);

    const Vec2 control1 = from + startBend();
    const Vec2 control2 = to + endBend();
    const float seconds = inUnits(BezierUtil::getBezierLength(from, control1, control2, to)) / kSpeed;
    head->run(act::sequence(act::easeInOut(act::bezierTo(seconds, control1, control2, to), kEaseRate),
                            act::call(std::move(arrived)), act::call([head, tail] {
                                head->stopEmitting();
                                if (tail) tail->stopEmitting();
                            }),
                            act::fadeOut(kFadeSeconds), act::delay(kLingerSeconds), act::removeSelf()));
    return seconds;
}

}  // namespace plumvale
