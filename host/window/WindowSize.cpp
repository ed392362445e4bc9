#include "host/window/WindowSize.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace engine;

namespace host {
namespace {

/// The coarsest step of an exact shape that a window takes, as a share of its height: a frame whose sides share no
/// small measure, as 518x921, keeps its shape only to the rounding of its sides.
constexpr float kCoarsestShapeStep = 0.05f;

/// The frame scaled down, in its very shape where its sides share a measure fine enough, so that the frame that the
/// window then gives the game (`deviceFrameFor`) is the one asked for and no layout takes it for a shorter or taller
/// screen; else each side rounded.
PixelSize scaledInShape(PixelSize wanted, float scale) {
    const int measure = std::gcd(wanted.width, wanted.height);
    const PixelSize step{wanted.width / measure, wanted.height / measure};
    const int steps = static_cast<int>(std::floor(scale * static_cast<float>(measure)));
    if (steps >= 1 && static_cast<float>(step.height) <= kCoarsestShapeStep * scale * wanted.height)
        return {step.width * steps, step.height * steps};
    return {static_cast<int>(std::lround(wanted.width * scale)), static_cast<int>(std::lround(wanted.height * scale))};
}

}  // namespace

PixelSize windowSizeFor(std::optional<PixelSize> frame, std::optional<PixelSize> room) {
    constexpr PixelSize kFullSize{720, 1280};
    // Of the desktop's room: the rest is for the window's bar and frame, which the room does not leave out.
    constexpr float kShareOfRoom = 0.9f;
    const PixelSize wanted = frame.value_or(kFullSize);
    if (!room || wanted.width <= 0 || wanted.height <= 0) return wanted;
    const float scale =
        std::min({1.f, kShareOfRoom * room->width / wanted.width, kShareOfRoom * room->height / wanted.height});
    if (scale >= 1) return wanted;
    return scaledInShape(wanted, scale);
}

}  // namespace host
