/*
 * Works out what is left of a wait from the device clock, first moving a beginning that cannot be
 * right up to now.
 */
#include "merge/items/ItemTimer.h"

#include <algorithm>

namespace plumvale {

int ItemTimer::remainSeconds(int duration) {
    return isRunning() ? std::max(wholeSeconds(duration - elapsed()), 0) : 0;
}

float ItemTimer::remainPercentage(int duration) {
    if (!isRunning() || duration <= 0) return 0;
    // After 30 of 120 seconds, 75 is left; past the end it stays at 0.
    return static_cast<float>(100 - std::min(elapsed() * 100 / duration, 100.0));
}

double ItemTimer::elapsed() {
    const double now = deviceNow();
    if (begin > now || isBeforeAnyPhone(begin, now)) begin = now;
    return now - begin;
}

}  // namespace plumvale
