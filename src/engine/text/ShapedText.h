#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Pauses.h"

namespace engine {

/// What may happen between two clusters, from the least fitting place for a line break to the most. `BetweenLetters`
/// is a break that the Unicode rules allow between two letters with no space, as between two ideographs or two Hangul
/// syllables: a line of Chinese or Japanese may break there, one of Korean only inside a word longer than the line.
/// Word joiners hold a place where the rules would allow a break, the firmer the more of them stand in a row
/// (`engine/text/WordJoiner.h`): one where a phrase nearly parts in two, two between two words of a phrase, and three
/// between the letters of a word. Inside a number or a clock no line breaks, not even one that then runs over.
enum class Boundary {
    InsideNumber,
    Joined,
    InsideWord,
    InsidePhrase,
    LooseInPhrase,
    BetweenLetters,
    BetweenWords,
    NewLine
};

/// The smallest piece of a text that is never split: a letter with its marks, or a joined syllable.
struct Cluster {
    /// The index of its first code point.
    int letter = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
    /// In ems.
    float advance = 0;
    /// Shows nothing, and takes no room at the end of a line.
    bool blank = false;
    Boundary after = Boundary::Joined;
    /// Its break parts two words of a phrase: of Thai, which puts spaces only between phrases, or two Korean nouns.
    bool insidePhrase = false;
    /// What a reader pauses at where a line breaks after it.
    Pause pause = Pause::None;
    /// A word on one side of its break leans on the other, so the line had better end beyond that word.
    bool leans = false;
    /// The word after its break leans on the word before it, as a Hindi postposition or the owner after a Thai genitive
    /// does, so the line had better end anywhere else.
    bool leansBack = false;
};

/// A text as glyphs: the costly half of typesetting, which holds for every size and line width.
struct ShapedText {
    /// Letters that the font lacks come from the fallback fonts. Everything runs from left to right.
    static ShapedText of(std::u32string_view text, Font& font);

    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    int letterCount = 0;
    /// The main font's, in ems.
    float ascent = 0;
    float lineHeight = 0;
    /// Its paragraphs are evened where their last lines would be short (`engine/text/LineEnds.h`).
    bool shunsShortLastLines = false;
};

}  // namespace engine
