/*
 * Fills the analytics event of one level attempt. createLevelEvent builds it with the level's
 * identity, the pre-boosters, the coins they cost and the state of streak and race, and
 * recordBoosterUse adds the boosters used during play. Both look a booster type up in a table of
 * member pointers, so a new type needs a row there, and one without a row is skipped silently.
 */
#include "game/scene/LevelAnalytics.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "level/boosters/BoosterUseInfo.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/UnlimitedLevel.h"
#include "liveops/race/RaceChallenge.h"
#include "platform/analytics/TAEventLevel.h"

namespace plumvale {
namespace {

struct PreBoosterFields {
    BoosterType type;
    // May be null, as for StartMoves, which has only a video field to report.
    void (TAEventLevel::*setUse)(TALevelBoosterUse);
    TALevelBoosterVideo video;
};

constexpr PreBoosterFields kPreBoosters[] = {
    {BoosterType::StripesAndBomb, &TAEventLevel::setUseBooster1, TALevelBoosterVideo::Booster1},
    {BoosterType::Rainbow, &TAEventLevel::setUseBooster2, TALevelBoosterVideo::Booster2},
    {BoosterType::DoubleButterfly, &TAEventLevel::setUseBooster3, TALevelBoosterVideo::Booster3},
    {BoosterType::StartMoves, nullptr, TALevelBoosterVideo::ExtraMoves},
};

struct PropFields {
    BoosterType type;
    void (TAEventLevel::*use)();
    void (TAEventLevel::*setFree)(TALevelPropUseFree);
};

constexpr PropFields kProps[] = {
    {BoosterType::Hammer, &TAEventLevel::useProp1, &TAEventLevel::setUseProp1Free},
    {BoosterType::Sledgehammer, &TAEventLevel::useProp2, &TAEventLevel::setUseProp2Free},
    {BoosterType::Swap, &TAEventLevel::useProp3, &TAEventLevel::setUseProp3Free},
};

// The special modes are recognised by class and give their own ID. Other levels get 1 if they are
// main levels and 0 if not.
int sceneIDOf(const Level& level) {
    if (const auto* challenge = dynamic_cast<const ChallengeLevel*>(&level)) return challenge->getChallengeID();
    if (const auto* unlimited = dynamic_cast<const UnlimitedLevel*>(&level)) return unlimited->getUnlimitedID();
    if (const auto* dreamland = dynamic_cast<const DreamlandLevel*>(&level)) return dreamland->getDreamlandID();
    return level.getLevelType() == LevelType::Main ? 1 : 0;
}

void recordPreBooster(TAEventLevel& event, const PreBooster& booster) {
    const auto* fields = std::ranges::find(kPreBoosters, booster.getBoosterType(), &PreBoosterFields::type);
    if (fields == std::end(kPreBoosters)) return;

    using enum TALevelBoosterUse;
    // A guide outranks unlimited use, and Bought is whatever remains, video boosters included.
    const TALevelBoosterUse use = booster.isGuide() ? Tutorial : booster.isUnlimited() ? Unlimited : Bought;
    // Only a booster that came out as Bought is reported as a video one. A guided booster is
    // recorded as Tutorial even if isVideo is true, and StartMoves without a video leaves no
    // trace.
    if (use == Bought && booster.isVideo()) {
        event.setBoosterVideo(fields->video);
    } else if (fields->setUse) {
        (event.*fields->setUse)(use);
    }
}

void recordStreakAndRace(TAEventLevel& event, const Level& level) {
    UserData& user = *DataManager::currentUser();
    if (const WinStreakData& streak = *user.getWinStreakData(); streak.isActive()) event.setWinStreak(streak.getWins());
    RaceChallenge& race = *user.getRaceChallenge();
    // The same test decides in chargeLoss whether a loss counts for the race.
    if (!race.isInRaceRound() || !race.isRaceLevelEnabled(&level)) return;
    event.setRaceType(race.getRaceType());
    event.setRaceRound(race.getRaceRound()->getRoundID());
}

}  // namespace

// boosters may be null, and the event then carries no pre-boosters and no coins from them. Only a
// main level can be reported as already passed.
TAEventLevel* createLevelEvent(Level& level, const BoosterUseInfo* boosters) {
    const LevelType type = level.getLevelType();
    TAEventLevel* event = TAEventLevel::create(TALevelType{toInt(type)}, sceneIDOf(level), level.getLevelID());
    event->setIsAlreadyPassed(type == LevelType::Main && level.isPassed());
    if (boosters) {
        for (const PreBooster* booster : boosters->getPreBoosters()) recordPreBooster(*event, *booster);
        event->addUsedCoins(boosters->getCostCoins());
    }
    if (type == LevelType::Main || type == LevelType::Unlimited) recordStreakAndRace(*event, level);
    return event;
}

// A guided use sets the free field and is not counted as a use: a guided Hammer calls
// setUseProp1Free but not useProp1.
void recordBoosterUse(TAEventLevel& event, BoosterType type, bool isGuide) {
    const auto* fields = std::ranges::find(kProps, type, &PropFields::type);
    if (fields == std::end(kProps)) return;
    if (isGuide) {
        (event.*fields->setFree)(TALevelPropUseFree::Tutorial);
    } else {
        (event.*fields->use)();
    }
}

}  // namespace plumvale
