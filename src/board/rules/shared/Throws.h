#pragma once

#include <functional>
#include <string>

#include "board/BoardFwd.h"

// Things that fly over the board, in layer space. Only the picture: the rule holds the board and times the landing.

namespace engine {
class Action;
}

namespace plumvale {

/// The seconds for a distance at a speed, both in points, kept between two limits.
float flightTime(float distance, float speed, float shortest, float longest);

/// A lob of three tiles' height.
Action* lobTo(float seconds, Vec2 end);

struct ThrowStyle {
    /// Before it appears and leaves.
    float delay = 0;
    /// It grows from this scale to its full size in 0.1 s, or over half the flight when `growsSlowly`.
    float startScale = 1;
    bool growsSlowly = false;
};

/// Lobs a picture onto a cell, where it vanishes. Returns the seconds until then, the delay included.
float throwPicture(Board& board, const std::string& frame, Vec2 from, TilePoint to, ThrowStyle style = {});

/// In points a second.
inline constexpr float kSwoopSpeed = 300;

/// A curve that leaves upwards for a higher end, and sideways for any other.
Action* swoopTo(float seconds, Vec2 from, Vec2 end);
/// Swoops a picture into a collector, and calls back when it has vanished there.
void swoopPicture(Board& board, const std::string& frame, Vec2 from, Vec2 to, std::function<void()> landed);

/// Sends a blob of colour along `flight`; it bursts at `to`.
void throwColor(Board& board, ColorValue color, Vec2 from, Vec2 to, Action* flight);

/// The cross hairs on the cell that something is flying at.
void showTargetMarker(Board& board, TilePoint cell, float seconds);

}  // namespace plumvale
