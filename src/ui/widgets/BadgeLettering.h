#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// The words set on a badge's picture, as a discount's figure and its word "off", each tilted about its own position:
/// they keep to the face that the package lists for the picture as one, shrinking alike about their middle and moving
/// onto it, so that neither dwindles beside the other. Where the face would shrink them under the size that reads, the
/// picture grows instead, with them, until its face holds them at that size: from a point of its own that stays where
/// it is, such as its top where texts stand above it, and moves in where it would grow past the side of the room that
/// its maker gives it. A badge without a picture of its own, a bare node, sets them on the plate that it stands on, and
/// they keep to that plate's face, as a card's. On a picture without a face they stay as they are set.
class BadgeLettering : public Node {
public:
    /// Covers the picture, so that a spot on it is the same spot on the picture. It grows from that share of its box.
    static BadgeLettering* create(Node* picture, Vec2 growsFrom = anchor::kCenter) {
        return build<BadgeLettering>(picture, growsFrom);
    }
    bool init(Node* picture, Vec2 growsFrom);

    /// Once its texts have their places; it fits again on stage, where the size that they are shown at is known.
    void keepOnFace();
    /// The picture, grown, keeps across between two lines of a node that holds it, in that node's points, as a sale's
    /// card, moving in from the side that it would grow past; it does so each time that it fits.
    void keepWithin(const Node& room, float left, float right);
    /// The same both across and up and down, within a box of that node, as the page of a strip of offers that clips it.
    void keepWithin(const Node& room, const Rect& box);
    void onEnter() override;

    /// How far the picture has grown beyond the scale that it has of its own: 1 where its face holds the words.
    float growth() const { return growth_; }
    /// Where the picture would stand at its own scale and place, as its maker set it, from its points to the world.
    Transform pictureAtOwnSize() const;
    /// The picture's box as it is shown, grown or not, and at its own size and place, in the points of `space`.
    Rect pictureBoxIn(const Node& space) const;
    Rect ownPictureBoxIn(const Node& space) const;
    /// Moves the grown picture, in its parent's points, until it fits again: up where what lies below it has no room
    /// left to make way.
    void movePicture(Vec2 by);
    /// Called each time that it has fitted, as its maker moves what lies beside the grown picture out of its way.
    void onFitted(std::function<void()> fitted) { fitted_ = std::move(fitted); }

private:
    /// Scales the picture by that much beyond the scale that it has of its own.
    void growPicture(float growth);
    /// A picture grown past its room's side moves back in, and back to its own place before it grows again.
    void keepPictureInRoom();
    void returnPicture();

    Vec2 growsFrom_;
    float growth_ = 1;
    struct Room {
        /// An ancestor, which outlives it; null where it keeps to no room.
        const Node* holder = nullptr;
        Rect box;
        /// Across only, where the box's height means nothing.
        bool isAcrossOnly = true;
    };
    Room room_;
    /// How far the picture has moved to keep within the room, in its parent's points.
    Vec2 keptIn_;
    std::function<void()> fitted_;
};

}  // namespace plumvale
