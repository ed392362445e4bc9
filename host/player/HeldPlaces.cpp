/*
 * Turns a language into one of the writings that the word dictionaries know and asks them how
 * firmly each place in the text is held. One function gives the graded answer, and the other
 * reduces it to held or free.
 */
#include "host/player/HeldPlaces.h"

#include <optional>

#include "words/WholeWords.h"

namespace player {
namespace {

std::optional<words::Writing> writingOf(vantor2d::VTLanguageType language) {
    switch (language) {
        case vantor2d::VTLanguageType::Japanese: return words::Writing::Japanese;
        case vantor2d::VTLanguageType::SimpleChinese: return words::Writing::SimplifiedChinese;
        case vantor2d::VTLanguageType::TraditionalChinese: return words::Writing::TraditionalChinese;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<bool> heldPlaces(std::u32string_view text, vantor2d::VTLanguageType language) {
    std::vector<bool> held;
    for (const words::Hold how : holdsOf(text, language)) held.push_back(how != words::Hold::Free);
    return held;
}

std::vector<words::Hold> holdsOf(std::u32string_view text, vantor2d::VTLanguageType language) {
    const std::optional<words::Writing> writing = writingOf(language);
    // The result still has one entry for each code point, so callers may index it by a place in
    // the text whatever the language.
    if (!writing) return std::vector<words::Hold>(text.size(), words::Hold::Free);
    // The checkout's content, whose npm install brings the model of phrases.
    static const words::Dictionaries kDictionaries = words::Dictionaries::of(PLUMVALE_CONTENT_FOLDER);
    // The dictionaries are static: the first Chinese or Japanese text builds them, and later calls
    // share them.
    return words::wholeWordsOf(*writing, kDictionaries).holds(text);
}

}  // namespace player
