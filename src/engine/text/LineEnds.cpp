#include "engine/text/LineEnds.h"

namespace engine {

std::vector<LineEnd> lineEndsOf(const ShapedText& text, const TextFormat& format) {
    const Boundary fitting = fittingBoundary(format);
    std::vector<LineEnd> ends;
    for (std::size_t i = 0; i + 1 < text.clusters.size(); ++i) {
        const Cluster& before = text.clusters[i];
        const Cluster& after = text.clusters[i + 1];
        if (before.after < fitting || before.after == Boundary::NewLine) continue;
        ends.push_back({static_cast<std::size_t>(after.letter), rankOf(before, format),
                        partsHeldTerm(before, after, format), before.insidePhrase});
    }
    return ends;
}

}  // namespace engine
