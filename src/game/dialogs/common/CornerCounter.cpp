/*
 * Works out where a dialog's counter rests and hides, and slides it between the two places with a
 * fade. Both places are measured from the top of the screen and converted to the parent's space.
 */
#include "game/dialogs/common/CornerCounter.h"

#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kSlideSeconds = 0.3f;

// The offset is in points from the middle of the top edge, negative downwards. On a view 2000
// high, -100 under a parent scaled to 0.5 gives (-100 + 1000) / 0.5 = 1800 above the parent's
// centre.
Vec2 fromTopOfScreen(const Node* parent, Vec2 offset) {
    return parent->center() + (offset + Vec2(0, View::size().height / 2)) / parent->getScale();
}

void slide(Node* counter, Vec2 position, int opacity) {
    // Stops a slide still under way, which would pull the counter towards the other place.
    counter->stopAllActions();
    counter->run(act::sineOut(act::group(act::fadeTo(kSlideSeconds, opacity), act::moveTo(kSlideSeconds, position))));
}

}  // namespace

Vec2 CornerCounter::showPosition(const Node* parent) const {
    // The bar's foot is measured from the bottom of the screen. Subtracting the height turns it
    // into an offset from the top: 1700 of 2000 becomes -300, and belowBar lowers it further.
    if (barFoot > 0) return fromTopOfScreen(parent, {units(x), barFoot - View::size().height - units(belowBar)});
    return fromTopOfScreen(parent, {units(x), -units(margin) - CommonUtil::getSafeTopEdge()});
}

Vec2 CornerCounter::hiddenPosition(const Node* parent) const {
    return fromTopOfScreen(parent, units(x, margin));
}

void CornerCounter::slideIn(Node* counter) const {
    // Starts from the hidden state wherever the counter was, so its earlier position does not
    // matter.
    counter->setOpacity(0);
    counter->setPosition(hiddenPosition(counter->getParent()));
    slide(counter, showPosition(counter->getParent()), kOpaque);
}

void CornerCounter::slideOut(Node* counter) const {
    slide(counter, hiddenPosition(counter->getParent()), 0);
}

}  // namespace plumvale
