#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "robust/Journey.h"

namespace plumvale {

/// What `state` counts that a claim or a purchase changes.
struct Counts {
    int coins = 0;
    int level = 0;
    int chest = 0;
    int maxLives = 0;
    int energy = 0;
    int cash = 0;
    int boosters = 0;
    int items = 0;
    int townLevel = 0;
    int townXP = 0;
    int albumClaimed = 0;
    int starChallengeBought = 0;
    int shelf = 0;
    int charges = 0;
    int bats = 0;
    int pinata = 0;
    int slots = 0;
    int bubbles = 0;

    Counts operator+(const Counts& other) const {
        return {coins + other.coins,
                level + other.level,
                chest + other.chest,
                maxLives + other.maxLives,
                energy + other.energy,
                cash + other.cash,
                boosters + other.boosters,
                items + other.items,
                townLevel + other.townLevel,
                townXP + other.townXP,
                albumClaimed + other.albumClaimed,
                starChallengeBought + other.starChallengeBought,
                shelf + other.shelf,
                charges + other.charges,
                bats + other.bats,
                pinata + other.pinata,
                slots + other.slots,
                bubbles + other.bubbles};
    }
    bool operator==(const Counts&) const = default;
};

Counts countsOf(const Progress& progress);
std::string describe(const Counts& counts);

/// How a claim is paid: in the step of the game that the touch makes, with the first save of the win's file, or by the
/// store once its order is in place, and until a screen credits it, as a purchase that waits.
enum class PaidBy { TheTouch, TheWin, TheStore };

/// One thing that a journey claims or buys, in the order in which it does.
struct Claim {
    std::string what;
    /// The journey's script up to the touch that claims or buys it, or up to the level that wins it.
    std::string upTo;
    PaidBy paidBy;
    Counts gives;
    /// The file that a win puts in place, within the data folder: a main level's block, the user file for the others.
    const char* winsFile = "/Data/leveldata_";
};

/// A journey and everything that it claims and buys.
struct KillJourney {
    std::string name;
    JourneyPlan (*plan)();
    std::vector<Claim> claims;
};

inline void PrintTo(const KillJourney& journey, std::ostream* out) {
    *out << journey.name;
}

const std::vector<KillJourney>& killJourneys();

}  // namespace plumvale
