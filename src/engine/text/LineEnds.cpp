#include "engine/text/LineEnds.h"

namespace engine {

Boundary fittingBoundary(const TextFormat& format) {
    switch (format.wrap) {
        case Wrap::Words: return Boundary::BetweenLetters;
        case Wrap::KeepAll: return Boundary::BetweenWords;
        case Wrap::Anywhere: return Boundary::InsideWord;
    }
    return Boundary::BetweenWords;
}

BreakRank rankOf(const Cluster& cluster, const TextFormat& format) {
    if (cluster.after < fittingBoundary(format)) {
        switch (cluster.after) {
            case Boundary::InsidePhrase: return BreakRank::InsidePhrase;
            case Boundary::LooseInPhrase: return BreakRank::LooseInPhrase;
            default: return BreakRank::InsideWord;
        }
    }
    switch (cluster.pause) {
        case Pause::Sentence: return BreakRank::AfterSentence;
        case Pause::Clause: return BreakRank::AfterClause;
        case Pause::None: break;
    }
    if (cluster.leans) return BreakRank::BesideLeaningWord;
    return cluster.insidePhrase ? BreakRank::InPhrase : BreakRank::BetweenWords;
}

bool partsHeldTerm(const Cluster& before, const Cluster& after, const TextFormat& format) {
    const TextFormat::Term& term = format.heldTerm;
    return before.letter >= term.first && after.letter < term.first + term.count;
}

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

void BreakScore::addBreak(BreakRank rank, bool partsHeldTerm) {
    ++counts[1 + static_cast<std::size_t>(rank)];
    if (partsHeldTerm) ++counts[1 + static_cast<std::size_t>(BreakRank::InsideHeldTerm)];
}

}  // namespace engine
