// A player who has played into the week's features and comes back after they have ended: the pop-ups that a hub opens
// one after the other as it comes back, each read before it is left.

#include <gtest/gtest.h>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/system/Clock.h"
#include "fit/Tour.h"
#include "host/driver/Monkey.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/missions/Mission.h"
#include "liveops/missions/MissionData.h"
#include "liveops/missions/MissionGroup.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {
namespace {

/// Past the end of every feature of the week, and of the crown rush of a new player's first week.
constexpr double kAwaySeconds = 8 * kSecondsPerDay;
/// The chain opens its next pop-up within this once the last has gone.
constexpr double kNextPopUpSeconds = 10;
constexpr double kSettleSeconds = 1.5;
constexpr double kWayHomeSeconds = 30;
/// More than a hub opens as it comes back.
constexpr int kMostPopUps = 20;
/// Wins that move the player's boat or balloon on in the race.
constexpr int kRaceWins = 3;
/// The longest that the week's features rest before they open again.
constexpr int kMostWeeksOfRest = 3;

UserData& user() {
    return *DataManager::currentUser();
}

/// The missions, which both hubs show, and which rest between their weeks.
bool missionsRun() {
    return user().getMissionData()->isActive();
}

/// Today's missions done and left unclaimed.
void doTodaysMissions() {
    MissionData& missions = *user().getMissionData();
    const MissionGroup* today = missions.getMissionGroup(1);
    if (!missions.isActive() || !today) return;
    for (const Mission* mission : today->getMissions()) missions.collect(mission->getMissionID(), mission->getTarget());
}

/// The star challenge bought and every star of its ladder reached, its stages left unclaimed.
void climbTheStarChallenge() {
    StarChallengeData& challenge = *user().getStarChallengeData();
    if (!challenge.isActive()) return;
    challenge.didPurchased();
    challenge.collectStars(challenge.getNeededStars());
    challenge.didAddStars();
}

/// In the race's round, with some wins.
void joinTheRace() {
    RaceChallenge& race = *user().getRaceChallenge();
    if (!race.isActive() || race.isExpired()) return;
    if (!race.isInRaceRound()) race.joinNextRace();
    for (int win = 0; win < kRaceWins; ++win) race.levelCompleted(true);
}

/// What the pop-up is, in the words of the player's language: a settling dialog by the first line of its subtitle.
std::string nameOf(const AlertBoard& popUp) {
    std::string name = player::className(popUp);
    const auto* claim = dynamic_cast<const ClaimRewardsLayer*>(&popUp);
    if (claim && !claim->getSubtitle().empty())
        name += " \"" + claim->getSubtitle().substr(0, claim->getSubtitle().find('\n')) + "\"";
    return name;
}

}  // namespace

void Tour::awayUntilTheMissionsRun(const std::string& hub) {
    for (int weeks = 0; weeks <= kMostWeeksOfRest; ++weeks) {
        if (weeks > 0) Clock::advance(kSecondsPerWeek);
        // Left and opened again, the hub opens what has begun, which the player leaves unread.
        enter("TestGameAlert");
        enter(hub);
        std::ignore = host::goHome(kWayHomeSeconds);
        if (missionsRun()) return;
    }
    ADD_FAILURE() << "the missions did not open again on " << hub;
}

std::vector<std::string> Tour::visitComingBack(const std::string& hub) {
    awayUntilTheMissionsRun(hub);
    doTodaysMissions();
    climbTheStarChallenge();
    joinTheRace();
    // The player leaves the game, and opens it again on that hub after the features' ends.
    enter("TestGameAlert");
    Clock::advance(kAwaySeconds);
    enter(hub);
    std::vector<std::string> opened;
    for (int popUps = 0; popUps < kMostPopUps; ++popUps) {
        if (!player::waitUntil([] { return player::find<AlertBoard>(); }, kNextPopUpSeconds)) break;
        const Retained<AlertBoard> front = player::find<AlertBoard>();
        std::ignore = player::waitUntil([&front] { return front->isEnabled(); }, kNextPopUpSeconds);
        player::wait(kSettleSeconds);
        ++dialogs_;
        opened.push_back(nameOf(*front));
        look(hub + ", coming back > " + opened.back());
        front->dismiss(false);
    }
    player::wait(kSettleSeconds);
    look(hub + ", coming back");
    return opened;
}

}  // namespace plumvale
