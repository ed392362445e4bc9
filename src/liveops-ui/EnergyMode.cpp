/*
 * Defines the two energy modes as constant tables that the shared button and dialog read. Each
 * pairs its art, texts, price and reporting ids with a function that finds the meter, so another
 * mode needs a table rather than new interface code.
 */
#include "liveops-ui/EnergyMode.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/events/EventNames.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandData.h"

namespace plumvale {

// The fields must stay in the order in which the struct declares them. `meter` asks for the
// current user's record at each call instead of keeping a pointer, and its explicit return type is
// what lets the lambda convert to the struct's function pointer.
const EnergyMode kChallengeEnergyMode{
    .buttonSheet = "ChallengeLevels/ChallengeLevelsLayer",
    .buttonFrames = "ChallengeLevelsLayer/",
    .alertSheet = "ChallengeLevels/ChallengeEnergyAlert",
    .alertFrames = "ChallengeEnergyAlert/",
    .pointFrames = "energy_",
    .titleKey = "ChallengeEnergy.title",
    .infoKey = "ChallengeEnergy.info",
    .price = kChallengeEnergyRefillCoins,
    .coinReason = TACoinConsume::ChallengeEnergy,
    .placement = VideoAdType::EventEnergy,
    .changedEvent = kCustomEvent_ChallengeEnergy,
    .meter = []() -> EnergyMeter* { return DataManager::currentUser()->getChallengeLevelsData(); },
};

// Here the button's point frames start with `icon_energy_`, so a full point is `icon_energy_1` and
// an empty one `icon_energy_2`.
const EnergyMode kDreamlandEnergyMode{
    .buttonSheet = "DreamlandLayer/DreamlandLayer",
    .buttonFrames = "DreamlandLayer/",
    .alertSheet = "DreamlandLayer/DreamlandEnergyAlert",
    .alertFrames = "DreamlandEnergyAlert/",
    .pointFrames = "icon_energy_",
    .titleKey = "DreamlandEnergy.title",
    .infoKey = "DreamlandEnergy.info",
    .price = kDreamlandEnergyRefillCoins,
    .coinReason = TACoinConsume::DreamlandEnergy,
    .placement = VideoAdType::DreamlandEnergy,
    .changedEvent = kCustomEvent_DreamlandEnergy,
    .meter = []() -> EnergyMeter* { return DataManager::currentUser()->getDreamlandData(); },
};

}  // namespace plumvale
