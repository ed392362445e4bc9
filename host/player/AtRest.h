#pragma once

#include <array>
#include <optional>

#include "engine/scene/Node.h"

namespace player {

/// How far ink may pass an edge or a clip's side, in points: the rounding of its half-covered pixels.
constexpr float kInkRounding = 0.5f;
/// A picture that spans this share of the screen, or of the window that clips it, one way is a backdrop or a bar drawn
/// to its sides, or past them.
constexpr float kSpanShare = 0.9f;

/// A side of a box, left, right, bottom and top, and how far another box runs past it: above zero where it does.
struct SidePast {
    const char* name;
    bool isAcross;
    float past;
};
std::array<SidePast, 4> sidesPast(const engine::Rect& outer, const engine::Rect& inner);

/// The box of the node, or of what it draws, in the world, as it would stand with the node and every button that holds
/// it at their resting scales: a button breathes and wobbles about its position.
engine::Rect atRest(engine::Rect box, const engine::Node& node);

/// Which edges a node is judged at: what scrolls far towards an edge reaches past it by design.
struct Edges {
    bool across = true;
    bool upAndDown = true;
};

struct Placing {
    Edges edges;
    /// What brings the node to where it rests, in world points.
    engine::Vec2 toRest;
};

/// Where and how the node is judged: a page on its page, a row of a list at the edges that the list does not scroll
/// towards; none where it rests nowhere, as on a map that pans both ways or on what flies across.
std::optional<Placing> placingOf(const engine::Node& node);

/// What the clips that hold the node leave of the world, as drawing cuts it; none where nothing clips it.
std::optional<engine::Rect> clipOf(const engine::Node& node);

}  // namespace player
