/*
 * Reads pairs, sizes, colours and pictures out of option text. The take functions remove their
 * option from the phrase and fall back to a default or to nothing when it is absent.
 */
#include "pack/animation/Measures.h"

namespace pack {

engine::Vec2 takePair(Phrase& phrase, std::string_view key, engine::Vec2 otherwise) {
    const auto text = phrase.take(key);
    if (!text) return otherwise;
    const std::vector<std::string> numbers = split(*text, ',');
    if (numbers.size() > 2) throw PhraseError("\"" + *text + "\" is more than two numbers");
    // A single number is both front and back of the list, so "0.5" gives (0.5, 0.5).
    return {evaluate(numbers.front(), {}), evaluate(numbers.back(), {})};
}

std::optional<engine::Size> takeSize(Phrase& phrase, std::string_view key) {
    const auto text = phrase.take(key);
    return text ? std::optional(sizeOf(parseExtent(*text))) : std::nullopt;
}

std::vector<engine::Color> parseColors(const Studio& studio, std::string_view list) {
    // Rounds to the nearest step. The share must lie between 0 and 1, since the cast does not
    // clamp.
    const auto byte = [](double share) { return static_cast<std::uint8_t>(std::lround(share * engine::kOpaque)); };
    std::vector<engine::Color> colors;
    for (const std::string& name : split(list, ',')) {
        const Rgba color = studio.color(name);
        colors.push_back({byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    }
    return colors;
}

Drawing composeLayer(const Studio& studio, const std::string& layer, Extent size) {
    try {
        return studio.compose(Json(layer, "picture='" + layer + "'"), size);
    } catch (const SourceError& error) {
        // Callers then meet a bad picture as a PhraseError, like a mistake in another option.
        throw PhraseError(error.what());
    }
}

}  // namespace pack
