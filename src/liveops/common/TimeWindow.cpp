#include "liveops/common/TimeWindow.h"

#include <algorithm>
#include <cmath>

#include "core/time/VTDateOnline.h"
#include "liveops/common/EventWeek.h"

namespace plumvale {

void TimeWindow::open(double from, double to) {
    begin = from;
    end = to;
    const std::optional<double> server = serverNow();
    serverBegin = server && from > 0 ? from + (*server - deviceNow()) : kNoTime;
}

bool TimeWindow::followClock() {
    const double now = deviceNow();
    if (!isSet() || now >= begin) return false;

    // In seconds that a double holds: a clock that ran into the next century left the window further ahead than an
    // int's seconds reach, and weeks cut from a count held there would leave it decades ahead.
    const double left = end - now;
    const double wholeWeeks = left - std::fmod(left, kSecondsPerWeek);
    switch (policy_) {
        case ClockBack::Restart: open(); break;
        case ClockBack::Slide: open(now, now + wholeSeconds(end - begin)); break;
        case ClockBack::RewindWeeks:
            // By how far the clock went back, not by how long the window has left: a week-long window set back an
            // hour across its week's beginning would otherwise be moved into the week before and end within the hour.
            if (begin - now > kSecondsPerWeek) {
                open(begin - wholeWeeks, end - wholeWeeks);
            } else {
                begin = now;
            }
            break;
        case ClockBack::TrimWeeks: open(now, end - wholeWeeks); break;
        case ClockBack::Stay: break;
    }
    return true;
}

bool TimeWindow::hasRunAheadOfServer() const {
    const std::optional<double> server = serverNow();
    if (!server || !isSet()) return false;
    const double now = deviceNow();
    const double lead = begin - std::max(*server, now);
    return lead > std::max<double>(end - begin, kSecondsPerDay) && hasComeBackToTheServer(begin, now, *server);
}

bool TimeWindow::hasRestedFor(int seconds, double now) const {
    if (end <= 0 || now - end > seconds) return true;
    if (!hasRunAhead(now)) return false;
    const std::optional<double> server = serverNow();
    // A server's clock that stands before the window's beginning has not run on from there.
    if (server && serverBegin > 0 && *server >= serverBegin) return *server - (serverBegin + (end - begin)) > seconds;
    if (!server) return isFarAhead(begin, now);
    return hasRunAheadOfServer();
}

int TimeWindow::remainSeconds(double now) const {
    return isSet() ? std::max(wholeSeconds(end - now), 0) : 0;
}

void TimeWindow::code(Fields& fields, Fields::Key beginKey, Fields::Key endKey, Fields::Key serverBeginKey) {
    codeEnds(fields, beginKey, endKey);
    if (!serverBeginKey.empty()) {
        fields.positive(serverBeginKey, serverBegin);
        fields.refuseBeforeAnyServer(serverBeginKey, serverBegin);
    }
    if (fields.isReading()) refusePartOfAWindow(*fields.coder(), beginKey, endKey);
}

void TimeWindow::codeOnServerClock(Fields& fields, Fields::Key beginKey, Fields::Key endKey) {
    codeEnds(fields, beginKey, endKey);
    fields.refuseBeforeAnyServer(beginKey, begin);
    fields.refuseBeforeAnyServer(endKey, end);
    if (fields.isReading()) refusePartOfAWindow(*fields.coder(), beginKey, endKey);
}

void TimeWindow::codeEnds(Fields& fields, Fields::Key beginKey, Fields::Key endKey) {
    if (fields.isReading()) clear();
    fields.positive(beginKey, begin);
    fields.positive(endKey, end);
}

void TimeWindow::codeAlways(Fields& fields, Fields::Key beginKey, Fields::Key endKey) {
    fields.always(beginKey, begin);
    fields.always(endKey, end);
    if (fields.isReading()) refusePartOfAWindow(*fields.coder(), beginKey, endKey);
}

// The game opens a window with both of its ends, the begin first, and clears both: one end alone, an end before the
// begin, or one further from it than any window runs, is no window of its own, and reads as none. A clock that was
// wrong when it opened moved both ends alike, and none that is set back or forward lengthens a window.
void TimeWindow::refusePartOfAWindow(const VTCoder& coder, Fields::Key beginKey, Fields::Key endKey) {
    const bool hasBegin = begin > 0;
    const bool hasEnd = end > 0;
    if (!hasBegin && !hasEnd) return;
    if (hasBegin && hasEnd && begin <= end && end - begin <= kLongestWindow) return;
    if (hasBegin != hasEnd) {
        coder.noteDamage(hasBegin ? endKey : beginKey, "is missing");
    } else if (begin > end) {
        coder.noteDamage(endKey, "is before its window's begin");
    } else {
        coder.noteDamage(endKey, "is further from its window's begin than any window runs");
    }
    clear();
}

void RecurringWindow::open() {
    TimeWindow::open();
    nextOpen.set(end + pause_);
}

bool RecurringWindow::followClock() {
    if (!TimeWindow::followClock()) return false;
    nextOpen.set(end + pause_);
    return true;
}

bool hasComeBackToTheServer(double time, double now, double server) {
    return std::abs(now - server) <= kSecondsPerDay || isFarAhead(time, now);
}

std::optional<double> serverNow() {
    if (!VTDateOnline::isUpdated()) return std::nullopt;
    return VTDateOnline::serverDate()->getSecondsSince1970();
}

}  // namespace plumvale
