/*
 * Measures intervals between steady-clock readings, with added seconds kept apart in offset_.
 */
#include "core/time/VTDateTimer.h"

#include "engine/system/Clock.h"

namespace vantor2d {

VTDateTimer::VTDateTimer() : nanoseconds_(Clock::steadyNanoseconds()) {}

VTDateTimer& VTDateTimer::operator+=(double seconds) {
    addSeconds(seconds);
    return *this;
}

double VTDateTimer::timeIntervalSinceDate(const VTDateTimer& other) const {
    // Integer division drops what is below a microsecond: 1999 ns counts as 1.
    const std::int64_t microseconds = (nanoseconds_ - other.nanoseconds_) / 1000;
    return static_cast<double>(microseconds) / 1e6 + offset_ - other.offset_;
}

}  // namespace vantor2d
