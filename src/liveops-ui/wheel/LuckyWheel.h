#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "liveops-ui/wheel/WheelSpin.h"

namespace plumvale {

class SpriteExt;

/// The turning disc of a lucky wheel, with a node on each of its eight segments. Segment i lies 45·i degrees
/// clockwise from the top, where the pointer stands.
class LuckyWheel : public Node {
public:
    using Stopped = std::function<void(int segment)>;

    /// Null when the picture is missing.
    static LuckyWheel* create(const std::string& picture) { return build<LuckyWheel>(picture); }
    bool init(const std::string& picture);

    /// On the segment, `radius` units out from the middle, reading outward. Its tag is the segment + 1.
    void placeOnSegment(int segment, Node* node, float radius);
    /// The centre of the segment's place at that radius, in the wheel's space as it stands unturned.
    Vec2 segmentPoint(int segment, float radius) const;

    /// Draws the winner among the segments that `accepts` takes and turns it to the top, then calls `stopped` with
    /// it. False when no segment can be drawn.
    bool spin(const std::function<bool(int segment)>& accepts, Stopped stopped);
    bool isSpinning() const { return spin_.has_value(); }
    /// Turns the segment to the top at once, as a spin that won it leaves the wheel.
    void showSegmentOnTop(int segment);
    /// The segment of the last spin, -1 before the first.
    int getResultIndex() const { return resultIndex_; }

    void update(float seconds) override;

private:
    std::optional<WheelSpin> spin_;
    float startRotation_ = 0;
    float elapsed_ = 0;
    int resultIndex_ = -1;
    Stopped stopped_;
};

/// The lamps around a wheel: lamp i stands at 45·i + 22.5 degrees, turned to face outward, and neighbours blink in
/// turn, from the moment they are made.
struct WheelLights {
    /// Lamp i shows frame i mod 2 first, and the two take turns.
    std::array<const char*, 2> frames;
    int first = 0;
    int last = kWheelSegmentCount - 1;
    /// In units.
    float radius = 0;
    /// In the parent's space, in points.
    Vec2 centre;
    Vec2 anchorPoint{0.5f, 0.5f};
};

/// Makes the lamps in `parent` and starts their blinking.
std::vector<SpriteExt*> initLightSprites(Node* parent, const WheelLights& lights);
/// Neighbours blink in turn, each frame for 0.7 s, for as long as the lamps live.
void startLightAnimation(const std::vector<SpriteExt*>& lamps, const WheelLights& lights);

}  // namespace plumvale
