/*
 * Turns the text of options into numbers, sizes and colours, and unrolls the keys of rows. Readers
 * take what they know out of a phrase, and requireAllTaken then rejects what is left.
 * RowKey::expand separates loops from settings and yields a filled-in key for each turn.
 */
#include "pack/animation/Options.h"

#include <algorithm>

namespace pack {

float takeNumber(Phrase& phrase, std::string_view key, float otherwise) {
    const auto text = phrase.take(key);
    return text ? static_cast<float>(evaluate(*text, {})) : otherwise;
}

engine::Vec2 takePair(Phrase& phrase, std::string_view key, engine::Vec2 otherwise) {
    const auto text = phrase.take(key);
    if (!text) return otherwise;
    const std::vector<std::string> numbers = split(*text, ',');
    if (numbers.size() > 2) throw PhraseError("\"" + *text + "\" is more than two numbers");
    // With one number, front and back are the same element, so it serves for both axes.
    return {evaluate(numbers.front(), {}), evaluate(numbers.back(), {})};
}

std::optional<engine::Size> takeSize(Phrase& phrase, std::string_view key) {
    const auto text = phrase.take(key);
    return text ? std::optional(sizeOf(parseExtent(*text))) : std::nullopt;
}

void requireAllTaken(const Phrase& phrase, const std::string& reader) {
    if (phrase.words.empty() && phrase.options.empty()) return;
    // A stray word is reported before a stray option. The early return guarantees that one of the
    // two lists has a first element.
    const std::string& stray = phrase.words.empty() ? phrase.options.front().first : phrase.words.front();
    throw PhraseError(reader + " does not know \"" + stray + "\"");
}

engine::Size sizeOf(Extent extent) {
    return {extent.width, extent.height};
}

std::vector<engine::Color> parseColors(const Studio& studio, std::string_view list) {
    const auto byte = [](double share) { return static_cast<std::uint8_t>(std::lround(share * engine::kOpaque)); };
    std::vector<engine::Color> colors;
    for (const std::string& name : split(list, ',')) {
        const Rgba color = studio.color(name);
        colors.push_back({byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    }
    return colors;
}

std::vector<RowKey> RowKey::expand(std::string_view key, const Variables& variables,
                                   const std::vector<std::string_view>& settings) {
    Phrase phrase = Phrase::parse(key);
    if (phrase.words.empty()) throw PhraseError("\"" + std::string(key) + "\" lacks a name");
    // Settings move to the front and the returned range is the loops behind them. With "size"
    // among the settings, "n=1..3 size=40" keeps size and loops over n. The partition is stable,
    // so loops keep their written order.
    const auto loops = std::ranges::stable_partition(phrase.options, [&](const Phrase::Option& option) {
        return std::ranges::find(settings, option.first) != settings.end();
    });
    // The loops are copied out before the erase below invalidates their range.
    std::vector<Variables> turns = expandLoops({loops.begin(), loops.end()}, variables);
    phrase.options.erase(loops.begin(), loops.end());

    std::vector<RowKey> keys;
    for (Variables& turn : turns) {
        // Substitution overwrites the text, so each turn starts from a fresh copy.
        Phrase rest = phrase;
        for (std::string& word : rest.words) word = substitute(word, turn);
        for (auto& [name, value] : rest.options) value = substitute(value, turn);
        std::string name = std::move(rest.words.front());
        rest.words.erase(rest.words.begin());
        // The turn is moved last, once the words and options have been filled in from it.
        keys.push_back({std::move(name), std::move(rest), std::move(turn)});
    }
    return keys;
}

}  // namespace pack
