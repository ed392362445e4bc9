#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>

#include "engine/base/Geometry.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {

/// Every language that the game speaks, for a test that looks at each in a case of its own: CTest runs the cases side
/// by side, where one case that went through them all would run for many minutes on a loaded machine.
inline constexpr VTLanguageType kEveryLanguage[] = {
    VTLanguageType::English,  VTLanguageType::SimpleChinese, VTLanguageType::TraditionalChinese,
    VTLanguageType::French,   VTLanguageType::Italian,       VTLanguageType::German,
    VTLanguageType::Spanish,  VTLanguageType::Russian,       VTLanguageType::Korean,
    VTLanguageType::Japanese, VTLanguageType::Portuguese,    VTLanguageType::Turkish,
    VTLanguageType::Thai,     VTLanguageType::Vietnamese,    VTLanguageType::Indonesian,
    VTLanguageType::Hindi};

/// The phones' windows, in pixels: 9:16, 9:19.5 and 3:4.
inline constexpr Size kPhoneWindows[] = {{720, 1280}, {720, 1560}, {960, 1280}};

/// The first language of each script: Latin, Han, Cyrillic, kana, Hangul, Thai and Devanagari.
inline constexpr VTLanguageType kFirstLanguageOfEachScript[] = {
    VTLanguageType::German, VTLanguageType::SimpleChinese, VTLanguageType::Russian, VTLanguageType::Japanese,
    VTLanguageType::Korean, VTLanguageType::Thai,          VTLanguageType::Hindi};

#ifndef UNDER_ADDRESS_CHECKS
#define UNDER_ADDRESS_CHECKS 0
#endif
/// Under the address checks a test of the layout seeks faults of the code, which one window and one language of each
/// script reach: the release build looks at every window in every language.
inline constexpr bool kUnderAddressChecks = UNDER_ADDRESS_CHECKS;

/// The languages and the windows at which this build looks.
inline std::span<const VTLanguageType> layoutLanguages() {
    if (kUnderAddressChecks) return kFirstLanguageOfEachScript;
    return kEveryLanguage;
}
inline std::span<const Size> layoutWindows() {
    return {kPhoneWindows, kUnderAddressChecks ? 1 : std::size(kPhoneWindows)};
}
/// Each of those languages at each of those windows.
inline auto layoutLanguagesAndWindows() {
    return testing::Combine(testing::ValuesIn(layoutLanguages()), testing::ValuesIn(layoutWindows()));
}

using LanguageAndWindow = std::tuple<VTLanguageType, Size>;

/// Each language at each window.
inline auto everyLanguageAndWindow() {
    return testing::Combine(testing::ValuesIn(kEveryLanguage), testing::ValuesIn(kPhoneWindows));
}

/// A case's name for its language, by the game's code for it: "Zht".
std::string languageName(const testing::TestParamInfo<VTLanguageType>& info);
/// "Zht_720x1280".
std::string languageAndWindowName(const testing::TestParamInfo<LanguageAndWindow>& info);
/// "720x1280".
std::string windowName(const testing::TestParamInfo<Size>& info);

}  // namespace plumvale
