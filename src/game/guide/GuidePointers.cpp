/*
 * Makes the hand and the arrow as sprites that carry their own endless actions, so the caller only
 * adds them to a parent and removes them.
 */
#include "game/guide/GuidePointers.h"

#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr Vec2 kBob = units(0, 50);

}  // namespace

Node* makeGuideHand(Vec2 from, Vec2 to, float scale) {
    const Vec2 kLifted = units(20, -20) * scale;
    Node* hand = SpriteExt::create("GuideNode/hand.png");
    hand->setAnchorPoint(anchor::kTopLeft);
    hand->setOpacity(0);
    Action* press = act::sineOut(act::group(act::scaleTo(0.3f, scale), act::fadeIn(0.3f), act::moveTo(0.3f, from)));
    Action* lift =
        act::sineIn(act::group(act::scaleTo(0.3f, 1.1f * scale), act::fadeOut(0.3f), act::moveTo(0.3f, to + kLifted)));
    // The same size as at the end of the lift, so that the first round looks like the later ones.
    hand->setScale(1.1f * scale);
    hand->run(act::forever(
        act::sequence(act::place(from + kLifted), press, act::sineInOut(act::moveTo(1, to)), lift, act::delay(0.5f))));
    return hand;
}

Node* makeGuideArrow(Vec2 point) {
    Node* arrow = SpriteExt::create("GuideNode/arrow.png");
    // Half a bob below the point, so that the rise and fall centre on it.
    arrow->setPosition(point - kBob / 2);
    arrow->run(act::forever(
        act::sequence(act::sineInOut(act::moveBy(0.8f, kBob)), act::sineInOut(act::moveBy(0.8f, kBob * -1)))));
    return arrow;
}

Rect guideArrowReach(const Node& arrow) {
    // Holds only while the arrow is still at its starting position; measured in mid-bob, the box
    // would reach too high.
    Rect reach = arrow.getBoundingBox();
    // It starts from the bottom of its path.
    reach.size.height += kBob.y;
    return reach;
}

}  // namespace plumvale
