/*
 * Lists the places where a line may end early, with the rank and flags the layout weighs them by,
 * and detects Devanagari text.
 */
#include "engine/text/LineEnds.h"

#include <algorithm>

#include "engine/text/Scripts.h"

namespace engine {

bool shunsShortLastLines(std::u32string_view text) {
    // The block first, which spares every other text a lookup of each letter's script.
    return std::ranges::any_of(
        text, [](char32_t letter) { return letter >= U'\u0900' && letter <= U'\u097F' && isDevanagari(letter); });
}

std::vector<LineEnd> lineEndsOf(const ShapedText& text, const TextFormat& format) {
    const Boundary fitting = fittingBoundary(format);
    std::vector<LineEnd> ends;
    // The last cluster has none after it to start a new line, so a text of one cluster or none
    // yields no ends.
    for (std::size_t i = 0; i + 1 < text.clusters.size(); ++i) {
        const Cluster& before = text.clusters[i];
        const Cluster& after = text.clusters[i + 1];
        // A forced line end leaves nothing to choose, so it is skipped too.
        if (before.after < fitting || before.after == Boundary::NewLine) continue;
        ends.push_back({static_cast<std::size_t>(after.letter), rankOf(before, format),
                        partsHeldTerm(before, after, format), before.insidePhrase});
    }
    return ends;
}

}  // namespace engine
