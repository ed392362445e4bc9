/*
 * Builds the actions that bring a dialog's container in and take it out, either by scaling and
 * fading or by sliding from one side. prepareEntrance also moves or shrinks the container at once,
 * before its action runs, while exit leaves it alone until then. Both slides share placeOffScreen
 * for the far end and swingTowards for the overshoot.
 */
#include "ui/screen/AlertMotion.h"

#include "engine/action/Actions.h"
#include "engine/scene/View.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

using Animation = AlertBoard::Animation;

constexpr float kPopScale = 1.1f;

/// How far a slide swings past its end, pointing to the side of the screen that it uses.
Vec2 swingTowards(Animation side) {
    switch (side) {
        case Animation::Top: return units(0, 100);
        case Animation::Bottom: return units(0, -100);
        case Animation::Left: return units(-60, 0);
        case Animation::Right: return units(60, 0);
        default: return {};
    }
}

bool isVertical(Animation side) {
    return side == Animation::Top || side == Animation::Bottom;
}

}  // namespace

Vec2 AlertMotion::placeOffScreen(Animation side) const {
    // Normalizing leaves a bare direction: Top gives (0, 1), so the place is one view height above
    // the centre. Scale has no direction, and both callers handle it before they get here.
    const Vec2 direction = swingTowards(side).normalized();
    if (isVertical(side)) return {restingPlace().x, alert_.center().y + direction.y * View::size().height};
    return {alert_.center().x + direction.x * std::max(alert_.width(), View::size().width), restingPlace().y};
}

Action* AlertMotion::prepareEntrance(Animation animation) const {
    if (animation == Animation::Scale) {
        // The target comes from the dialog, as the container's own scale is zeroed next. At a
        // scale of 1 it grows to 1.1, then settles at 1.
        const float scale = alert_.alertContainerScale();
        container_.setScale(0);
        container_.setOpacity(0);
        return act::sequence(act::group(act::fadeIn(0.2f), act::sineOut(act::scaleTo(0.2f, scale * kPopScale))),
                             act::sineIn(act::scaleTo(0.2f, scale)));
    }

    const Vec2 start = placeOffScreen(animation);
    const Vec2 rest = restingPlace();
    const Vec2 swing = swingTowards(animation);
    container_.setPosition(start);
    // From the top it drops to 100 units below rest, rises to 25 above it and settles.
    if (isVertical(animation)) {
        return act::sequence(act::sineIn(act::moveTo(0.2f, rest - swing)),
                             act::sineInOut(act::moveTo(0.15f, rest + swing / 4)),
                             act::sineOut(act::moveTo(0.15f, rest)));
    }
    // Sideways it first draws 60 units further away, then passes rest by 60 and returns.
    return act::sequence(act::moveTo(0.1f, start + swing), act::sineInOut(act::moveTo(0.25f, rest - swing)),
                         act::moveTo(0.15f, rest));
}

Action* AlertMotion::exit(Animation animation) const {
    if (animation == Animation::Scale) {
        const float scale = alert_.alertContainerScale();
        return act::sequence(act::sineOut(act::scaleTo(0.1f, scale * kPopScale)),
                             act::sineIn(act::group(act::scaleTo(0.2f, scale / 2), act::fadeOut(0.2f))));
    }

    // The wind-up is measured from where the container stands now: leaving by the top, it first
    // dips 100 units.
    Action* windUp = act::moveTo(0.1f, container_.getPosition() - swingTowards(animation));
    Action* leave = act::moveTo(0.2f, placeOffScreen(animation));
    return isVertical(animation) ? act::sequence(act::sineOut(windUp), act::sineIn(leave))
                                 : act::sequence(windUp, act::sineInOut(leave));
}

}  // namespace plumvale
