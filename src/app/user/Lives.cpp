/*
 * Keeps one time for all missing lives instead of one for each: spending a life moves `refillTime`
 * later by `kSecondsPerLife`, adding one moves it earlier, and `catchUp` works the count out from
 * the time left.
 */
#include "app/user/Lives.h"

#include <algorithm>
#include <cmath>

#include "app/GameConstants.h"
#include "core/values/Counts.h"

namespace plumvale {
namespace {

constexpr double kSecondsPerLife = kLifeRefillTime;

}  // namespace

void Lives::add(int lives, int max) {
    count = std::min(heldCount(count, lives), kMostHeld);
    refillTime = count >= max ? kNoTime : refillTime - kSecondsPerLife * lives;
}

bool Lives::cost(int lives, int max) {
    if (count < 1) return false;
    count -= lives;
    // A running refill is extended; one that is over or unset starts from now. A count still at
    // the maximum or above starts none.
    if (count < max) refillTime = std::max(refillTime, deviceNow()) + kSecondsPerLife * lives;
    return true;
}

void Lives::costSince(int elapsedSeconds, int max) {
    // Read before `cost` moves the time. A refill already running has counted the elapsed seconds
    // itself.
    const bool wasRefilling = refillTime >= deviceNow();
    if (cost(1, max) && count < max && !wasRefilling) refillTime -= elapsedSeconds;
}

void Lives::fill(int max) {
    count = std::max(count, max);
    refillTime = kNoTime;
}

void Lives::addUnlimited(int minutes, int max) {
    unlimited.addMinutes(minutes);
    if (unlimited.isRunning()) fill(max);
}

void Lives::catchUp(int max) {
    const double now = deviceNow();
    const int secondsLeft = wholeSeconds(refillTime - now);
    if (refillTime <= 0 || count >= max || secondsLeft <= 0) return fill(max);

    // More time left than the missing lives can need means that the clock was set back.
    const double longestWait = kSecondsPerLife * (max - count);
    if (secondsLeft > longestWait) refillTime = now + longestWait;
    // A life partly refilled is still missing: with a maximum of 5 and 2.5 lives' time left, 3 are
    // missing and the count becomes 2.
    const int missing = static_cast<int>(std::ceil(std::min<double>(secondsLeft, longestWait) / kSecondsPerLife));
    count = std::max(count, max - std::min(missing, max));
}

}  // namespace plumvale
