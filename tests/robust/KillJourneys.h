#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "robust/Journey.h"
#include "robust/KilledJourney.h"

namespace plumvale {

/// How a claim is paid: in the step of the game that the touch makes, with the first save of its file (a won level's,
/// or what a later step of the game than the touch changes), or by the store once its order is in place, and until a
/// screen credits it, as a purchase that waits.
enum class PaidBy { TheTouch, ItsSave, TheStore };

/// One thing that a journey claims or buys, in the order in which it does.
struct Claim {
    std::string what;
    /// The journey's script up to the touch that claims or buys it, or up to the step that saves it.
    std::string upTo;
    PaidBy paidBy;
    Counts gives;
    /// The file that `ItsSave` puts in place, within the data folder, and nothing before it since `upTo`: for a win, a
    /// main level's block, or the merge game's file with the energy that another level pays.
    const char* file = "/Data/leveldata_";
};

/// A journey and everything that it claims and buys.
struct KillJourney {
    std::string name;
    JourneyPlan (*plan)();
    std::vector<Claim> claims;
    /// Stopped at every step of the game, where the short form takes every other round and those of the claims: a
    /// tutorial's steps, which save what they do and claim nothing.
    bool atEveryStep = false;
    Shares shares;
};

inline void PrintTo(const KillJourney& journey, std::ostream* out) {
    *out << journey.name;
}

const std::vector<KillJourney>& killJourneys();

/// The journey that buys energy for coins on the merge board, in parts, for tests that play it in other ways: its
/// player, with 5000 coins, the way to the energy store, the purchase of its first pack, 100 energy for 2000 coins,
/// and the way back to the board and the hand-in of the first order.
struct EnergyPurchase {
    JourneyPlan (*plan)();
    std::string toTheStore;
    std::string purchase;
    std::string thenTheOrder;
};
const EnergyPurchase& energyPurchase();

}  // namespace plumvale
