#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

/// Every time that the game reads, in seconds unless named otherwise. Safe from any thread.
class Clock {
public:
    /// Never goes backwards and ignores changes to the wall clock. Only differences mean anything.
    static double steady();
    static std::int64_t steadyNanoseconds();
    /// Since 1970, as the device's owner has set it: it can jump either way.
    static double wall();
    /// Since the device started, sleep included.
    static double upTime();

    /// Calendar fields in the device's time zone. A time beyond the calendar's range gives those of 1970.
    static std::tm toLocal(std::int64_t secondsSince1970);
    static std::tm toUtc(std::int64_t secondsSince1970);
    /// Fields out of range carry over, and `tm_isdst` counts, as for `mktime`. Nothing when there is no such time.
    static std::optional<std::int64_t> fromLocal(std::tm fields);
    static std::optional<std::int64_t> fromUtc(std::tm fields);
    /// Takes what the TZ variable takes: "Asia/Tokyo" or "CET-1CEST,M3.5.0,M10.5.0/3".
    static void setTimeZone(const std::string& zone);

    /// From now on time passes only through `advance`, and the time zone is UTC until set.
    static void useVirtual(double wallSecondsSince1970);
    static bool isVirtual();
    /// Lets virtual time pass; the real clock ignores it. The stage calls this every step.
    static void advance(double seconds);
    /// Moves the wall time alone, either way, as a player does who changes the device's date.
    static void shiftWall(double seconds);
};

}  // namespace engine
