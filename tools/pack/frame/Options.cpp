/*
 * Interprets one-line phrases: it lays presets under them, expands the loops in row keys and reads
 * options as numbers. A reader takes out of a phrase what it knows and can end with
 * requireAllTaken, which fails on the rest. Faults in a phrase are thrown as PhraseError, while
 * addNamed fails on the Json value itself.
 */
#include "pack/frame/Options.h"

#include <algorithm>

namespace pack {

float takeNumber(Phrase& phrase, std::string_view key, float otherwise) {
    const auto text = phrase.take(key);
    return text ? static_cast<float>(evaluate(*text, {})) : otherwise;
}

void requireAllTaken(const Phrase& phrase, const std::string& reader) {
    if (phrase.words.empty() && phrase.options.empty()) return;
    const std::string& stray = phrase.words.empty() ? phrase.options.front().first : phrase.words.front();
    throw PhraseError(reader + " does not know \"" + stray + "\"");
}

std::string textOf(const Phrase& phrase) {
    std::string text;
    for (const std::string& word : phrase.words) text += " " + word;
    for (const auto& [key, value] : phrase.options) text += " " + key + "=" + value;
    return text;
}

void addNamed(const Json& object, NamedSources& sources) {
    for (const auto& [name, source] : object.members()) {
        // `emplace` leaves an existing entry alone, so `earlier` is then the first definition.
        const auto [earlier, isFirst] = sources.emplace(name, source);
        if (!isFirst) source.fail("this name is repeated; it is also in " + earlier->second.where());
    }
}

Phrase withPreset(std::string_view text, const NamedSources& presets) {
    Phrase phrase = Phrase::parse(text);
    for (std::size_t depth = 0; !phrase.words.empty() && presets.contains(phrase.words.front()); ++depth) {
        // A chain without a circle uses each preset at most once and ends within presets.size()
        // rounds.
        if (depth > presets.size()) throw PhraseError("a preset is made of itself");
        Phrase preset = Phrase::parse(presets.at(phrase.words.front()).text());
        // The phrase wins over its preset: with `big` standing for `crate hp=3 size=1`, `big
        // size=2` becomes `crate hp=3 size=2`. The new first word may name a preset again, hence
        // the loop.
        for (const auto& [key, value] : phrase.options) preset.take(key);
        preset.words.insert(preset.words.end(), phrase.words.begin() + 1, phrase.words.end());
        preset.options.insert(preset.options.end(), phrase.options.begin(), phrase.options.end());
        phrase = std::move(preset);
    }
    return phrase;
}

std::vector<RowKey> RowKey::expand(std::string_view key, const Variables& variables,
                                   const std::vector<std::string_view>& settings) {
    Phrase phrase = Phrase::parse(key);
    if (phrase.words.empty()) throw PhraseError("\"" + std::string(key) + "\" lacks a name");
    // Stable, because a later loop may use the variable of an earlier one. `crate{n} n=1..2 hp=3`
    // with `hp` among the settings gives crate1 and crate2, each with hp=3.
    const auto loops = std::stable_partition(
        phrase.options.begin(), phrase.options.end(),
        [&](const Phrase::Option& option) { return std::ranges::find(settings, option.first) != settings.end(); });
    std::vector<Variables> turns = expandLoops({loops, phrase.options.end()}, variables);
    phrase.options.erase(loops, phrase.options.end());

    std::vector<RowKey> keys;
    for (Variables& turn : turns) {
        Phrase rest = phrase;
        for (std::string& word : rest.words) word = substitute(word, turn);
        for (auto& [name, value] : rest.options) value = substitute(value, turn);
        std::string name = std::move(rest.words.front());
        rest.words.erase(rest.words.begin());
        keys.push_back({std::move(name), std::move(rest), std::move(turn)});
    }
    return keys;
}

}  // namespace pack
