#include "host/player/ForcedBreaks.h"

#include <string>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/WordJoiner.h"
#include "host/player/PhraseBreaks.h"
#include "host/player/TextWidth.h"
#include "ui-lib/text/Typesetting.h"

namespace player {
namespace {

/// What a text may pass its line by, in points: rounding.
constexpr float kSlack = 0.5f;

bool isSpace(char32_t letter) {
    return letter == U' ' || letter == U'\n' || letter == U'\u3000';
}

bool isWiderThanItsLines(const engine::Label& label, std::u32string_view text) {
    const std::string plain = engine::withoutWordJoiners(engine::toUtf8(text));
    return widthOnOneLine(label, plain) > lineLimitOf(label) + kSlack;
}

/// Whether the word between spaces that the break before the code point `at` splits is wider than the label's lines.
bool wordOutgrowsItsLine(const engine::Label& label, std::size_t at) {
    const std::u32string text = engine::toUtf32(label.getString());
    std::size_t begin = at;
    while (begin > 0 && !isSpace(text[begin - 1])) --begin;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    return isWiderThanItsLines(label, std::u32string_view(text).substr(begin, end - begin));
}

/// Whether the line that ends before the code point `at` could not have taken the rest of the word that it splits.
bool restOfWordHadNoRoom(const engine::Label& label, std::size_t at, vantor2d::VTLanguageType language) {
    const std::u32string text = engine::toUtf32(label.getString());
    std::size_t lineStart = 0;
    for (const engine::Label::TextLine& line : label.lines()) {
        if (static_cast<std::size_t>(line.firstLetter) >= at) break;
        lineStart = static_cast<std::size_t>(line.firstLetter);
    }
    const std::size_t wordEnd = wordEndAfter(text, at, language);
    return isWiderThanItsLines(label, std::u32string_view(text).substr(lineStart, wordEnd - lineStart));
}

/// Whether the words that a held place at a space joins, as a Russian preposition of one letter and the word after it,
/// are together wider than the label's lines: the line could end nowhere else. Elsewhere, whether the rest of the word
/// had no room.
bool heldHadNoRoom(const engine::Label& label, std::size_t at, vantor2d::VTLanguageType language) {
    const std::u32string text = engine::toUtf32(label.getString());
    if (at == 0 || (text[at - 1] != U' ' && text[at - 1] != U'\u00A0')) return restOfWordHadNoRoom(label, at, language);
    std::size_t begin = at - 1;
    while (begin > 0 && !isSpace(text[begin - 1])) --begin;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    return isWiderThanItsLines(label, std::u32string_view(text).substr(begin, end - begin));
}

}  // namespace

bool isForcedBreak(const engine::Label& label, std::size_t at, LineBreak judgement, vantor2d::VTLanguageType language) {
    switch (judgement) {
        case LineBreak::InsidePhrase: return outgrowsItsLine(label, at);
        case LineBreak::InsideHeldWord:
            return vantor2d::typesettingOf(language).keepsPhrases ? phraseWordOutgrowsItsLine(label, at)
                                                                  : heldHadNoRoom(label, at, language);
        case LineBreak::InsideWord:
            return vantor2d::typesettingOf(language).wrap == engine::Wrap::KeepAll && wordOutgrowsItsLine(label, at);
        default: return false;
    }
}

}  // namespace player
