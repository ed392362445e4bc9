#include "host/player/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/text/HeldTogether.h"
#include "engine/text/Leaning.h"
#include "engine/text/ThaiWords.h"
#include "engine/text/WordJoiner.h"
#include "host/player/HeldPlaces.h"
#include "host/player/ThaiReadings.h"
#include "ui-lib/text/Typesetting.h"

namespace player {
namespace {

using vantor2d::VTLanguageType;

/// The closing brackets, stops, commas, middle dots, iteration marks, the prolonged sound mark and the small kana.
constexpr std::u32string_view kMayNotStartLine =
    U")]}>,.:;?!%、。，．・：；？！）］｝〕〉》」』】〙〗〟’”｠»ー々〻ゝゞヽヾ゛゜"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ‐゠–〜～";
/// The opening brackets and quotation marks.
constexpr std::u32string_view kMayNotEndLine = U"([{<（［｛〔〈《「『【〘〖〝‘“｟«";

bool isNewLine(char32_t letter) {
    return letter == U'\n' || letter == U'\r' || letter == U'\u2028' || letter == U'\u2029';
}

/// Where ICU's rules may break a line, or where its dictionary's words start, which tell a particle from the first
/// letter of a word.
enum class Parts { Lines, Words };

/// One of each for each language, made at first use: making one reads the dictionaries.
icu::BreakIterator& breaksOf(VTLanguageType language, Parts parts) {
    static std::map<std::pair<VTLanguageType, Parts>, std::unique_ptr<icu::BreakIterator>> iterators;
    std::unique_ptr<icu::BreakIterator>& iterator = iterators[{language, parts}];
    if (!iterator) {
        const icu::Locale locale(vantor2d::lineRulesLocaleOf(language).c_str());
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(parts == Parts::Lines ? icu::BreakIterator::createLineInstance(locale, status)
                                             : icu::BreakIterator::createWordInstance(locale, status));
        if (U_FAILURE(status) || !iterator) throw std::runtime_error(std::string("no breaks for ") + locale.getName());
    }
    return *iterator;
}

icu::UnicodeString unicodeOf(std::u32string_view text) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                         static_cast<int32_t>(text.size()));
}

/// Letters, their marks and digits, which Korean keeps on one line unless a space parts them.
bool isWordLetter(char32_t letter) {
    return (U_GET_GC_MASK(static_cast<UChar32>(letter)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

/// The text as it reads, without the joiners that keep its phrases together, and where the break then stands.
std::pair<std::u32string, std::size_t> withoutJoiners(std::u32string_view text, std::size_t at) {
    std::u32string plain;
    std::size_t plainAt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == at) plainAt = plain.size();
        if (text[i] != engine::kWordJoiner) plain += text[i];
    }
    return {plain, at < text.size() ? plainAt : plain.size()};
}

/// The word of ICU's dictionary that starts at the code point `at`, up to the next boundary.
std::u32string_view wordAt(std::u32string_view text, std::size_t at, VTLanguageType language) {
    const icu::UnicodeString unicode = unicodeOf(text);
    icu::BreakIterator& words = breaksOf(language, Parts::Words);
    words.setText(unicode);
    const int32_t next = words.following(unicode.moveIndex32(0, static_cast<int32_t>(at)));
    const auto end =
        next == icu::BreakIterator::DONE ? text.size() : static_cast<std::size_t>(unicode.countChar32(0, next));
    return text.substr(at, end - at);
}

/// The word of ICU's dictionary that ends before the code point `at`, without the spaces after it.
std::u32string_view wordBefore(std::u32string_view text, std::size_t at, VTLanguageType language) {
    std::size_t end = at;
    while (end > 0 && text[end - 1] == U' ') --end;
    const icu::UnicodeString unicode = unicodeOf(text);
    icu::BreakIterator& words = breaksOf(language, Parts::Words);
    words.setText(unicode);
    const int32_t start = words.preceding(unicode.moveIndex32(0, static_cast<int32_t>(end)));
    const auto first = start == icu::BreakIterator::DONE ? 0 : static_cast<std::size_t>(unicode.countChar32(0, start));
    return text.substr(first, end - first);
}

/// What the rules of the languages hold together across the break.
LineBreak judgeByRules(std::u32string_view text, std::size_t at, VTLanguageType language) {
    switch (engine::holdingAcross(text.substr(0, at), text.substr(at), wordAt(text, at, language),
                                  wordBefore(text, at, language))) {
        case engine::Holding::Count: return LineBreak::PartsCount;
        case engine::Holding::Particle: return LineBreak::ParticleStartsLine;
        case engine::Holding::LetterShape: return LineBreak::PartsLetterShape;
        case engine::Holding::Dash: return LineBreak::MarkStartsLine;
        case engine::Holding::Compound: return LineBreak::PartsCompound;
        case engine::Holding::Apart: return LineBreak::Fits;
    }
    return LineBreak::Fits;
}

LineBreak judgeReadLineBreak(std::u32string_view text, std::size_t at, VTLanguageType language) {
    if (at == 0 || at >= text.size() || isNewLine(text[at - 1])) return LineBreak::Fits;
    const vantor2d::Typesetting& typesetting = vantor2d::typesettingOf(language);
    if (typesetting.keepsMarksOffLineEnds) {
        if (kMayNotStartLine.find(text[at]) != kMayNotStartLine.npos) return LineBreak::MarkStartsLine;
        if (kMayNotEndLine.find(text[at - 1]) != kMayNotEndLine.npos) return LineBreak::MarkEndsLine;
    }
    const icu::UnicodeString unicode = unicodeOf(text);
    icu::BreakIterator& breaks = breaksOf(language, Parts::Lines);
    breaks.setText(unicode);
    if (typesetting.hasWordsWithoutSpaces &&
        (partsWordOfOurs(text, at) || engine::partsThaiNegation(text.substr(0, at), text.substr(at)))) {
        return LineBreak::InsideWord;
    }
    // What the layout holds, it parts only where the line has no other place.
    if (engine::isHeldAt(text, at)) return LineBreak::InsideHeldWord;
    if (const LineBreak byRules = judgeByRules(text, at, language); byRules != LineBreak::Fits) return byRules;
    if (!breaks.isBoundary(unicode.moveIndex32(0, static_cast<int32_t>(at)))) {
        return typesetting.hasWordsWithoutSpaces && partsWordsThatIcuJoins(text, at) ? LineBreak::Fits
                                                                                     : LineBreak::InsideWord;
    }
    if (typesetting.wrap == engine::Wrap::KeepAll && isWordLetter(text[at - 1]) && isWordLetter(text[at])) {
        return LineBreak::InsideWord;
    }
    if (!typesetting.keepsWords && !typesetting.keepsPhrases) return LineBreak::Fits;
    const words::Hold hold = holdsOf(text, language)[at];
    if (hold == words::Hold::Free) return LineBreak::Fits;
    return typesetting.keepsWords || hold == words::Hold::Word ? LineBreak::InsideHeldWord : LineBreak::InsidePhrase;
}

}  // namespace

LineBreak judgeLineBreak(std::u32string_view text, std::size_t at, VTLanguageType language) {
    const auto [plain, plainAt] = withoutJoiners(text, at);
    return judgeReadLineBreak(plain, plainAt, language);
}

std::size_t wordEndAfter(std::u32string_view text, std::size_t at, VTLanguageType language) {
    const std::vector<bool> held = heldPlaces(text, language);
    std::size_t end = at + 1;
    while (end < text.size() && held[end]) ++end;
    return std::min(end, text.size());
}

const char* describe(LineBreak judgement) {
    switch (judgement) {
        case LineBreak::Fits: return "fits";
        case LineBreak::InsideWord: return "breaks inside a word";
        case LineBreak::InsidePhrase: return "breaks inside a phrase";
        case LineBreak::InsideHeldWord: return "breaks inside a word that had room on its line";
        case LineBreak::MarkStartsLine: return "starts a line with a mark that may not start one";
        case LineBreak::MarkEndsLine: return "ends a line with a mark that may not end one";
        case LineBreak::PartsCount: return "parts a number from its classifier or counter";
        case LineBreak::ParticleStartsLine: return "parts a particle or a demonstrative from the word that it leans on";
        case LineBreak::PartsLetterShape: return "parts a letter from the shape that it names";
        case LineBreak::PartsCompound: return "parts a compound";
    }
    return "";
}

}  // namespace player
