#include "liveops/common/TimeWindow.h"

#include <algorithm>

#include "core/time/VTDateOnline.h"
#include "liveops/common/EventWeek.h"

namespace plumvale {

void TimeWindow::open(double from, double to) {
    begin = from;
    end = to;
}

bool TimeWindow::followClock() {
    const double now = deviceNow();
    if (!isSet() || now >= begin) return false;

    const int left = wholeSeconds(end - now);
    const int wholeWeeks = left - left % kSecondsPerWeek;
    switch (policy_) {
        case ClockBack::Restart: open(); break;
        case ClockBack::Slide: open(now, now + wholeSeconds(end - begin)); break;
        case ClockBack::RewindWeeks:
            if (left > kSecondsPerWeek) {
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

int TimeWindow::remainSeconds(double now) const {
    return isSet() ? std::max(wholeSeconds(end - now), 0) : 0;
}

void TimeWindow::code(Fields& fields, Fields::Key beginKey, Fields::Key endKey) {
    fields.positive(beginKey, begin);
    fields.positive(endKey, end);
}

void RecurringWindow::open() {
    TimeWindow::open();
    nextOpen = end + pause_;
}

bool RecurringWindow::followClock() {
    if (!TimeWindow::followClock()) return false;
    nextOpen = end + pause_;
    return true;
}

std::optional<double> serverNow() {
    if (!VTDateOnline::isUpdated()) return std::nullopt;
    return VTDateOnline::serverDate()->getSecondsSince1970();
}

}  // namespace plumvale
