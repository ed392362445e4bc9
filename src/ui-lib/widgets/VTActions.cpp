/*
 * Computes positions for two kinds of move and assembles ready-made scale effects; both moves take
 * their start from the target in onStart and place it again on every onUpdate.
 */
#include "ui-lib/widgets/VTActions.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace vantor2d {

void AxisMove::onStart() {
    from_ = last_ = along(axis_, target()->getPosition());
    drift_ = 0;
}

void AxisMove::onUpdate(float progress) {
    const Vec2 position = target()->getPosition();
    // Whatever others added since the last update becomes drift. From 0 to 100, progress 0.5
    // writes 50; if the node is then found at 60, drift is 10 and progress 0.6 writes 70.
    drift_ += along(axis_, position) - last_;
    last_ = std::lerp(from_, goal_, progress) + drift_;
    target()->setPosition(with(axis_, last_, position));
}

void VTMoveTo::set(Vec2 start, Vec2 end) {
    start_ = start;
    end_ = end;
}

void VTMoveTo::onStart() {
    // Replaces a start given to `set` before the action began; one given while it runs holds.
    start_ = target()->getPosition();
}

void VTMoveTo::onUpdate(float progress) {
    target()->setPosition(lerp(start_, end_, progress));
}

Action* VTActionCommon::scaleUp(float scale) {
    return act::sequence(act::sineOut(act::scaleTo(0.2f, 1.1f * scale)), act::sineIn(act::scaleTo(0.2f, scale)));
}

Action* VTActionCommon::buttonStandby() {
    constexpr float kHalfBeat = 1.35f;
    return act::forever(act::sineOut(act::sequence(act::scaleTo(kHalfBeat, 0.95f, 1.05f), act::scaleTo(kHalfBeat, 1))));
}

Action* VTActionCommon::popUp(float scale) {
    return act::sequence(act::scaleTo(0.2f, 1.1f * scale), act::scaleTo(0.15f, 0.9f * scale),
                         act::scaleTo(0.15f, scale));
}

}  // namespace vantor2d
