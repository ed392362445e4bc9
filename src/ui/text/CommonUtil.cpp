/*
 * Formats numbers and durations as text, passes on the screen's safe edges, and helps with
 * substrings and decimal digits.
 */
#include "ui/text/CommonUtil.h"

#include "app/DeviceTime.h"
#include "engine/base/Log.h"
#include "ui-lib/resolution/VTResolutionManager.h"

namespace plumvale {

std::string CommonUtil::numberFormatting(int value, std::string_view separator) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the places still to come valid: 1234567 is split at 4, then at
    // 1. The bound keeps a separator from following the minus sign of -123.
    for (auto at = std::ssize(text) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, separator);
    return text;
}

std::string CommonUtil::secondsFormatting(int seconds, bool shortForm) {
    int days, hours, minutes, secs;
    timerNormalize(std::max(seconds, 0), days, hours, minutes, secs);
    // Days are folded into the hours, so 90000 seconds give 25:00:00.
    hours += days * (kSecondsPerDay / kSecondsPerHour);
    if (shortForm && hours == 0) return formatText("%.2d:%.2d", minutes, secs);
    return formatText("%.2d:%.2d:%.2d", hours, minutes, secs);
}

void CommonUtil::timerNormalize(int seconds, int& days, int& hours, int& minutes, int& secs) {
    days = seconds / kSecondsPerDay;
    hours = seconds % kSecondsPerDay / kSecondsPerHour;
    minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    secs = seconds % kSecondsPerMinute;
}

float CommonUtil::getSafeTopEdge() {
    return VTResolutionManager::getSafeTopEdge();
}

float CommonUtil::getSafeBottomEdge() {
    return VTResolutionManager::getSafeBottomEdge();
}

std::string CommonUtil::replaceSubstring(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Zeros at the front of the cut are lost: (100456, 2, 3) gives 4.
int trimRight(int value, int low, int count) {
    // Rounding guards against a power that comes out just under the whole number.
    const auto tenToThe = [](int power) { return std::llround(std::pow(10, power)); };
    return static_cast<int>(value / tenToThe(low) % tenToThe(count));
}

}  // namespace plumvale
