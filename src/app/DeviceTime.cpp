/*
 * Turns the device clock into local calendar days and whole seconds, and judges saved times
 * against a clock that may have been moved. The day functions share localFields, which breaks a
 * time down in the device's time zone. The window methods rest on remainSeconds, which also slides
 * or clears the window that it measures, so even isRunning can change start and end.
 */
#include "app/DeviceTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/time/VTDateOnline.h"
#include "engine/system/Clock.h"

namespace plumvale {
namespace {

std::tm localFields(double time) {
    // Casting a double beyond the range of int64 is undefined; 1e18 still fits, as the limit is
    // about 9.2e18.
    constexpr double kFarBeyondAnyCalendar = 1e18;
    return engine::Clock::toLocal(
        static_cast<std::int64_t>(std::clamp(time, -kFarBeyondAnyCalendar, kFarBeyondAnyCalendar)));
}

}  // namespace

double deviceNow() {
    return engine::Clock::wall();
}

bool isSameDay(double first, double second) {
    const std::tm a = localFields(first);
    const std::tm b = localFields(second);
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

bool isToday(double time) {
    return time > 0 && isSameDay(time, deviceNow());
}

int secondsIntoDay(double time) {
    const std::tm fields = localFields(time);
    return fields.tm_hour * kSecondsPerHour + fields.tm_min * kSecondsPerMinute + fields.tm_sec;
}

int wholeSeconds(double seconds) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

bool isBeforeAnyPhone(double time, double now) {
    return time < VTDateOnline::kEarliestTime && now >= VTDateOnline::kEarliestTime;
}

bool hasRunAhead(double next, double now, double period) {
    return next - now > period;
}

bool hasComeRound(double next, double now, double period) {
    return now > next || hasRunAhead(next, now, period);
}

int UnlimitedWindow::remainSeconds() {
    if (start < 0 || end < 0) return 0;
    const double now = deviceNow();
    if (now < start) {
        // A window from 1000 to 1600 with the clock back at 400 becomes 400 to 1000, and 600 is
        // returned.
        const int length = wholeSeconds(end - start);
        *this = {now, now + length};
        return std::max(length, 0);
    }
    const int remain = wholeSeconds(end - now);
    if (remain > 0) return remain;
    *this = {};
    return 0;
}

void UnlimitedWindow::addMinutes(int minutes) {
    if (!isRunning()) start = end = deviceNow();
    end += static_cast<double>(minutes) * kSecondsPerMinute;
    // remainSeconds returns early on a negative end without clearing it, so the reset is made
    // here.
    if (!isRunning()) *this = {};
}

}  // namespace plumvale
