#pragma once

#include <string>
#include <string_view>

#include "core/text/Format.h"
#include "ui-lib/text/KoreanParticles.h"
#include "ui-lib/text/VTLocalizedString.h"

namespace plumvale {

inline constexpr const char* kBoosterTextFile = "Text/Booster/BoosterText.plist";
inline constexpr const char* kMergeTextFile = "Text/MergeText/MergeText.plist";
inline constexpr const char* kVTDateTextFile = "Text/VTDateText/VTDateText.plist";
inline constexpr const char* kGuideTextFile = "Text/Guide/GuideText.plist";
inline constexpr const char* kGuideHighlightTextFile = "Text/Guide/GuideHighlightText.plist";

/// A string table, read in the player's language: `gameText("Common.Level", 12)` is "Level 12".
/// Without arguments the text keeps its placeholders. With them, a Korean particle written in both its forms takes the
/// one that the word or number before it calls for. An absent key is missing content.
struct TextTable {
    const char* file;

    std::string operator()(std::string_view key) const { return localized(key, file); }
    std::string operator()(std::string_view key, const auto&... arguments) const {
        return vantor2d::withKoreanParticlesChosen(util::Format(localized(key, file), arguments...));
    }
};

inline constexpr TextTable gameText{kGameTextFile};
inline constexpr TextTable boosterText{kBoosterTextFile};
inline constexpr TextTable mergeText{kMergeTextFile};
inline constexpr TextTable dateText{kVTDateTextFile};
inline constexpr TextTable guideText{kGuideTextFile};

}  // namespace plumvale
