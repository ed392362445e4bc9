/*
 * Draws a wheel of equal segments, spins it to a drawn one and rings it with blinking lamps.
 * `spin` chooses the result before anything moves; `update` then only plays the turn towards it
 * and reports the segment once the wheel rests. Segments, the nodes on them and the lamps share
 * one way of measuring angles, through `onCircle`.
 */
#include "liveops/ui/wheel/LuckyWheel.h"

#include <cmath>
#include <numbers>

#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kLightSeconds = 0.7f;
constexpr float kLightOffsetDegrees = kWheelSegmentDegrees / 2;
constexpr int kLightFrames = 2;

// Degrees run clockwise from the top, hence sine for x and cosine for y: 0 gives (0, radius) and
// 90 gives (radius, 0).
Vec2 onCircle(Vec2 centre, float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return centre + Vec2{radius * std::sin(radians), radius * std::cos(radians)};
}

std::string lightFrame(const WheelLights& lights, int frame) {
    return lights.framePrefix + std::to_string(frame) + ".png";
}

/// Lamps of frame 1 start dark and those of frame 2 lit, so that each lights while its neighbours rest.
void blink(SpriteExt* light, const WheelLights& lights, int frame) {
    // Gives the other frame of the pair: 2 + 1 - 1 = 2 for frame 1, and 2 + 1 - 2 = 1 for frame 2.
    const std::string first = lightFrame(lights, kLightFrames + 1 - frame);
    const std::string second = lightFrame(lights, frame);
    auto show = [light](const std::string& name) { return act::call([light, name] { light->setSpriteFrame(name); }); };
    light->run(
        act::forever(act::sequence(show(first), act::delay(kLightSeconds), show(second), act::delay(kLightSeconds))));
}

}  // namespace

bool LuckyWheel::init(const std::string& picture) {
    Node* disc = NodeUtil::createBackgroundNode(picture);
    if (!disc) return false;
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
    // Tags count from 1, so segment 0 has tag 1.
    node->setTag(segment + 1);
    place(node, this, segmentPoint(segment, radius));
}

bool LuckyWheel::spin(const std::function<bool(int segment)>& accepts, Stopped stopped) {
    const int segment = drawWheelSegment(accepts);
    resultIndex_ = segment;
    // A negative segment means that none could be drawn. The wheel stays still and `stopped` is
    // not called.
    if (segment < 0) return false;
    stopped_ = std::move(stopped);
    startRotation_ = getRotation();
    spin_ = WheelSpin::toSegment(startRotation_, segment);
    elapsed_ = 0;
    scheduleUpdate();
    return true;
}

void LuckyWheel::update(float seconds) {
    if (!spin_) return;
    // The stop is seen on the frame after the wheel has come to rest there.
    if (elapsed_ >= spin_->duration()) {
        unscheduleUpdate();
        spin_.reset();
        setRotation(WheelSpin::settled(getRotation()));
        // The callback is moved out before it runs, and the spin is already cleared, so it may
        // start another spin without its new callback being wiped.
        if (Stopped stopped = std::exchange(stopped_, {})) stopped(resultIndex_);
        return;
    }
    elapsed_ += seconds;
    // Measured from the start of the spin, not added to the last frame's angle, so rounding does
    // not build up.
    setRotation(startRotation_ + spin_->angleAt(elapsed_));
}

std::vector<SpriteExt*> addWheelLights(Node* parent, const WheelLights& lights) {
    std::vector<SpriteExt*> lamps;
    for (int i = lights.first; i <= lights.last; ++i) {
        const int frame = i % kLightFrames + 1;
        // The half segment puts lamp i midway between the centres of segments i and i + 1.
        const float degrees = kWheelSegmentDegrees * static_cast<float>(i) + kLightOffsetDegrees;
        SpriteExt* lamp = SpriteExt::create(lightFrame(lights, frame));
        lamp->setTag(frame);
        lamp->setRotation(degrees);
        place(lamp, parent, onCircle(lights.centre, degrees, units(lights.radius)), lights.anchorPoint);
        blink(lamp, lights, frame);
        lamps.push_back(lamp);
    }
    return lamps;
}

}  // namespace plumvale
