/*
 * Places an optional effect beside a hub button and pulses the button, refreshing its content at
 * the end. A null effect skips only the first part.
 */
#include "liveops-ui/ButtonArrival.h"

#include "hub/MainLayerBoard.h"
#include "hub/buttons/MainMenuItem.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr float kEffectRightOfButton = 40;
/// Over the side panels, which stand at 20: below them the button would hide it.
constexpr int kEffectZ = 21;
constexpr float kPulseDelay = 0.75f;

}  // namespace

void landOnButton(MainLayerBoard& hub, MainMenuItem* button, Armature* effect) {
    if (effect) {
        // The button's position is in its parent's space, so it goes through world space to reach
        // the hub's.
        const Vec2 beside = button->getParent()->toWorld(button->getPosition() + units(kEffectRightOfButton, 0));
        hub.addChild(effect, kEffectZ);
        effect->setPosition(hub.toLocal(beside));
        effect->setScale(hub.getReadableScale());
    }
    // Scales start from the original size, not the present one, so a pulse that interrupts another
    // still settles correctly.
    const float base = button->getOriginalScale();
    // The refresh comes after 0.75 + 0.2 + 3 × 0.15 = 1.4 seconds.
    button->run(
        act::sequence(act::delay(kPulseDelay),
                      act::sineInOut(act::sequence(act::scaleTo(0.2f, base * 1.2f), act::scaleTo(0.15f, base * 0.9f),
                                                   act::scaleTo(0.15f, base * 1.05f), act::scaleTo(0.15f, base))),
                      act::call([button] { button->updateMenuItem(); })));
}

}  // namespace plumvale
