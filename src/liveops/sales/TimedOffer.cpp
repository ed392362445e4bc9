/*
 * Keeps an offer's window and purchase flag, saving after each change. The clock is followed
 * before the end is tested, as that may alter the window.
 */
#include "liveops/sales/TimedOffer.h"

namespace plumvale {

bool TimedOffer::isActive() {
    if (didPurchased_ || !hasOffer() || !window_.isSet()) return false;
    if (window_.followClock()) didChange();
    return !window_.hasEnded();
}

void TimedOffer::open() {
    window_.open();
    didPurchased_ = false;
    didChange();
}

void TimedOffer::markPurchased() {
    didPurchased_ = true;
    didChange();
}

void TimedOffer::didChange() {
    dataChanged();
    save();
}

}  // namespace plumvale
