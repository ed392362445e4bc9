#include "host/player/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace player {
namespace {

/// The closing brackets, stops, commas, middle dots, iteration marks, the prolonged sound mark and the small kana.
constexpr std::u32string_view kMayNotStartLine =
    U")]}>,.:;?!%、。，．・：；？！）］｝〕〉》」』】〙〗〟’”｠»ー々〻ゝゞヽヾ゛゜"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ‐゠–〜～";
/// The opening brackets and quotation marks.
constexpr std::u32string_view kMayNotEndLine = U"([{<（［｛〔〈《「『【〘〖〝‘“｟«";

bool keepsMarksOffLineEnds(const std::string& language) {
    return language.starts_with("ja") || language.starts_with("zh");
}

bool isNewLine(char32_t letter) {
    return letter == U'\n' || letter == U'\r' || letter == U'\u2028' || letter == U'\u2029';
}

/// One for each language, made at first use: making one reads the dictionaries.
icu::BreakIterator& lineBreaksOf(const std::string& language) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators;
    std::unique_ptr<icu::BreakIterator>& iterator = iterators[language];
    if (!iterator) {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale(language.c_str()), status));
        if (U_FAILURE(status) || !iterator) throw std::runtime_error("no line breaks for " + language);
    }
    return *iterator;
}

}  // namespace

LineBreak judgeLineBreak(std::u32string_view text, std::size_t at, const std::string& language) {
    if (at == 0 || at >= text.size() || isNewLine(text[at - 1])) return LineBreak::Fits;
    if (keepsMarksOffLineEnds(language)) {
        if (kMayNotStartLine.find(text[at]) != kMayNotStartLine.npos) return LineBreak::MarkStartsLine;
        if (kMayNotEndLine.find(text[at - 1]) != kMayNotEndLine.npos) return LineBreak::MarkEndsLine;
    }
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    icu::BreakIterator& breaks = lineBreaksOf(language);
    breaks.setText(unicode);
    return breaks.isBoundary(unicode.moveIndex32(0, static_cast<int32_t>(at))) ? LineBreak::Fits
                                                                               : LineBreak::InsideWord;
}

const char* describe(LineBreak judgement) {
    switch (judgement) {
        case LineBreak::Fits: return "fits";
        case LineBreak::InsideWord: return "breaks inside a word";
        case LineBreak::MarkStartsLine: return "starts a line with a mark that may not start one";
        case LineBreak::MarkEndsLine: return "ends a line with a mark that may not end one";
    }
    return "";
}

}  // namespace player
