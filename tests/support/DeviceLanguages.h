#pragma once

#include <gtest/gtest.h>

#include <string>

namespace plumvale {

/// Every language that the game speaks, as the driver's `--language` names it, for a test to take each in turn.
inline const auto kDeviceLanguages = testing::Values("de", "en", "es", "fr", "hi", "id", "it", "ja", "ko", "pt", "ru",
                                                     "th", "tr", "vi", "zh-Hans", "zh-Hant");

/// A case's name for its language: "zhHant".
inline std::string languageCaseName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
}

}  // namespace plumvale
