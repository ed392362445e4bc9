/*
 * Holds the two constant skins and picks between them by race type, either one given or that of
 * the current user's race. Both lookups return references to these constants, so callers may keep
 * them.
 */
#include "liveops-ui/race/RaceSkin.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/race/RaceChallenge.h"

namespace plumvale {
namespace {

// Three paying places go with three box spots, and a finished boat leaves along x.
constexpr RaceSkin kBoat{
    .textPrefix = "BoatRace.",
    .helpSubtitle = "BoatRaceHelp.Subtitle",
    .helpTip = "RaceChallenge/RaceHelpTip_1.webp",
    .quitIcon = "RaceChallenge/BoatRaceQuitIcon.webp",
    .infoIcon = "RaceChallenge/BoatRaceIcon.webp",
    .boardPicture = "RaceBoard/boat.png",
    .lastPayingRanking = 3,
    .backgroundPrefix = "RaceChallenge/BoatRaceBg_",
    .racerPrefix = "RaceChallenge/boat_",
    .boxSpots = {{{0, 1228}, {-415, 1118}, {415, 1090}}},
    .finishedFlight = {600, 0},
    .ribbon = UISpineFileID::BoatRaceRibbon,
    .ribbonClip = "RaceAlertRankRibbonEffect",
    .lanes = true,
};

// Only the first place pays, so one box spot is given; the array's other two stay at zero and must
// not be read as positions.
constexpr RaceSkin kBalloon{
    .textPrefix = "BalloonRace.",
    .helpSubtitle = "BalloonRaceHelp.Subtitle",
    .helpTip = "RaceChallenge/RaceHelpTip_2.webp",
    .quitIcon = "RaceChallenge/BalloonRaceQuitIcon.webp",
    .infoIcon = "RaceChallenge/BalloonRaceIcon.webp",
    .boardPicture = "RaceBoard/balloon.png",
    .lastPayingRanking = 1,
    .backgroundPrefix = "RaceChallenge/BalloonRaceBg_",
    .racerPrefix = "RaceChallenge/balloon_",
    .boxSpots = {{{0, 1090}}},
    .finishedFlight = {0, 600},
    .ribbon = UISpineFileID::BalloonRaceRibbon,
    .ribbonClip = "RaceAlertSpeedRibbonEffect",
    .lanes = false,
};

}  // namespace

const RaceSkin& raceSkinOf(RaceType type) {
    return type == RaceType::Boat ? kBoat : kBalloon;
}

const RaceSkin& currentRaceSkin() {
    // Without a race the type becomes None, which still gives a valid skin, so callers need no
    // null check.
    RaceChallenge* race = DataManager::currentUser()->getRaceChallenge();
    return raceSkinOf(race ? race->getRaceType() : RaceType::None);
}

}  // namespace plumvale
