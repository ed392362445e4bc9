#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "robust/Journey.h"

namespace plumvale {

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
