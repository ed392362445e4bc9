#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace plumvale {

/// The digit pictures draw it as a narrow gap.
inline constexpr std::string_view kThousandsSeparator = " ";

/// Numbers and times as counters and clocks show them, and the screen's safe edges.
class CommonUtil {
public:
    /// In groups of three digits: "12 500".
    static std::string numberFormatting(int value, std::string_view separator = kThousandsSeparator);
    /// "01:02:03"; in the short form, "02:03" below an hour.
    static std::string secondsFormatting(int seconds, bool shortForm);
    static void timerNormalize(int seconds, int& days, int& hours, int& minutes, int& secs);

    /// In points.
    static float getSafeTopEdge();
    static float getSafeBottomEdge();

    static std::string replaceSubstring(std::string text, std::string_view from, std::string_view to);

    /// The phone's pasteboard is reached only on iOS; on Android the developer types the text by hand.
    static void copyTextToPasteboard(std::string_view) {}
};

/// `count` decimal digits of the value, leaving out the `low` last: (123456, 2, 3) gives 234.
int trimRight(int value, int low, int count);

}  // namespace plumvale
