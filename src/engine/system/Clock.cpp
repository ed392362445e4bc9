#include "engine/system/Clock.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;
/// The virtual device has been on for a while, so that a time stamp of zero lies in the past, as on a real one.
constexpr double kVirtualUpTimeAtStart = 3600;

std::atomic<bool> virtualClock = false;
std::atomic<double> virtualElapsed = 0;
/// What is added to the system's wall time, or to the virtual time elapsed.
std::atomic<double> wallOffset = 0;

std::int64_t nanosecondsOf(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * static_cast<std::int64_t>(kNanosecondsPerSecond) + now.tv_nsec;
}

double secondsOf(clockid_t clock) {
    return static_cast<double>(nanosecondsOf(clock)) / kNanosecondsPerSecond;
}

/// Whole microseconds, so that sixty steps make exactly one second although a sixtieth has no exact float.
double virtualSeconds() {
    constexpr double kMicrosecondsPerSecond = 1e6;
    return std::round(virtualElapsed * kMicrosecondsPerSecond) / kMicrosecondsPerSecond;
}

std::tm toFields(std::int64_t seconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t time = seconds;
    const std::time_t epoch = 0;
    std::tm fields{};
    if (!convert(&time, &fields)) convert(&epoch, &fields);
    return fields;
}

std::optional<std::int64_t> fromFields(std::tm fields, std::time_t (*convert)(std::tm*)) {
    // -1 is both the failure and the last second of 1969; only a success fills in the weekday.
    fields.tm_wday = -1;
    const std::time_t time = convert(&fields);
    if (time == -1 && fields.tm_wday == -1) return std::nullopt;
    return time;
}

}  // namespace

double Clock::steady() {
    return static_cast<double>(steadyNanoseconds()) / kNanosecondsPerSecond;
}

std::int64_t Clock::steadyNanoseconds() {
    return isVirtual() ? std::llround(upTime() * kNanosecondsPerSecond) : nanosecondsOf(CLOCK_MONOTONIC);
}

double Clock::wall() {
    return wallOffset + (isVirtual() ? virtualSeconds() : secondsOf(CLOCK_REALTIME));
}

double Clock::upTime() {
    return isVirtual() ? kVirtualUpTimeAtStart + virtualSeconds() : secondsOf(CLOCK_BOOTTIME);
}

std::tm Clock::toLocal(std::int64_t secondsSince1970) {
    return toFields(secondsSince1970, localtime_r);
}

std::tm Clock::toUtc(std::int64_t secondsSince1970) {
    return toFields(secondsSince1970, gmtime_r);
}

std::optional<std::int64_t> Clock::fromLocal(std::tm fields) {
    return fromFields(fields, mktime);
}

std::optional<std::int64_t> Clock::fromUtc(std::tm fields) {
    return fromFields(fields, timegm);
}

void Clock::setTimeZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

void Clock::useVirtual(double wallSecondsSince1970) {
    virtualClock = true;
    wallOffset = wallSecondsSince1970 - virtualSeconds();
    setTimeZone("UTC0");
}

bool Clock::isVirtual() {
    return virtualClock;
}

void Clock::advance(double seconds) {
    if (isVirtual()) virtualElapsed += seconds;
}

void Clock::shiftWall(double seconds) {
    wallOffset += seconds;
}

}  // namespace engine
