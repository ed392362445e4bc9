#pragma once

#include <optional>

#include "app/DeviceTime.h"
#include "liveops/common/Fields.h"
#include "liveops/common/NextOpening.h"

namespace plumvale {

/// What becomes of a window when the player sets the clock to before its beginning.
enum class ClockBack {
    Restart,      ///< It begins now and runs for its configured length.
    Slide,        ///< It begins now and keeps the length that it has.
    RewindWeeks,  ///< It moves back by whole weeks, so that it ends on its weekday; set back by a week or less, it
                  ///< begins now and keeps its end.
    TrimWeeks,    ///< It begins now and loses whole weeks from its end.
    Stay,         ///< It does not move. Its owner closes it, or reads a clock that cannot be set.
};

/// The span in which an event or an offer runs.
class TimeWindow {
public:
    /// Far beyond the longest that the configuration gives, the season's 20 days; a saved window longer than this is
    /// none that the game opened.
    static constexpr int kLongestWindow = 366 * kSecondsPerDay;

    explicit TimeWindow(ClockBack policy, int length = 0) : policy_(policy), length_(length) {}
    bool operator==(const TimeWindow&) const = default;

    /// For the configured length, unless an end is given.
    void open() { openAt(deviceNow()); }
    void openAt(double time) { open(time, time + length_); }
    void open(double from, double to);
    void clear() { open(kNoTime, kNoTime); }

    /// Applies the policy if the device clock is before the beginning, and says whether it was.
    bool followClock();

    bool isSet() const { return begin > 0 && end > 0; }
    bool hasEnded(double now = deviceNow()) const { return now > end; }
    /// Whole seconds; 0 after the end and without a window.
    int remainSeconds(double now = deviceNow()) const;
    /// Whether more than `seconds` have passed since the end, on one clock. True if there never was a window. One that
    /// lies further ahead than its own length a clock set back left there, or one that ran ahead and came back: where
    /// the window knows where the server's clock stood at its beginning, it rests on that clock, which neither moves.
    /// Otherwise one that a clock which ran ahead left has rested, or the next would wait for the clock to come round
    /// to where it ran: the server's clock tells it from one that a clock set back left, and without the server's time
    /// a window ahead waits as for a clock set back, unless it lies further ahead than any reaches.
    bool hasRestedFor(int seconds, double now = deviceNow()) const;
    /// Whether it begins after `now`, its end further ahead than its own length: a clock that ran ahead opened it
    /// there, or one set back has left it there.
    bool hasRunAhead(double now = deviceNow()) const { return isSet() && plumvale::hasRunAhead(end, now, end - begin); }
    /// Whether a clock that ran ahead and came back left it: it begins further ahead of the server's clock, which a
    /// clock set back leaves where it stood, than its own length or a day, whichever is longer, and as far ahead of
    /// the device's, which has come back to the server's (`hasComeBackToTheServer`). A device fast or slow by hours
    /// opened its window nearer than that, and one still years ahead opened it where its own clock stands. False until
    /// the server's time is known.
    bool hasRunAheadOfServer() const;

    /// Given `serverBeginKey`, it keeps where the server's clock stood at its beginning too.
    void code(Fields& fields, Fields::Key beginKey, Fields::Key endKey, Fields::Key serverBeginKey = {});
    /// The same for a window that its owner opens on the server's clock, which gives no time before any server answers.
    void codeOnServerClock(Fields& fields, Fields::Key beginKey, Fields::Key endKey);
    /// The same for a record that writes both ends always, none as `kNoTime`.
    void codeAlways(Fields& fields, Fields::Key beginKey, Fields::Key endKey);

    double begin = kNoTime;
    double end = kNoTime;
    /// The beginning on the server's clock, where its time was known as the window opened: a device whose clock is
    /// slow or fast of the server's wrote `begin` and `end` on its own.
    double serverBegin = kNoTime;

protected:
    /// The length that `open()` gives a window.
    int length() const { return length_; }

private:
    /// Both ends, where a record read holds the window that it saved, or none: not one that its owner opened before
    /// reading.
    void codeEnds(Fields& fields, Fields::Key beginKey, Fields::Key endKey);
    void refusePartOfAWindow(const VTCoder& coder, Fields::Key beginKey, Fields::Key endKey);

    ClockBack policy_;
    int length_;
};

/// The window of an event that returns after a pause. If the clock is set back, the pause slides with it.
class RecurringWindow : private TimeWindow {
public:
    RecurringWindow(int length, int pause) : TimeWindow(ClockBack::Slide, length), pause_(pause) {}
    bool operator==(const RecurringWindow&) const = default;

    void open();
    bool followClock();
    /// Whether the next may open (`NextOpening::isDue`).
    bool isPauseOver() const { return nextOpen.isDue(length() + pause_); }

    using TimeWindow::begin;
    using TimeWindow::clear;
    using TimeWindow::code;
    using TimeWindow::codeAlways;
    using TimeWindow::end;
    using TimeWindow::isSet;
    using TimeWindow::remainSeconds;

    /// The window's end and its pause.
    NextOpening nextOpen;

private:
    int pause_;
};

/// The server's time, which the player cannot set. Nothing until it has been fetched.
std::optional<double> serverNow();

/// Whether a device's clock that stands before a `time` which it wrote further ahead than that comes round is one that
/// ran ahead and came back, rather than one set back: it stands within a day of the server's clock, or the time lies
/// further ahead than any set back reaches. One still days from the server's is set back, on a device days fast of the
/// server too.
bool hasComeBackToTheServer(double time, double now, double server);

}  // namespace plumvale
