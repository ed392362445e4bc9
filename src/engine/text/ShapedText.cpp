#include "engine/text/ShapedText.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/text/Leaning.h"
#include "engine/text/LineEnds.h"
#include "engine/text/Numbers.h"
#include "engine/text/ThaiWords.h"
#include "engine/text/WordJoiner.h"

namespace engine {
namespace {

hb_unicode_general_category_t categoryOf(char32_t letter) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), letter);
}

/// Line ends and other controls have no glyph.
bool isControl(char32_t letter) {
    const auto category = categoryOf(letter);
    return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR ||
           category == HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR;
}

/// Joiners and the zero-width space.
bool isFormatting(char32_t letter) {
    return categoryOf(letter) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

bool isBlank(char32_t letter) {
    return categoryOf(letter) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR || isControl(letter) ||
           isFormatting(letter);
}

bool isPunctuation(char32_t letter) {
    const auto category = categoryOf(letter);
    return category >= HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION &&
           category <= HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION;
}

/// Small kana, the lengthening mark and the iteration marks never start a line, as the Unicode rules have it unless a
/// language loosens them; libunibreak takes them for ideographs.
bool isConditionalStarter(char32_t letter) {
    constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶゝゞヽヾ々";
    return kSmallKana.find(letter) != kSmallKana.npos || letter == U'ー' ||
           (letter >= U'\u31F0' && letter <= U'\u31FF') || (letter >= U'\uFF67' && letter <= U'\uFF70');
}

/// Letters that are shaped together: one font, one script.
struct Run {
    Font* font;
    hb_script_t script = HB_SCRIPT_COMMON;

    /// Digits, spaces, punctuation and accents belong to any script.
    bool take(Font* letterFont, char32_t letter) {
        const hb_script_t own = hb_unicode_script(hb_unicode_funcs_get_default(), letter);
        if (letterFont != font) return false;
        if (script == HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED) script = own;
        return own == script || own == HB_SCRIPT_COMMON || own == HB_SCRIPT_INHERITED;
    }
};

/// Null for a letter that needs no glyph. Joiners and accents stay in the font of what they follow, if they can.
Font* fontFor(char32_t letter, Font& mainFont, Font* previous) {
    if (isControl(letter)) return nullptr;
    const bool isAccent = categoryOf(letter) == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
    if (previous && (isFormatting(letter) || (isAccent && previous->has(letter)))) return previous;
    if (mainFont.has(letter)) return &mainFont;
    Font* fallback = Font::fallbackFor(letter);
    return fallback ? fallback : &mainFont;
}

std::vector<Glyph> shapeRuns(std::u32string_view text, Font& mainFont) {
    std::vector<Glyph> glyphs;
    const int length = static_cast<int>(text.size());
    for (int begin = 0, end = 0; begin < length; begin = end) {
        Run run{fontFor(text[begin], mainFont, nullptr)};
        run.take(run.font, text[end++]);
        while (end < length && run.take(fontFor(text[end], mainFont, run.font), text[end])) ++end;
        if (run.font) run.font->shape(text, begin, end, glyphs);
    }
    return glyphs;
}

std::vector<Cluster> gatherClusters(std::u32string_view text, const std::vector<Glyph>& glyphs) {
    std::vector<Cluster> clusters;
    std::size_t next = 0;
    for (int letter = 0; letter < static_cast<int>(text.size()); ++letter) {
        Cluster cluster{.letter = letter, .firstGlyph = static_cast<int>(next), .blank = isBlank(text[letter])};
        for (; next < glyphs.size() && glyphs[next].letter == letter; ++next) {
            ++cluster.glyphCount;
            cluster.advance += glyphs[next].advance;
        }
        if (cluster.glyphCount > 0 || cluster.blank) clusters.push_back(cluster);
    }
    return clusters;
}

bool binds(char32_t letter) {
    return isBlank(letter) || isPunctuation(letter);
}

/// Letters, their marks and digits: what the Unicode rules may part with no space between, as in Hangul or kanji.
bool isWordLetter(char32_t letter) {
    const auto category = categoryOf(letter);
    return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
           category <= HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

/// How firmly a row of so many word joiners holds the letters on either side.
Boundary heldBy(std::size_t joiners) {
    constexpr Boundary kHolds[] = {Boundary::LooseInPhrase, Boundary::InsidePhrase, Boundary::InsideWord};
    return kHolds[std::min(joiners, std::size(kHolds)) - 1];
}

/// `rest` starts with the letter after the boundary. A Thai word's end, which the dictionary found, is between words
/// although no space marks it.
Boundary boundaryBetween(char32_t before, std::u32string_view rest, char unicodeRule, bool endsThaiWord) {
    if (unicodeRule == LINEBREAK_MUSTBREAK) return Boundary::NewLine;
    const char32_t after = rest.front();
    // Joiners hold a phrase or a word together, but one longer than a line still breaks where its letters would let it.
    if (after == kWordJoiner) {
        const std::size_t joiners = std::min(rest.find_first_not_of(kWordJoiner), rest.size() - 1);
        const char32_t next = rest[joiners];
        return isConditionalStarter(next) || binds(before) || binds(next) ? Boundary::Joined : heldBy(joiners);
    }
    if (isConditionalStarter(after) && !isBlank(before)) return Boundary::Joined;
    if (unicodeRule == LINEBREAK_ALLOWBREAK) {
        return !endsThaiWord && isWordLetter(before) && isWordLetter(after) ? Boundary::BetweenLetters
                                                                            : Boundary::BetweenWords;
    }
    return binds(before) || binds(after) ? Boundary::Joined : Boundary::InsideWord;
}

/// A place where a line may end between two words or letters, which a rule of the language may hold.
bool isBreak(Boundary boundary) {
    return boundary == Boundary::BetweenLetters || boundary == Boundary::BetweenWords;
}

void markBoundaries(std::u32string_view text, std::vector<Cluster>& clusters) {
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    // The end of a text always counts as a break. One more letter shows whether the last one really asks for a line,
    // and another what follows a joiner at the end.
    const std::u32string extended = std::u32string(text) + U"xx";
    std::vector<char> rules(extended.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(extended.data()), extended.size(), nullptr, rules.data());
    const std::vector<bool> startsThaiWord = startsOfThaiWords(text);
    for (std::size_t start = 1; start < startsThaiWord.size(); ++start) {
        if (startsThaiWord[start]) rules[start - 1] = LINEBREAK_ALLOWBREAK;
    }

    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const std::size_t end = i + 1 < clusters.size() ? clusters[i + 1].letter : text.size();
        const std::size_t last = isControl(text[clusters[i].letter]) ? clusters[i].letter : end - 1;
        clusters[i].after = partsNumber(text.substr(0, end), text.substr(end))
                                ? Boundary::InsideNumber
                                : boundaryBetween(text[last], std::u32string_view(extended).substr(end), rules[last],
                                                  startsThaiWord[end]);
        const Leaning leaning = leaningAt(text, end, startsThaiWord);
        if (leaning == Leaning::Held && isBreak(clusters[i].after)) clusters[i].after = Boundary::InsidePhrase;
        clusters[i].leans = leaning == Leaning::OnNeighbour;
        clusters[i].leansBack = leaning == Leaning::OnWordBefore;
        const bool inThaiPhrase =
            (startsThaiWord[end] || isThaiSpaceBeforeNumber(text, end)) && !opensThaiClause(text, end, startsThaiWord);
        clusters[i].insidePhrase =
            (inThaiPhrase || partsKoreanNounPhrase(text, end)) && clusters[i].after == Boundary::BetweenWords;
        clusters[i].pause = pauseAt(text, end);
    }
}

}  // namespace

ShapedText ShapedText::of(std::u32string_view text, Font& font) {
    ShapedText shaped{.glyphs = shapeRuns(text, font),
                      .letterCount = static_cast<int>(text.size()),
                      .ascent = font.ascent(),
                      .lineHeight = font.lineHeight(),
                      .shunsShortLastLines = engine::shunsShortLastLines(text)};
    shaped.clusters = gatherClusters(text, shaped.glyphs);
    markBoundaries(text, shaped.clusters);
    return shaped;
}

}  // namespace engine
