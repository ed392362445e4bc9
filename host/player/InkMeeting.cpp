/*
 * Finds where a glyph's ink overlaps other ink, by drawing the glyph to pixels and testing the
 * middle of each against the other side. Pixels are carried between pictures through the world, so
 * labels may differ in place and scale. Where a glyph gives no pixels, boxes are intersected
 * instead.
 */
#include "host/player/InkMeeting.h"

#include <cmath>

#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

struct Picture {
    Image image;
    /// From its pixels, counted right and down from its top left corner, to the world.
    Transform toWorld;
};

Picture pictureOf(const Label& label, const Label::GlyphInk& glyph) {
    const Transform toWorld = label.toWorldTransform();
    // The density grows with the label's scale in the world: a label at scale 2 asks for twice the
    // pixels per point of its own, so a pixel covers about the same stretch of the world for both
    // glyphs compared.
    Label::GlyphPicture picture = label.glyphPicture(glyph, plumvale::kInkPixelsPerPoint * toWorld.xAxis.length());
    return {std::move(picture.image), toWorld * picture.toLabel};
}

bool isInked(const Image& image, Vec2 pixel) {
    // Rounded down, not cast straight to int: -0.5 would be cut to 0 and read the first column,
    // while the floor gives -1, which the bounds reject.
    const auto x = static_cast<int>(std::floor(pixel.x));
    const auto y = static_cast<int>(std::floor(pixel.y));
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.at(x, y).a >= plumvale::kHalfCovered;
}

}  // namespace

std::optional<Rect> inkMeeting(const Label& first, const Label::GlyphInk& mine, const Label& second,
                               const Label::GlyphInk& theirs) {
    const Picture one = pictureOf(first, mine);
    const Picture other = pictureOf(second, theirs);
    if (one.image.width() == 0 || other.image.width() == 0) {
        const Rect boxes = first.toWorldTransform().applyToRect(mine.box).intersection(
            second.toWorldTransform().applyToRect(theirs.box));
        // Boxes that only touch, as 0 to 10 and 10 to 20, share a width of 0 and do not meet.
        if (boxes.size.width <= 0 || boxes.size.height <= 0) return std::nullopt;
        return boxes;
    }
    // Applied right to left: from the first glyph's pixels to the world, then into the other's
    // pixels.
    const Transform toOther = other.toWorld.inverse() * one.toWorld;
    std::optional<Rect> shared;
    for (int y = 0; y < one.image.height(); ++y) {
        for (int x = 0; x < one.image.width(); ++x) {
            const Vec2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (!isInked(one.image, middle) || !isInked(other.image, toOther.apply(middle))) continue;
            const Rect pixel = one.toWorld.applyToRect(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1));
            // The box grows round all shared pixels, so it may also take in places between them
            // where no ink meets: pixels (0, 0) and (4, 2) of an upright picture span 5 by 3
            // pixels.
            shared = shared ? shared->united(pixel) : pixel;
        }
    }
    return shared;
}

std::optional<Rect> inkOnPicture(const Label& label, const Label::GlyphInk& glyph, const InkReader& picture) {
    const Picture one = pictureOf(label, glyph);
    if (one.image.width() == 0) {
        // A bitmap font's glyph is all ink, met by the box around the picture's.
        const Rect meeting =
            picture.bounds() ? picture.bounds()->intersection(label.toWorldTransform().applyToRect(glyph.box)) : Rect{};
        if (meeting.size.width <= 0 || meeting.size.height <= 0) return std::nullopt;
        return meeting;
    }
    std::optional<Rect> shared;
    for (int y = 0; y < one.image.height(); ++y) {
        for (int x = 0; x < one.image.width(); ++x) {
            const Vec2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The reader takes points of the world, so the pixel's middle needs no way back into a
            // second picture.
            if (!isInked(one.image, middle) || !picture.isInkedAt(one.toWorld.apply(middle))) continue;
            const Rect pixel = one.toWorld.applyToRect(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1));
            shared = shared ? shared->united(pixel) : pixel;
        }
    }
    return shared;
}

}  // namespace player
