/*
 * Places an icon on the button, pops it into view, moves it along a curve, then runs the callback
 * and removes it. The pop takes 0.5 seconds in all, so with the default flight the callback comes
 * after about 0.85.
 */
#include "hub/buttons/IconFlight.h"

#include "ui/Kit.h"
#include "ui/motion/BezierUtil.h"

namespace plumvale {
namespace {

constexpr int kIconZ = 100;
constexpr float kStartScale = 0.6f;

/// The cubic that draws the same curve as a quadratic through `control`.
Action* quadraticTo(float seconds, Vec2 start, Vec2 control, Vec2 end) {
    // For example, x values of 0, 30 and 60 for start, control and end give cubic controls at 20
    // and 40.
    constexpr float kTwoThirds = 2.f / 3;
    return BezierUtil::createBezierToAction(start + (control - start) * kTwoThirds, end + (control - end) * kTwoThirds,
                                            end, seconds);
}

}  // namespace

Node* flyIconInto(Node* button, const IconFlight& flight, std::function<void()> arrived) {
    auto* icon = place(flight.frame, button, Spot{units(flight.from)}, kIconZ);
    icon->setOpacity(0);
    icon->setScale(kStartScale);
    const Vec2 start = icon->getPosition();
    const Vec2 end = units(flight.to);
    // The curve bends towards this point without reaching it: between level ends, a rise of 250
    // lifts the icon 125 at most.
    const Vec2 control{(start.x + end.x) / 2, start.y + units(flight.rise)};
    icon->run(act::sequence(act::group(act::sineInOut(act::scaleTo(0.1f, 1.15f)), act::sineIn(act::fadeIn(0.1f))),
                            act::sineInOut(act::scaleTo(0.1f, 0.95f)), act::sineInOut(act::scaleTo(0.13f, 1.05f)),
                            act::sineInOut(act::scaleTo(0.17f, 1)),
                            act::sineInOut(quadraticTo(flight.seconds, start, control, end)),
                            act::call(std::move(arrived)), act::removeSelf()));
    return icon;
}

}  // namespace plumvale
