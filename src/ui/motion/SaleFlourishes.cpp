/*
 * Builds endless loops of scaling and turning and starts them on the given node; a null node is
 * ignored.
 */
#include "ui/motion/SaleFlourishes.h"

#include "engine/action/Actions.h"

namespace plumvale {
namespace {

/// Every icon jumps once in each cycle of this length, whatever its place.
constexpr float kWaveCycleSeconds = 2;
constexpr float kWaveBeatSeconds = 0.08f;
constexpr float kWaveStepSeconds = 0.15f;

Action* scaleAndTurn(float scale, float degrees) {
    return act::group(act::scaleTo(kWaveStepSeconds, scale), act::rotateTo(kWaveStepSeconds, degrees));
}

}  // namespace

void runTitleWave(Node* icon, int place) {
    if (!icon) return;
    // The waits before and after the jump add up to 2 seconds, so loops keep equal length and the
    // icons stay in step. Place 3 waits 0.24 seconds first and 1.76 after.
    const float before = kWaveBeatSeconds * place;
    icon->run(act::forever(act::sequence(act::delay(before), scaleAndTurn(1.5f, -5), scaleAndTurn(0.9f, 5),
                                         scaleAndTurn(1, 0), act::delay(kWaveCycleSeconds - before))));
}

void runPlusPulse(Node* plus) {
    if (!plus) return;
    Action* swell = act::sequence(act::scaleTo(0.35f, 1.2f), act::scaleTo(0.35f, 1));
    // The wobble takes 0.6 seconds against 0.7 for the swell, so the sign is upright before it is
    // back to size.
    Action* wobble =
        act::sequence(act::rotateTo(0.1f, -5), act::rotateTo(0.2f, 5), act::rotateTo(0.2f, -5), act::rotateTo(0.1f, 0));
    plus->run(act::forever(act::sequence(act::group(swell, wobble), act::delay(1))));
}

}  // namespace plumvale
