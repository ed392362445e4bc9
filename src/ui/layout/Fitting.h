#pragma once

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace plumvale {

/// The smallest size at which a text reads on a phone, in points of the screen's 480 (about 10.5 dp): no fitting sets
/// a label's font, at its own scale, any smaller. What does not fit at this size runs over its limits, and the layout
/// check reports it there.
inline constexpr float kSmallestTextSize = 14;

/// The height of a phone's screen of 16:9, in points.
inline constexpr float kPhoneHeight = 480.f * 16 / 9;

/// A screen shorter than a phone's 16:9 in points, as a tablet's 3:4, is at least as tall as a phone's in fact, so its
/// points are larger by as much: what a point of it is in points of a phone's screen. The dialogs, which shrink to fit
/// its height, keep their size on it.
inline float phonePointsPerPoint() {
    return std::max(1.f, kPhoneHeight / engine::View::size().height);
}

/// What a node and its parents are scaled by beyond the scale that each rests at: a button as it breathes, wobbles or
/// gives under a finger, a dialog as it pops in.
float swingAboutRest(const engine::Node& node);

/// What a node's parents scale it by, in points of a phone's screen, as far as it stands on stage: 1 off it, and while
/// a parent pops in from nothing. A button or a dialog among them counts at the scale that it rests at, whether a
/// button breathes, wobbles or gives under a finger or a dialog is on its way to its size as the text is fitted, so
/// that a text fitted as a dialog pops in is set as it is at rest.
float shownScaleOfParents(const engine::Node& node);

/// A text is shown at its font size times its scale times its parents': the least that one of its own two may be for
/// it to read, with the other as it is; never more than the value that it starts from, as fitting never enlarges.
inline float leastLegibleFactor(float otherFactor, float parentsScale, float from) {
    const float shown = otherFactor * parentsScale;
    return shown > 0 ? std::min(from, kSmallestTextSize / shown) : 0;
}

/// The scale under which a text of that font size, at its parents' scale, would be shown too small to read.
inline float leastLegibleScale(float fontSize, float parentsScale, float fromScale) {
    return leastLegibleFactor(fontSize, parentsScale, fromScale);
}

/// The font size under which a text at that scale of its own, at its parents' scale, would be shown too small to read.
inline float leastLegibleFontSize(float scale, float parentsScale, float fromFontSize) {
    return leastLegibleFactor(scale, parentsScale, fromFontSize);
}

/// The smallest font of the texts that a node is or holds, in the node's parent's points; none where it holds none.
inline float smallestTextIn(const engine::Node& node) {
    if (const auto* text = dynamic_cast<const engine::Label*>(&node)) return text->getFontSize() * text->getScale();
    float smallest = 0;
    for (const engine::Node* part : node.ownChildren()) {
        const float size = smallestTextIn(*part);
        if (size > 0) smallest = smallest > 0 ? std::min(smallest, size) : size;
    }
    return smallest * node.getScale();
}

/// The factor that brings a length down to a limit. It never enlarges, and a limit of zero or less is none.
constexpr float shrinkFactor(float length, float limit) {
    return limit > 0 && length > limit ? limit / length : 1;
}

}  // namespace plumvale
