/*
 * Builds the season's two notices from two constant rows that share their title, picture and
 * background. The locked one carries the unlock level, and the open one is withheld when its
 * season has no configuration.
 */
#include "liveops-ui/season/TreasureSeasonAlerts.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/TreasureSeasonData.h"

namespace plumvale {
namespace {

constexpr const char* kTitle = "TreasureSeason.title";
constexpr const char* kPoster = "Alert/TreasureSeason/TreasureSeasonPoster.webp";
constexpr const char* kBackground = "Alert/TreasureSeason/TreasureSeasonAlertBg.webp";

constexpr PosterRow kLocked{
    kTitle, kPoster, "TreasureSeason.info_2", kTreasureSeasonUnlockLevel, "Common.Locked", false, true, kBackground};
constexpr PosterRow kOpen{kTitle, kPoster, "TreasureSeason.info_1", 0, "Common.Continue", true, true, kBackground};

}  // namespace

EventPosterAlert* TreasureSeasonLockedAlert::create() {
    return EventPosterAlert::create(kLocked);
}

EventPosterAlert* TreasureSeasonOpenAlert::create() {
    // Its Continue leads to the season's screen, which a season whose levels are missing does not have.
    const TreasureSeasonData* season = DataManager::currentUser()->getTreasureSeasonData();
    // Missing season data or an id of 0 or less still gets the poster. Only a positive id without
    // its configuration gives null, so callers must check.
    if (season && season->getSeasonID() > 0 && !season->getTreasureSeasonCfg()) return nullptr;
    return EventPosterAlert::create(kOpen);
}

}  // namespace plumvale
