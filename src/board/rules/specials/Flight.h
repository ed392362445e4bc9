#pragma once

#include <optional>

#include "board/rules/shared/Targets.h"
#include "ui/effects/EffectIds.h"

namespace engine {
class Action;
}  // namespace engine

namespace plumvale {

/// The S-shaped flight of a butterfly or a windmill to the target that serves the level's goals best.
class Flight {
public:
    static constexpr float kTakeOffTime = 0.15f;

    struct Pace {
        /// In design units a second.
        float speed;
        float shortest;
        float longest;
    };

    /// Chooses, reserves and marks a target; nothing when there is none.
    static std::optional<Flight> launch(Board& board, const ElementData& flyer, Pace pace, ColorValue doughnutColor);

    const FlightTarget& target() const { return target_; }
    /// From the launch to the landing.
    float seconds() const { return kTakeOffTime + airTime_; }

    /// The whole way, for something that stands at the start and swells to that scale halfway.
    Action* fly(float peakScale) const;
    /// Sends sparks along the way.
    void addTrail(Board& board, GameParticleType type, float scale) const;

private:
    Flight(const Board& board, TilePoint from, FlightTarget target, Pace pace);

    FlightTarget target_;
    Vec2 start_, control1_, control2_, end_;
    float airTime_ = 0;
};

}  // namespace plumvale
