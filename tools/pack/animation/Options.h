#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "pack/draw/Studio.h"
#include "pack/frame/Phrase.h"

namespace pack {

/// Sources are written in design units, and the engine's files in points.
constexpr float kPointsPerUnit = 480.f / 1620;

/// These take an option out of a phrase whose variables have been filled in, and throw PhraseError.
float takeNumber(Phrase& phrase, std::string_view key, float otherwise);
/// "x,y", or one number for both.
engine::Vec2 takePair(Phrase& phrase, std::string_view key, engine::Vec2 otherwise = {});
std::optional<engine::Size> takeSize(Phrase& phrase, std::string_view key);
/// Fails on whatever nobody has taken, which is most likely a typing error.
void requireAllTaken(const Phrase& phrase, const std::string& reader);

engine::Size sizeOf(Extent extent);
std::vector<engine::Color> parseColors(const Studio& studio, std::string_view list);

/// The key of a row, "name word key=value", once for each turn of its loops, with the variables filled in.
struct RowKey {
    std::string name;
    /// What follows the name, without the loops.
    Phrase rest;
    Variables variables;

    /// Every option that is not among `settings` is a loop.
    static std::vector<RowKey> expand(std::string_view key, const Variables& variables = {},
                                      const std::vector<std::string_view>& settings = {});
};

}  // namespace pack
