#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// The faces of the plates that a picture paints, such as a ribbon or a pill, in its own points: where a text set on
/// it may have ink. None for a picture that paints no plate, or a node that is no picture. The package says where
/// they are, as its pictures are drawn.
std::vector<Rect> facesOf(const Node& picture);

/// The face under a text whose middle stands there, in the picture's own points.
std::optional<Rect> faceUnder(const Node& picture, Vec2 middle);

/// Every face under that point, in the picture's own points, the first as `faceUnder` gives it: a plate whose rules
/// arch apart, as a ribbon's, lists a taller and narrower face about its middle after the one across its width.
std::vector<Rect> facesUnder(const Node& picture, Vec2 middle);

/// The face, in a node's own points, of the plate that it is set on under that point of its own: of the frontmost of
/// the other pictures that its parent holds there which has one. None where it is set on none.
std::optional<Rect> faceBeneath(const Node& node, Vec2 point);

/// What a text keeps to on the face of its plate. At every change it shrinks about its position until the ink of its
/// glyphs, outlines and bends included, and of its pictures, is no wider than the face's room on either side of it and
/// no taller than the face, and then moves up or down onto the face; a text that would shrink under the smallest size
/// that reads stays at that size.
struct FaceHold {
    /// A rectangle of the text's parent, in points.
    Rect face;
    /// How far it last moved the text up, so that wherever the text has been put since, it moves from there.
    float lift = 0;
    /// The other faces of the plate about the text's middle, as the taller middle of a ribbon whose rules arch: a text
    /// that `face` shrinks is held to the one of them that sets it largest, if any sets it larger.
    std::vector<Rect> others;
    /// Which it last held the text to: 0 for `face`, else the one before it in `others`.
    std::size_t taken = 0;

    /// The face that it last held the text to.
    const Rect& held() const { return taken == 0 ? face : others[taken - 1]; }

    /// From the scale that the text's other limits give it, and never under the least, under which it would be set
    /// too small to read: there it runs off the face.
    void fit(Node& text, float scale, float least = 0);
    /// Moves the text across to that x and the face with it, as a plate that moves with its text: the text keeps its
    /// room on either side, and its size.
    void moveAcross(Node& text, float x);

private:
    /// Fits the text to that face alone; the scale that it then has.
    float fitOn(Node& text, const Rect& on, float scale, float least);
};

/// Keeps a text, or a timer, within the face of that picture under its middle, wherever in the scene the two stand;
/// false where there is none. Call it once both have their places.
bool keepOnFace(Node* text, const Node& picture);

/// Keeps a text, or a timer, that its parent has just been given within the face under its middle of the picture that
/// it is set on: another picture that the parent holds, or that a group of it holds, the frontmost first, such as a
/// button's; or the parent itself.
void keepOnFaceBeneath(Node* text);

}  // namespace plumvale
