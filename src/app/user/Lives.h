#pragma once

#include "app/DeviceTime.h"

namespace plumvale {

/// The player's lives and their refill clock. The maximum depends on the season pass, so every operation is told it.
struct Lives {
    static constexpr int kUsualMax = 5;
    static constexpr int kGoldenTicketMax = 8;
    /// The most that a save holds. The wheel's lives may take the count above the maximum, but no play takes it near
    /// this, the most that the heart shows in its full size.
    static constexpr int kMostHeld = 99;

    /// May exceed the maximum.
    int count = kUsualMax;
    /// When *all* missing lives are back; `kNoTime` when none is missing.
    double refillTime = kNoTime;
    UnlimitedWindow unlimited;

    bool operator==(const Lives&) const = default;
    void add(int lives, int max);
    bool cost(int lives, int max);
    /// Takes the life for a level that was begun some seconds ago, so that it is back that much sooner.
    void costSince(int elapsedSeconds, int max);
    void fill(int max);
    void addUnlimited(int minutes, int max);
    /// Hands out the lives that have come back by now. It never takes any.
    void catchUp(int max);
};

}  // namespace plumvale
