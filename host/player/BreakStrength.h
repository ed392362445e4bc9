#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace player {

/// How strong a place is for a line to end at, from the weakest, as the game's layout ranks it: before a word that
/// leans back on the one before it, beside a word that leans across it (`engine/text/Leaning.h`), between two words of
/// a Thai or Korean phrase, between two words or phrases, after a clause, after a sentence (`engine/text/Pauses.h`).
enum class BreakStrength { BeforeLeaningBack, BesideLeaningWord, InPhrase, BetweenWords, AfterClause, AfterSentence };

/// The places of one text where a line may end, read by the rules that the layout reads them by.
class BreakPlaces {
public:
    explicit BreakPlaces(std::u32string_view text);

    std::u32string_view text() const { return text_; }
    /// At the break before the code point `at`.
    BreakStrength strengthAt(std::size_t at) const;

private:
    /// Whether a Thai letter stands right before the break, word joiners aside: no space parts the two words there.
    bool followsThaiLetter(std::size_t at) const;

    std::u32string_view text_;
    /// Where the dictionary found a Thai word to start, by code point.
    std::vector<bool> startsThaiWord_;
};

}  // namespace player
