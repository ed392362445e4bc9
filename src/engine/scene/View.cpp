/*
 * Derives the mapping from frame and design size on each call, so a resized window needs no
 * update. Sizes without a positive width and height are ignored, which keeps the divisors above
 * zero. The content scale is stored apart and does not enter the mapping.
 */
#include "engine/scene/View.h"

#include <optional>

namespace engine {
namespace {

constexpr float kDefaultWidth = 480;

Size frame{720, 1280};
std::optional<Size> design;
float texturePixelsPerPoint = 1;

}  // namespace

void View::setFrameSize(Size pixels) {
    if (pixels.width > 0 && pixels.height > 0) frame = pixels;
}

Size View::frameSize() {
    return frame;
}

void View::setDesignSize(Size points) {
    if (points.width > 0 && points.height > 0) design = points;
}

Size View::size() {
    return design.value_or(Size(kDefaultWidth, kDefaultWidth * frame.height / frame.width));
}

Rect View::viewport() {
    const Size shown = size() * pixelsPerPoint();
    return {(frame - shown).center(), shown};
}

float View::pixelsPerPoint() {
    // The tighter axis decides: a 480x800 design in a 720x1280 frame gets min(1.5, 1.6) = 1.5,
    // hence a 720x1200 viewport at (0, 40).
    return std::min(frame.width / size().width, frame.height / size().height);
}

Vec2 View::pointAtPixel(Vec2 pixel) {
    return (Vec2(pixel.x, frame.height - pixel.y) - viewport().origin) / pixelsPerPoint();
}

void View::setContentScale(float scale) {
    if (scale > 0) texturePixelsPerPoint = scale;
}

float View::contentScale() {
    return texturePixelsPerPoint;
}

}  // namespace engine
