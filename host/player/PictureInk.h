#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Paint.h"
#include "engine/graphics/Sprite.h"

namespace player {

/// Where a sprite's picture has ink, in the sprite's own points: the rows and columns of its frame where the pixels
/// are at least half covered, the edge of a drawn shape. It reads the frame's pixels from the picture's file once; none
/// for a sprite whose picture has no file or no ink.
std::optional<engine::Rect> inkOfPicture(const engine::Sprite& sprite);

struct FrameInk;

/// Reads where a sprite's picture, or the parts of a skeleton as it stands, are inked in the world: where their pixels
/// are at least half covered.
class InkReader {
public:
    explicit InkReader(const engine::Node& picture) : InkReader(picture, picture.toWorldTransform()) {}
    /// As it would read were the picture drawn there, as a badge at its own size.
    InkReader(const engine::Node& picture, const engine::Transform& toWorld);

    bool isInkedAt(engine::Vec2 world) const;
    /// Around all of its ink; none where it has none.
    const std::optional<engine::Rect>& bounds() const { return bounds_; }

private:
    struct Part {
        const FrameInk* ink;
        /// A sprite maps its own points to its texture, as a nine-slice stretches its middle; a part of a skeleton
        /// shows its frame's quad where it stands.
        const engine::Sprite* sprite;
        engine::Quad quad;
        engine::Transform fromWorld;
    };
    std::vector<Part> parts_;
    std::optional<engine::Rect> bounds_;
};

/// The sprite, where the node is one drawn as it is and at least half covered, whose ink ends where its picture's does:
/// null for a light added over what lies below, which fades out rather than ends, and for any other node.
const engine::Sprite* solidSprite(const engine::Node& node);

/// The colour of a sprite's picture at a point of its own, as its file gives it, before the node's tint; none where it
/// draws nothing there or its pixel is less than half covered.
std::optional<engine::Color> colourOfPictureAt(const engine::Sprite& sprite, engine::Vec2 point);

/// The texts drawn in pictures, a picture for each character, such as a clock in a button's own digits, that hold any
/// of those pictures.
std::vector<const engine::Node*> textsInPictures(const std::vector<const engine::Node*>& pictures);

/// Where such a text's pictures have ink, in the world; none where they have none.
std::optional<engine::Rect> inkOfPictureText(const engine::Node& text);

}  // namespace player
