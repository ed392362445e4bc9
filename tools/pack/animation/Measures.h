#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "pack/draw/Studio.h"
#include "pack/frame/Options.h"

namespace pack {

/// Sources are written in design units, and the engine's files in points.
constexpr float kPointsPerUnit = 480.f / 1620;

/// "x,y", or one number for both. These throw PhraseError.
engine::Vec2 takePair(Phrase& phrase, std::string_view key, engine::Vec2 otherwise = {});
std::optional<engine::Size> takeSize(Phrase& phrase, std::string_view key);
std::vector<engine::Color> parseColors(const Studio& studio, std::string_view list);
/// A picture that is given as the value of an option, such as picture='icon coin'.
Drawing composeLayer(const Studio& studio, const std::string& layer, Extent size);

inline engine::Size sizeOf(Extent extent) {
    return {extent.width, extent.height};
}

}  // namespace pack
