#include "ui-lib/text/Typesetting.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace vantor2d {
namespace {

using engine::Wrap;
using enum VTLanguageType;

/// The languages that are set otherwise than with spaces between words and between a number and its unit.
const std::map<VTLanguageType, Typesetting>& ownTypesettings() {
    static const std::map<VTLanguageType, Typesetting> kOwn{
        // Chinese breaks between any two ideographs but inside a word, which the texts' word joiners hold whole.
        {SimpleChinese, {.keepsMarksOffLineEnds = true, .keepsWords = true, .writesSpaces = false}},
        {TraditionalChinese, {.keepsMarksOffLineEnds = true, .keepsWords = true, .writesSpaces = false}},
        {Japanese, {.keepsMarksOffLineEnds = true, .keepsPhrases = true, .writesSpaces = false}},
        // Korean puts spaces between its words and breaks its lines only there.
        {Korean, {.wrap = Wrap::KeepAll}},
        {Thai, {.hasWordsWithoutSpaces = true}},
        {Vietnamese, {.spacesSyllables = true}},
    };
    return kOwn;
}

}  // namespace

const Typesetting& typesettingOf(VTLanguageType language) {
    static const Typesetting kWithSpaces;
    const auto own = ownTypesettings().find(language);
    return own == ownTypesettings().end() ? kWithSpaces : own->second;
}

const Typesetting& currentTypesetting() {
    return typesettingOf(VTLanguageManager::currentGameLanguage());
}

std::string lineRulesLocaleOf(VTLanguageType language) {
    if (language == TraditionalChinese) return "zh-Hant";
    std::string code = VTLanguageManager::getLanguageCode(language);
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

}  // namespace vantor2d
