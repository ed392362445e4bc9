/*
 * Reads points and rectangles from braced text by dropping the braces and splitting the rest at
 * its commas.
 */
#include "liveops/guide/GuideGeometry.h"

#include <algorithm>
#include <array>

#include "core/values/VTString.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

/// The numbers of "{x,y}" or "{{x,y},{width,height}}". All are zero when there are more or fewer.
template <std::size_t Count>
std::array<float, Count> readBraced(std::string text) {
    // Nesting stops mattering once the braces are gone: "{{1,2},{30,40}}" becomes "1,2,30,40" and
    // gives four parts.
    std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
    const std::vector<std::string> parts = splitText(text, ',');
    std::array<float, Count> numbers{};
    if (parts.size() == Count) {
        std::ranges::transform(parts, numbers.begin(),
                               [](std::string_view part) { return VTString::floatValue(part); });
    }
    return numbers;
}

}  // namespace

Vec2 readPosition(std::string text) {
    const auto [x, y] = readBraced<2>(std::move(text));
    return {x, y};
}

std::vector<Rect> readRects(const VTArray* texts) {
    std::vector<Rect> rects;
    // A malformed text still adds its zero rectangle, so the rectangles keep the number and order
    // of the texts.
    for (const std::string& text : textsIn(texts)) {
        const auto [x, y, width, height] = readBraced<4>(text);
        rects.emplace_back(x, y, width, height);
    }
    return rects;
}

}  // namespace plumvale
