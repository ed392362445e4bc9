#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/LanguagesAndWindows.h"

namespace plumvale {

/// Every language that the game speaks, as the driver's `--language` names it, for a test to take each in turn.
inline constexpr const char* kDeviceLanguageCodes[] = {"de", "en", "es", "fr", "hi", "id", "it",      "ja",
                                                       "ko", "pt", "ru", "th", "tr", "vi", "zh-Hans", "zh-Hant"};
inline const auto kDeviceLanguages = testing::ValuesIn(kDeviceLanguageCodes);

/// Those of `kFirstLanguageOfEachScript`.
inline constexpr const char* kFirstDeviceLanguageOfEachScript[] = {"de", "zh-Hans", "ru", "ja", "ko", "th", "hi"};
/// The languages at which a test of the layout looks in this build, as `layoutLanguages` chooses them.
inline auto layoutDeviceLanguages() {
    return testing::ValuesIn(kUnderAddressChecks ? std::span<const char* const>(kFirstDeviceLanguageOfEachScript)
                                                 : std::span<const char* const>(kDeviceLanguageCodes));
}

/// A case's name for its language: "zhHant".
inline std::string languageCaseName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
}

}  // namespace plumvale
