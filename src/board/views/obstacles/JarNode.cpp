/*
 * Shows a jar that is first coloured and then filled, by choosing clips from its starting size and
 * the stages left. A colour is held in matchingColor_ until runColorAction moves it into the data.
 * Hits change the data at once, whereas their clips wait for the actioning delay in
 * runJarAnimation.
 */
#include "board/views/obstacles/JarNode.h"

#include "engine/action/Actions.h"

namespace plumvale {
namespace {

constexpr std::array kSkins = {"1Hong", "2Lan", "3Huang", "4Lv", "5Zi", "6Cheng"};
constexpr float kClipTime = 0.5f;

// The clip for one hit, found by the starting size and the stages left before that hit.
struct Filling {
    ElementValue size;
    ElementValue stagesLeft;
    const char* byOne;
    const char* toTheBrim;
};

/// A jar with one stage left is full, and has nothing to play.
constexpr Filling kFillings[] = {
    {2, 2, "Coloring_3", "Coloring_3"},
    {3, 3, "Coloring_4", "Coloring_3"},
    {3, 2, "Coloring_5", "Coloring_5"},
};

}  // namespace

bool JarNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, SpineAnimationType::Jar) || getElementType() != ElementType::Jar) return false;
    // Kept apart because hits lower the element value, while the clips go on depending on the
    // starting size.
    size_ = data->getElementValue();
    wearColor(kSkins);
    play("Normal_1_1");
    play(isPieceColor(data->getColorValue()) ? forSize({"Normal_2", "Normal_3_1", "Normal_3_2"})
                                             : forSize({"Normal_1_1", "Normal_1_2", "Normal_1_3"}));
    return true;
}

void JarNode::setMatchingColor(ColorValue color) {
    if (matchingColor_ == ColorValue::None && !isPieceColor(getElementData()->getColorValue())) matchingColor_ = color;
}

float JarNode::runColorAction() {
    if (matchingColor_ == ColorValue::None) return 0;
    // The exchange empties the offer, so a second call returns 0. The data must have the colour
    // before wearColor runs.
    getElementData()->setColorValue(std::exchange(matchingColor_, ColorValue::None));
    wearColor(kSkins);
    return runJarAnimation(forSize({"Coloring_1", "Coloring_2_1", "Coloring_2_2"}));
}

float JarNode::runBreakAction(bool collected) {
    // Read before the hit, as the table expects, whereas isClearAll below is asked after it. A jar
    // of size 3 with 3 left plays Coloring_4, or Coloring_3 if this hit clears it.
    const ElementValue stagesLeft = getElementData()->getElementValue();
    getElementData()->setElementValue(strengthAfterHit(stagesLeft));
    const bool bursts = isClearAll() && !collected;
    for (const Filling& filling : kFillings) {
        if (filling.size != size_ || filling.stagesLeft != stagesLeft) continue;
        runJarAnimation(isClearAll() ? filling.toTheBrim : filling.byOne, bursts ? "Explode" : "");
    }
    // With a delay of 0.2 this gives 0.7 seconds, or 1.2 when the burst follows.
    return getActioningDeleyTime() + (bursts ? 2 : 1) * kClipTime;
}

float JarNode::runExplodeAction() {
    getElementData()->setElementValue(0);
    return runJarAnimation("Explode");
}

const char* JarNode::forSize(const std::array<const char*, 3>& clips) const {
    return size_ >= 1 && size_ <= std::ssize(clips) ? clips[size_ - 1] : "";
}

// The clip names are held as bare pointers until the delay is over, so they must be string
// literals or live as long. The returned time covers the first clip only.
float JarNode::runJarAnimation(const char* clip, const char* nextClip) {
    run(act::after(getActioningDeleyTime(), [this, clip, nextClip] {
        play(clip);
        queue(nextClip, false);
    }));
    return getActioningDeleyTime() + kClipTime;
}

}  // namespace plumvale
