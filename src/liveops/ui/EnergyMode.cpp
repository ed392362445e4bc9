/*
 * Describes the challenge levels to the shared energy dialog: its pictures, texts, refill price,
 * video placement and the event that makes it redraw. The meter is a function, not a pointer, so
 * each use asks the current user again and nothing is held from an earlier one.
 */
#include "liveops/ui/EnergyMode.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/events/EventNames.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {

const EnergyMode kChallengeEnergyMode{
    .buttonSheet = "ChallengeLevels/ChallengeLevelsLayer",
    .buttonFrames = "ChallengeLevelsLayer/",
    .alertSheet = "ChallengeLevels/ChallengeEnergyAlert",
    .alertFrames = "ChallengeEnergyAlert/",
    .titleKey = "ChallengeEnergy.title",
    .infoKey = "ChallengeEnergy.info",
    .price = kChallengeEnergyRefillCoins,
    .coinReason = TACoinConsume::ChallengeEnergy,
    .placement = VideoAdType::EventEnergy,
    .changedEvent = kCustomEvent_ChallengeEnergy,
    .meter = []() -> EnergyMeter* { return DataManager::currentUser()->getChallengeLevelsData(); },
};

}  // namespace plumvale
