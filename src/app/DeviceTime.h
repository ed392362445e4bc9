#pragma once

// Saved times are seconds since 1970; days are those of the device's time zone.

namespace plumvale {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

/// A saved time that has not happened. Any time of 0 or less means the same.
constexpr double kNoTime = -1;
/// The last second of the year 9999, the latest that a device's calendar shows: a saved time beyond it no clock,
/// however far it ran, can have written.
constexpr double kLatestTime = 253402300799;

/// The device clock, which the player can set.
double deviceNow();
bool isSameDay(double first, double second);
/// False for `kNoTime`.
bool isToday(double time);
/// Whole seconds that the clock on the wall shows since midnight.
int secondsIntoDay(double time);
/// Cut towards zero, and held within the range of an int however far the clock was moved.
int wholeSeconds(double seconds);

/// Whether a time that comes round every `period` seconds lies further ahead of `now` than one period: a clock that ran
/// ahead set it there and has since come back.
bool hasRunAhead(double next, double now, double period);
/// Whether something that comes round every `period` seconds, next at `next`, has come: `now` is past it. One whose
/// next time has run ahead is due too, or the clock would keep it from the player until it came round to that time
/// again.
bool hasComeRound(double next, double now, double period);

/// Further ahead than any clock set back moves a saved date. The longest window that the game opens, a season's
/// twenty days, and a holiday sale's week are far shorter, so a date further ahead of now than this only a clock that
/// ran ahead and came back can have left.
constexpr int kFarBeyondAnySetBack = 366 * kSecondsPerDay;
/// Whether `time` lies further ahead of `now` than a clock set back reaches.
inline bool isFarAhead(double time, double now) {
    return time - now > kFarBeyondAnySetBack;
}
/// Whether `time` lies before any phone that runs the game, on a clock that stands after that at `now`: only a clock
/// that had lost its time, as one does whose phone ran flat, can have given it.
bool isBeforeAnyPhone(double time, double now);

/// A span in which lives or a booster cost nothing. It ends by itself, and if the clock is set back it slides to start
/// now with its length kept.
struct UnlimitedWindow {
    double start = kNoTime;
    double end = kNoTime;

    bool operator==(const UnlimitedWindow&) const = default;
    /// Whether this is none, or a span that the game opens: one that ends after it starts, within what any span lasts.
    bool isOneThatOpens() const {
        if (start == kNoTime && end == kNoTime) return true;
        return start > 0 && end >= start && end - start <= kFarBeyondAnySetBack;
    }
    int remainSeconds();
    bool isRunning() { return remainSeconds() > 0; }
    /// Extends a running window, or starts one now.
    void addMinutes(int minutes);
};

}  // namespace plumvale
