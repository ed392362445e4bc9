#pragma once

#include <string_view>
#include <vector>

#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

class EnergyMeter;

/// What tells the energy of one event mode from another's: its art, its price and where the sale is reported. The
/// button and the dialog over `EnergyMeter` are the same for every mode.
struct EnergyMode {
    /// The sheets of the button, on the mode's screen, and of the dialog, and their frames' folders.
    const char* buttonSheet;
    const char* buttonFrames;
    const char* alertSheet;
    const char* alertFrames;
    /// The start of the button's frames of a full and an empty point, which end in 1 and 2.
    const char* pointFrames;
    const char* titleKey;
    const char* infoKey;
    int price;
    TACoinConsume coinReason;
    VideoAdType placement;
    std::string_view changedEvent;
    /// Null while the player has no such record.
    EnergyMeter* (*meter)();
};

extern const EnergyMode kChallengeEnergyMode;
extern const EnergyMode kDreamlandEnergyMode;

}  // namespace plumvale
