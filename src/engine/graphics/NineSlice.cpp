/*
 * Cuts a picture into three columns and three rows and draws the nine pieces so that only the
 * middle ones stretch while there is room. Both drawing and the texture lookup get their layout
 * from `bandsOf`, one going from picture to node and the other back, so the two must keep using
 * the same bands. Bands are worked out afresh on each call from the frame's size, the insets and
 * the content size.
 */
#include "engine/graphics/NineSlice.h"

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

/// Along one axis: a stretch of the picture, and where it goes in the node.
struct Band {
    float start;
    float length;
    float shownAt;
    // Shown length per picture length: 1 at natural size, 0 when the band is squeezed away.
    float scale;
};

// A picture of 30 with its centre at 10..20, shown at 50, keeps caps of 10 and stretches the
// middle by 3 to fill 30. Shown at 10, the caps of 20 in all shrink by half and the middle gets
// scale 0.
std::array<Band, 3> bandsOf(float pictureLength, float centerStart, float centerLength, float shownLength) {
    // Insets that miss the picture or have no extent still leave a sliver to stretch.
    const float sliver = std::min(0.5f, pictureLength);
    // Stopping short of the far edge leaves room for the sliver, which in turn keeps `center`
    // above zero as a divisor for any picture that has an extent.
    const float before = std::clamp(centerStart, 0.f, pictureLength - sliver);
    const float center = std::max(sliver, std::min(centerLength, pictureLength - before));
    const float after = pictureLength - before - center;

    const float capScale = shownLength < before + after ? shownLength / (before + after) : 1;
    const float shownCenter = std::max(0.f, shownLength - before - after);
    return {{{0, before, 0, capScale},
             {before, center, before * capScale, shownCenter / center},
             {before + center, after, shownLength - after * capScale, capScale}}};
}

/// The point of the picture that is drawn at a point of the node along one axis.
float pictureAt(const std::array<Band, 3>& bands, float shown) {
    // Bands of scale 0 show nothing and would divide by zero, so they are passed over. With the 30
    // picture shown at 50, point 25 falls in the middle band and gives 10 + (25 - 10) / 3 = 15.
    for (const Band& band : bands) {
        const float end = band.shownAt + band.length * band.scale;
        if (shown <= end && band.scale > 0) return band.start + (shown - band.shownAt) / band.scale;
    }
    // A point beyond the last band maps to the picture's far edge.
    return bands.back().start + bands.back().length;
}

/// The stretches of the picture across and up, and where each is drawn.
struct Bands {
    std::array<Band, 3> columns;
    std::array<Band, 3> rows;
};

// Insets count down from the top, but rows run upwards, so the vertical inset is turned over. In a
// picture 30 high, a centre at y = 5 with height 10 leaves 15 below it and 5 above.
Bands bandsOf(Size full, const Rect& capInsets, Size shown) {
    const Rect center = capInsets == Rect() ? Rect(full.at({1 / 3.f, 1 / 3.f}), full / 3) : capInsets;
    const float centerBottom = std::max(0.f, full.height - center.origin.y - center.size.height);
    // Derived again from the bottom, since that may have been clamped: y = 20 with height 20 in a
    // picture of 30 leaves a centre of 10.
    const float centerHeight = full.height - center.origin.y - centerBottom;
    return {bandsOf(full.width, center.origin.x, center.size.width, shown.width),
            bandsOf(full.height, centerBottom, centerHeight, shown.height)};
}

}  // namespace

NineSlice* NineSlice::createWithFile(const std::string& file, const Rect& capInsets) {
    return createWithFrame(SpriteFrame::create(TextureCache::load(file), file), capInsets);
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = make<NineSlice>();
    sprite->setFrame(frame);
    sprite->setCapInsets(capInsets);
    return sprite;
}

// The old size is read before the base class takes the frame and is put back afterwards. The first
// frame has no earlier size to keep, so whatever the base class sets stands.
void NineSlice::setFrame(SpriteFrame* frame) {
    const bool hadFrame = getFrame() != nullptr;
    const Size size = getContentSize();
    Sprite::setFrame(frame);
    if (hadFrame) setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!getFrame() || width() <= 0 || height() <= 0) return;
    const Quad picture = getFrame()->quad();
    // Flips go into the transform, so the bands are laid out as for an unflipped picture.
    // `texCoordAt` mirrors the point instead.
    const Transform sliceToWorld = flipped(toWorld);
    const auto [columns, rows] = bandsOf(getFrame()->size(), capInsets_, getContentSize());
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            Quad slice = picture.cropped({column.start, row.start, column.length, row.length});
            // The frame's box may cover less than the band, so its offset inside the band is
            // scaled as well. A box starting 2 into a band of scale 3 lands 6 past `shownAt`.
            slice.box = {column.shownAt + (slice.box.left() - column.start) * column.scale,
                         row.shownAt + (slice.box.bottom() - row.start) * row.scale,
                         slice.box.size.width * column.scale, slice.box.size.height * row.scale};
            renderer.drawQuad(paint(), sliceToWorld, slice, displayedColor());
        }
    }
}

std::optional<Vec2> NineSlice::texCoordAt(Vec2 point) const {
    if (!getFrame() || width() <= 0 || height() <= 0) return std::nullopt;
    if (isFlippedX()) point.x = width() - point.x;
    if (isFlippedY()) point.y = height() - point.y;
    const auto [columns, rows] = bandsOf(getFrame()->size(), capInsets_, getContentSize());
    const Vec2 inPicture(pictureAt(columns, point.x), pictureAt(rows, point.y));
    const Quad picture = getFrame()->quad();
    // The bands span the frame's full size, while its box may be smaller; a point in the margin
    // has no texture coordinate.
    if (!picture.box.contains(inPicture)) return std::nullopt;
    return picture.texCoordAt(inPicture);
}

}  // namespace engine
