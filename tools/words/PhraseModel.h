#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace words {

/// A model that finds the phrases of a text for breaking lines, as a browser does for `word-break: auto-phrase`: a
/// weight for each letter, pair and triple of letters around a place, and a place whose weights add up to more than
/// half of all weights ends a phrase. Read from the form that the npm package budoux ships (`dist/data/models/ja.js`).
class PhraseModel {
public:
    /// Throws `std::runtime_error` for a file that is not such a model.
    static PhraseModel read(const std::string& path);

    /// What the model makes of a place: inside a phrase, inside one but leaning to a start (its weights add up to more
    /// than nothing), or a phrase's start.
    enum class Place { Inside, Loose, Start };
    /// For each code point of the text; the first is always `Inside`.
    std::vector<Place> places(std::u32string_view text) const;

private:
    /// The features, in the model's order: single letters at -3..+2, pairs at -2..0, triples at -3..0, all relative
    /// to the place.
    static constexpr int kFeatureCount = 13;
    std::array<std::unordered_map<std::u32string, int>, kFeatureCount> weights_;
    long long totalWeight_ = 0;
};

}  // namespace words
