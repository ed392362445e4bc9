#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/ShapedText.h"
#include "engine/text/TextFormat.h"

namespace engine {

/// How good a place for a break is, from the worst: inside a word or a phrase that the text holds, which a line takes
/// only where nothing better has room; inside the term that the format holds, which such a break counts besides its
/// own rank; before a word that leans back on the one before it; beside a word that leans across it; between two words
/// of a Thai or Korean phrase; between two words or phrases; at the end of a clause; at the end of a sentence. A short
/// last line of a text whose typesetters shun one weighs as a break between two words and a clause's end, so that of
/// two ways as strong elsewhere the one without it wins, but no break is moved to a weaker place for it.
enum class BreakRank {
    InsideWord,
    InsidePhrase,
    LooseInPhrase,
    InsideHeldTerm,
    BeforeLeaningBack,
    BesideLeaningWord,
    InPhrase,
    BetweenWords,
    LeavesShortLastLine,
    AfterClause,
    AfterSentence
};
constexpr std::size_t kBreakRanks = static_cast<std::size_t>(BreakRank::AfterSentence) + 1;

/// What share of a paragraph's widest line its last line must be narrower than to read as left over.
constexpr float kShortLastLineShare = 1.f / 3;

/// Whether the text is set as Hindi's typesetters set it, who even a paragraph whose last line is short, of however
/// many words, where its lines can be evened at no weaker place ("…रंग में | रंग देगा!").
bool shunsShortLastLines(std::u32string_view text);

/// The least fitting boundary where a line may break although the word before it would still fit.
inline Boundary fittingBoundary(const TextFormat& format) {
    switch (format.wrap) {
        case Wrap::Words: return Boundary::BetweenLetters;
        case Wrap::KeepAll: return Boundary::BetweenWords;
        case Wrap::Anywhere: return Boundary::InsideWord;
    }
    return Boundary::BetweenWords;
}

/// The rank of a break after the cluster.
inline BreakRank rankOf(const Cluster& cluster, const TextFormat& format) {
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
    if (cluster.leansBack) return BreakRank::BeforeLeaningBack;
    if (cluster.leans) return BreakRank::BesideLeaningWord;
    return cluster.insidePhrase ? BreakRank::InPhrase : BreakRank::BetweenWords;
}

/// Whether a break between two clusters parts the held term, both lying in it.
inline bool partsHeldTerm(const Cluster& before, const Cluster& after, const TextFormat& format) {
    const TextFormat::Term& term = format.heldTerm;
    return before.letter >= term.first && after.letter < term.first + term.count;
}

/// A place where the layout may end a line of a paragraph while the word before it would still fit: the code point
/// that starts the next line, how good a place it is, whether it parts the held term, and whether it parts two words
/// of a phrase rather than two words or phrases, which a last line that reads as one word may hold.
struct LineEnd {
    std::size_t nextLine;
    BreakRank rank;
    bool partsHeldTerm;
    bool insidePhrase;
};

/// Every such place of the text, in order: what the layout chooses its breaks among.
std::vector<LineEnd> lineEndsOf(const ShapedText& text, const TextFormat& format);

/// How many lines a way to break a paragraph takes, then how many of its breaks stand at each rank from the worst: the
/// less the better, so that no stronger place is traded for a weaker one, nor a line added for a stronger place.
struct BreakScore {
    std::array<int, kBreakRanks + 1> counts{};

    int at(BreakRank rank) const { return counts[1 + static_cast<std::size_t>(rank)]; }
    void addLine() { ++counts[0]; }
    /// A break that parts the held term counts at that rank too, so that of two that part it the stronger still wins.
    void addBreak(BreakRank rank, bool partsHeldTerm) {
        ++counts[1 + static_cast<std::size_t>(rank)];
        if (partsHeldTerm) ++counts[1 + static_cast<std::size_t>(BreakRank::InsideHeldTerm)];
    }
    void addShortLastLine() { ++counts[1 + static_cast<std::size_t>(BreakRank::LeavesShortLastLine)]; }

    auto operator<=>(const BreakScore&) const = default;
};

/// How a way to break a paragraph weighs against another: its score, then how ragged its lines are, as the sum of the
/// squares of the room that each leaves, so that of two ways as strong the one whose lines are the more even wins.
struct BreakingWeight {
    BreakScore score;
    float raggedness = 0;

    bool isBetterThan(const BreakingWeight& other) const {
        return score != other.score ? score < other.score : raggedness < other.raggedness;
    }
};

}  // namespace engine
