#include "host/player/PhraseBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/LeaningWords.h"
#include "engine/text/WordJoiner.h"
#include "host/player/TextWidth.h"

namespace player {
namespace {

/// What a phrase may pass its line by, in points: rounding.
constexpr float kSlack = 0.5f;

/// Made at first use: making it reads the dictionaries.
icu::BreakIterator& phrases(const icu::UnicodeString& text) {
    static const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
        if (U_FAILURE(status) || !made) throw std::runtime_error("ICU has no phrases of Japanese");
        return made;
    }();
    iterator->setText(text);
    return *iterator;
}

icu::UnicodeString unicodeOf(std::u32string_view text) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                         static_cast<int32_t>(text.size()));
}

/// A boundary of the dictionary's phrases that leaves no leaning word alone, at the code unit `at` of `unicode`.
bool isPhraseBoundary(icu::BreakIterator& breaks, const icu::UnicodeString& unicode, std::u32string_view text,
                      int32_t at) {
    if (!breaks.isBoundary(at)) return false;
    const auto letter = static_cast<std::size_t>(unicode.countChar32(0, at));
    return !engine::partsLeaningWord(text.substr(0, letter), text.substr(letter));
}

}  // namespace

bool breaksBetweenPhrases(std::u32string_view text, std::size_t at) {
    const icu::UnicodeString unicode = unicodeOf(text);
    return isPhraseBoundary(phrases(unicode), unicode, text, unicode.moveIndex32(0, static_cast<int32_t>(at)));
}

bool outgrowsItsLine(const engine::Label& label, std::size_t at) {
    const std::u32string text = engine::toUtf32(label.getString());
    const std::u32string before = engine::toUtf32(engine::withoutWordJoiners(engine::toUtf8(text.substr(0, at))));
    const std::u32string plain = engine::toUtf32(label.caption());
    const icu::UnicodeString unicode = unicodeOf(plain);
    icu::BreakIterator& breaks = phrases(unicode);
    const int32_t middle = unicode.moveIndex32(0, static_cast<int32_t>(before.size()));
    int32_t begin = breaks.preceding(middle);
    while (begin > 0 && !isPhraseBoundary(breaks, unicode, plain, begin)) begin = breaks.preceding(begin);
    int32_t end = breaks.following(middle);
    while (end < unicode.length() && !isPhraseBoundary(breaks, unicode, plain, end)) end = breaks.following(end);
    std::string phrase;
    unicode.tempSubStringBetween(begin, end).toUTF8String(phrase);
    return widthOnOneLine(label, phrase) > lineLimitOf(label) + kSlack;
}

}  // namespace player
