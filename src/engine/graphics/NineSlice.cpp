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
    float scale;
};

std::array<Band, 3> bandsOf(float pictureLength, float centerStart, float centerLength, float shownLength) {
    // Insets that miss the picture or have no extent still leave a sliver to stretch.
    const float sliver = std::min(0.5f, pictureLength);
    const float before = std::clamp(centerStart, 0.f, pictureLength - sliver);
    const float center = std::max(sliver, std::min(centerLength, pictureLength - before));
    const float after = pictureLength - before - center;

    const float capScale = shownLength < before + after ? shownLength / (before + after) : 1;
    const float shownCenter = std::max(0.f, shownLength - before - after);
    return {{{0, before, 0, capScale},
             {before, center, before * capScale, shownCenter / center},
             {before + center, after, shownLength - after * capScale, capScale}}};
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

void NineSlice::setFrame(SpriteFrame* frame) {
    const bool hadFrame = getFrame() != nullptr;
    const Size size = getContentSize();
    Sprite::setFrame(frame);
    if (hadFrame) setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!getFrame() || width() <= 0 || height() <= 0) return;
    const Size full = getFrame()->size();
    const Rect center = capInsets_ == Rect() ? Rect(full.at({1 / 3.f, 1 / 3.f}), full / 3) : capInsets_;
    const float centerBottom = std::max(0.f, full.height - center.origin.y - center.size.height);
    const float centerHeight = full.height - center.origin.y - centerBottom;

    const Quad picture = getFrame()->quad();
    const Transform sliceToWorld = flipped(toWorld);
    const auto columns = bandsOf(full.width, center.origin.x, center.size.width, width());
    for (const Band& row : bandsOf(full.height, centerBottom, centerHeight, height())) {
        for (const Band& column : columns) {
            Quad slice = picture.cropped({column.start, row.start, column.length, row.length});
            slice.box = {column.shownAt + (slice.box.left() - column.start) * column.scale,
                         row.shownAt + (slice.box.bottom() - row.start) * row.scale,
                         slice.box.size.width * column.scale, slice.box.size.height * row.scale};
            renderer.drawQuad(paint(), sliceToWorld, slice, displayedColor());
        }
    }
}

}  // namespace engine
