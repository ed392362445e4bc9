/*
 * Fills the mission and season records from the current user at the moment they are built, so that
 * user must exist by then.
 */
#include "platform/analytics/TAEvents.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/TreasureSeasonData.h"

namespace plumvale {

TAEventMission::TAEventMission() : userLevel_(DataManager::currentUser()->getCurrentLevelID()) {}

TAEventMission::TAEventMission(int day, MissionID missionID) : TAEventMission() {
    day_ = day;
    missionID_ = missionID;
}

// The delegated constructor sets userLevel_; day and mission stay empty, which marks a box claim.
TAEventMission::TAEventMission(int boxID) : TAEventMission() {
    boxID_ = boxID;
}

TAEventSeason::TAEventSeason() {
    const UserData* user = DataManager::currentUser();
    const TreasureSeasonData* season = user->getTreasureSeasonData();
    userLevel_ = user->getCurrentLevelID();
    seasonID_ = season->getSeasonID();
    seasonLevel_ = season->getLevelID();
    seasonOpenIndex_ = season->getSeasonOpenIndex();
}

}  // namespace plumvale
