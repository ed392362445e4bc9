#pragma once

#include "board/BoardFwd.h"

namespace engine {
class Node;
}

namespace plumvale {

/// Counts a cleared element, after its actioning delay: its bubble, and then the first that wants it of a goal, a
/// blanket and a plane. `withRainbow` lets a piece that is turning into a rainbow count for its old colour.
void checkElementCollect(Board& board, ElementNode* node, bool withRainbow = false);
/// The same without a picture that flies, for a butterfly, which flies itself.
void collectWithoutFlight(Board& board, ElementNode* node);
/// Bursts the element's bubble, if it has one, and counts it.
void popBubble(Board& board, ElementNode* node, float delay);

/// Hands the goal's picture, on that cell, to the scene. Some goals have a picture for each colour.
void runCollectGoalAction(Board& board, GoalType goal, TilePoint cell, ColorValue color = ColorValue::Unset);
/// Hands the node, which may be null, to the scene.
void runCollectGoalNodeAction(Board& board, Node* picture, GoalType goal, int count = 1);
/// The same only if the level still asks for that goal; true when it does.
bool collectIfWanted(Board& board, Node* picture, GoalType goal, int count = 1);

/// Counts one on the blanket that collects that type, and flies a picture there from a point of the container.
/// False when no blanket wants it.
bool collectIntoBlanket(Board& board, BlanketType type, Vec2 from, ColorValue color, float delay = 0);

}  // namespace plumvale
