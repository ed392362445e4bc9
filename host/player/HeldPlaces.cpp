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
    const std::optional<words::Writing> writing = writingOf(language);
    if (!writing) return std::vector<bool>(text.size());
    // The checkout's content, whose npm install brings the model of phrases.
    static const words::Dictionaries kDictionaries = words::Dictionaries::of(PLUMVALE_CONTENT_FOLDER);
    return words::wholeWordsOf(*writing, kDictionaries).heldPlaces(text);
}

}  // namespace player
