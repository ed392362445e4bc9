/*
 * Turns a disc until the drawn segment stands at the top, and runs the blinking lamps around a
 * wheel. spin draws the segment, plans the turn and schedules update, which sets the rotation from
 * the elapsed time and reports the result once the turn is over. Segments and lamps share one
 * measure of angle, in degrees clockwise from the top.
 */
#include "liveops-ui/wheel/LuckyWheel.h"

#include <cmath>
#include <numbers>

#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kLightSeconds = 0.7f;
constexpr float kLightOffsetDegrees = kWheelSegmentDegrees / 2;
constexpr int kLightFrames = 2;

// Sine gives x and cosine y, so that 0 degrees is the top and angles grow clockwise: 90 degrees
// lies at {radius, 0} from the centre.
Vec2 onCircle(Vec2 centre, float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return centre + Vec2{radius * std::sin(radians), radius * std::cos(radians)};
}

/// A lamp's tag is its first frame's number, counted from 1.
int firstFrameOf(int lamp) {
    return lamp % kLightFrames + 1;
}

}  // namespace

bool LuckyWheel::init(const std::string& picture) {
    Node* disc = NodeUtil::createBackgroundNode(picture);
    if (!disc) return false;
    // The wheel takes the size of its disc, which puts center() in the middle of the picture.
    setContentSize(disc->getContentSize());
    setCascadeOpacity(true);
    place(disc, this);
    return true;
}

Vec2 LuckyWheel::segmentPoint(int segment, float radius) const {
    return onCircle(center(), kWheelSegmentDegrees * static_cast<float>(segment), units(radius));
}

void LuckyWheel::placeOnSegment(int segment, Node* node, float radius) {
    if (!node) return;
    node->setRotation(kWheelSegmentDegrees * static_cast<float>(segment));
    node->setTag(segment + 1);
    place(node, this, segmentPoint(segment, radius));
}

bool LuckyWheel::spin(const std::function<bool(int segment)>& accepts, Stopped stopped) {
    const int segment = drawWheelSegment(accepts);
    // Stored even when the draw fails, so a negative value then replaces the last result and
    // `stopped` isn't called.
    resultIndex_ = segment;
    if (segment < 0) return false;
    stopped_ = std::move(stopped);
    startRotation_ = getRotation();
    spin_ = WheelSpin::toSegment(startRotation_, segment);
    elapsed_ = 0;
    scheduleUpdate();
    return true;
}

void LuckyWheel::showSegmentOnTop(int segment) {
    resultIndex_ = segment;
    // Turns back by the segment's own angle: segment 2 lies at 90 degrees, so -90 brings it to the
    // top.
    setRotation(WheelSpin::settled(-kWheelSegmentDegrees * static_cast<float>(segment)));
}

void LuckyWheel::update(float seconds) {
    if (!spin_) return;
    // The stop is seen on the frame after the wheel has come to rest there.
    if (elapsed_ >= spin_->duration()) {
        unscheduleUpdate();
        // Cleared before the callback, which thus finds isSpinning false and may start the next
        // spin.
        spin_.reset();
        setRotation(WheelSpin::settled(getRotation()));
        // The callback is moved out before it runs, so one that it sets through a new spin isn't
        // lost.
        if (Stopped stopped = std::exchange(stopped_, {})) stopped(resultIndex_);
        return;
    }
    elapsed_ += seconds;
    setRotation(startRotation_ + spin_->angleAt(elapsed_));
}

std::vector<SpriteExt*> initLightSprites(Node* parent, const WheelLights& lights) {
    std::vector<SpriteExt*> lamps;
    for (int i = lights.first; i <= lights.last; ++i) {
        const float degrees = kWheelSegmentDegrees * static_cast<float>(i) + kLightOffsetDegrees;
        SpriteExt* lamp = SpriteExt::create(lights.frames[firstFrameOf(i) - 1]);
        lamp->setTag(firstFrameOf(i));
        lamp->setRotation(degrees);
        place(lamp, parent, onCircle(lights.centre, degrees, units(lights.radius)), lights.anchorPoint);
        lamps.push_back(lamp);
    }
    startLightAnimation(lamps, lights);
    return lamps;
}

void startLightAnimation(const std::vector<SpriteExt*>& lamps, const WheelLights& lights) {
    for (SpriteExt* lamp : lamps) {
        // Lamps of frame 1 start dark and those of frame 2 lit, so that each lights while its neighbours rest.
        const std::string lit = lights.frames[lamp->getTag() - 1];
        // Picks the other frame: tag 1 gives index 1 and tag 2 gives index 0.
        const std::string dark = lights.frames[kLightFrames - lamp->getTag()];
        auto show = [lamp](const std::string& name) { return act::call([lamp, name] { lamp->setSpriteFrame(name); }); };
        lamp->run(
            act::forever(act::sequence(show(dark), act::delay(kLightSeconds), show(lit), act::delay(kLightSeconds))));
    }
}

}  // namespace plumvale
