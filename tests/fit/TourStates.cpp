// The tour's dialogs in the states that the gallery's samples do not show: as a hub's button opens them, with their
// longest countdown, once bought, and once their feature has ended while they are open.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "editor/developer/TestGameAlert.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"
#include "fit/DialogState.h"
#include "fit/Tour.h"
#include "host/driver/Monkey.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "level/goals/LevelStar.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/missions/Mission.h"
#include "liveops/missions/MissionData.h"
#include "liveops/missions/MissionGroup.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "store/sales/HolidaySaleAlert.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

namespace {

using Tag = TestGameAlert::TestAlertTag;

constexpr double kSettleSeconds = 1.5;
/// A dialog that a hub's button opens comes in within this.
constexpr double kDialogSeconds = 10;
constexpr double kWayHomeSeconds = 30;
/// Dialogs that a hub opens one after the other as it comes in.
constexpr int kMostPopUps = 12;
/// A weekend sale or race opens on Friday at midnight and ends with Sunday: a second later, its countdown is at its
/// widest.
constexpr int kLongestWeekend = 3 * kSecondsPerDay - 1;
/// Left on a countdown in its last minute.
constexpr int kEndingSeconds = 59;
/// The map's buttons that open a dialog over it, at the level of the tour.
constexpr const char* kMapButtons[] = {"WeekendSaleItem",   "StarChallengeItem",     "SubmarineItem",
                                       "MissionItem",       "RaceChallengeMenuItem", "VaridAridMenuItem",
                                       "VideoSpinMenuItem", "StarChestMenuItem",     "PiggyBankMenuItem"};
/// The daily bonus's, which the map shows while a gift waits, at every level.
constexpr const char* kDailyBonusButton = "DailyBonusMenuItem";
/// The gallery's daily bonus, as its button opens it.
constexpr int kDailyBonusEntry = 45;
/// Where the hub's features change what they show, to a player who has just reached the level: the first sales and the
/// daily bonus's beginner tables; the piggy bank; the daily bonus's every table, and the submarine; the piggy bank's
/// low discount, and its high one.
constexpr int kChangingLevels[] = {Tour::kFirstChangingLevel, 21, 31, 101, 301};
/// Each has three entries of the gallery.
constexpr int kKindsOfSale = 3;

constexpr int entry(Tag tag) {
    return static_cast<int>(tag);
}

UserData& user() {
    return *DataManager::currentUser();
}

WeekendSaleData& weekendSale() {
    return *user().getPurchaseData()->getWeekendSaleData();
}

/// The clock runs on until what has that many seconds left has `left` more, as for a player who keeps the dialog open.
std::function<void()> onTo(std::function<int()> secondsLeft, int left) {
    return [secondsLeft = std::move(secondsLeft), left] { Clock::shiftWall(secondsLeft() - left); };
}

/// A second into the next day, where the daily features and the week that opens at midnight have all their time: the
/// server's clock, which the missions read, moves only as time passes.
void toDawn() {
    Clock::advance(kSecondsPerDay + 1 - secondsIntoDay(deviceNow()));
}

/// Met by a player who opens the map at the start of a day.
std::vector<DialogState> dawnStates() {
    return {{"submarine at dawn, its longest countdown", 0, "SubmarineItem"},
            {"missions at dawn, a day into its week", 0, "MissionItem"}};
}

/// Fails where the missions' countdown has left its week's first hour, in which it reads 6 days and 23 hours.
void expectTheWidestMissions() {
    constexpr int kWeek = MissionData::kEventDay * kSecondsPerDay;
    const int left = user().getMissionData()->getRemainSeconds();
    EXPECT_GT(left, kWeek - kSecondsPerHour) << "the missions' countdown is not in its week's first hour";
}

/// Met by a player who opens the map in the first hour of the missions' week: the missions as the map's button and the
/// gallery open them, and what the map's other buttons open then.
std::vector<DialogState> weeksFirstHourStates() {
    std::vector<DialogState> states = {
        {"missions in the week's first hour, from the map", 0, "MissionItem", nullptr, expectTheWidestMissions},
        {"missions in the week's first hour", entry(Tag::Missions), nullptr, nullptr, expectTheWidestMissions}};
    for (const char* button : kMapButtons) {
        if (std::string_view(button) != "MissionItem")
            states.push_back({formatText("%s in the week's first hour, from the map", button), 0, button});
    }
    return states;
}

/// The missions of today's group done, and claimed from the dialog.
void claimTodaysMissions() {
    MissionData& missions = *user().getMissionData();
    const MissionGroup* today = missions.getMissionGroup(1);
    if (!today) return;
    for (const Mission* mission : today->getMissions()) missions.collect(mission->getMissionID(), mission->getTarget());
    for (const Mission* mission : today->getClaimableMissions()) missions.cliamMission(1, mission->getMissionID());
}

/// Today's gift of the daily bonus taken, where it waits; the dialog then counts down to tomorrow's.
void claimTodaysBonus() {
    DailyBonusData& bonus = *user().getDailyBonusData();
    if (bonus.checkDailyBonusAvailable()) bonus.claimReward();
}

/// The crown rush's steps that the crowns reach claimed, but for the highest.
void claimCrownSteps() {
    VaridAridData& rush = *user().getVaridAridData();
    for (int step = 0; step < kVaridArid_Rewards && (step + 1) * kVaridArid_Levels <= rush.getCrownCount(); ++step)
        rush.claimedReward(step);
}

/// Every stage of the star challenge reached, and those before the last claimed.
void claimStarStages() {
    StarChallengeData& challenge = *user().getStarChallengeData();
    challenge.didPurchased();
    challenge.collectStars(challenge.getNeededStars());
    challenge.didAddStars();
    for (int stage = 1; stage < challenge.getMaxStage(); ++stage) challenge.claimReward(stage);
}

std::vector<DialogState> runningStates() {
    std::vector<DialogState> states;
    for (const char* button : kMapButtons) states.push_back({formatText("%s, from the map", button), 0, button});
    states.push_back({"star challenge, bought", entry(Tag::StarChallenge), nullptr,
                      [] { user().getStarChallengeData()->didPurchased(); }});
    for (const auto& [name, tag, type] : {std::tuple{"boat race", Tag::BoatRace, RaceType::Boat},
                                          {"balloon race", Tag::BalloonRace, RaceType::Balloon}}) {
        // The gallery's entry keeps a race of its kind that runs.
        states.push_back({formatText("%s, its longest countdown", name), entry(tag), nullptr, [type = type] {
                              const double now = deviceNow();
                              user().getRaceChallenge()->activeNewRace(now, now + kLongestWeekend, type);
                          }});
    }
    for (int id = toInt(HolidaySaleID::Christmas); id <= toInt(HolidaySaleID::Easter2); ++id) {
        // The gallery's entry opens the sale's week as the player first sees it.
        states.push_back({formatText("holiday sale %d, its longest countdown", id),
                          entry(TestGameAlert::holidaySaleEntry(HolidaySaleID{id}))});
    }
    states.push_back({"crown rush, claimed", 0, "VaridAridMenuItem", claimCrownSteps});
    states.push_back({"daily bonus, claimed", kDailyBonusEntry, nullptr, claimTodaysBonus});
    states.push_back({"missions, claimed", entry(Tag::Missions), nullptr, claimTodaysMissions});
    states.push_back({"star challenge, claimed", entry(Tag::StarChallenge), nullptr, claimStarStages});
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        states.push_back({formatText("weekend sale %d, its longest countdown", design),
                          entry(Tag::FirstWeekendSale) + design - 1, nullptr, nullptr, [design] {
                              const double now = deviceNow();
                              weekendSale().activeSale(WeekendSaleType::Single, design, now, now + kLongestWeekend);
                          }});
    }
    for (DialogState& state : starChestStates()) states.push_back(std::move(state));
    return states;
}

std::vector<DialogState> endedStates() {
    std::vector<DialogState> states;
    // In its last minute its countdown reads as a clock, and then it ends.
    const auto ended = [&states](const std::string& name, int tag, const std::function<int()>& secondsLeft) {
        states.push_back({name + ", ending", tag, nullptr, nullptr, onTo(secondsLeft, kEndingSeconds)});
        states.push_back({name + ", ended", tag, nullptr, nullptr, onTo(secondsLeft, -1)});
    };
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        ended(formatText("weekend sale %d", design), entry(Tag::FirstWeekendSale) + design - 1,
              [] { return weekendSale().getRemainSeconds(); });
    }
    ended("submarine", entry(Tag::Submarine), [] { return user().getSubmarineData()->getRemainSeconds(); });
    // A player who has watched every video has the tower's top, and the day's event is over.
    states.push_back({"submarine, every stage claimed", entry(Tag::Submarine), nullptr, [] {
                          SubmarineData& submarine = *user().getSubmarineData();
                          for (int stage = submarine.getCurrentStage(); stage < submarine.getMaxStage(); ++stage)
                              submarine.onVideoAdDidCompleted();
                      }});
    ended("star challenge", entry(Tag::StarChallenge),
          [] { return user().getStarChallengeData()->getRemainSeconds(); });
    ended("missions", entry(Tag::Missions), [] { return user().getMissionData()->getRemainSeconds(); });
    ended("boat race", entry(Tag::BoatRace), [] { return user().getRaceChallenge()->getRemainSeconds(); });
    ended("balloon race", entry(Tag::BalloonRace), [] { return user().getRaceChallenge()->getRemainSeconds(); });
    for (int kind = 0; kind < kKindsOfSale; ++kind) {
        ended(formatText("endless sale %d", kind + 1), entry(Tag::FirstEndlessSale) + kind,
              [] { return user().getEndlessSaleData()->getRemainSeconds(); });
        ended(formatText("energy sale %d", kind + 1), entry(Tag::FirstEnergySale) + kind,
              [] { return DataManager::currentMergeData()->getEnergySaleData()->getRemainSeconds(); });
    }
    for (int id = toInt(HolidaySaleID::Christmas); id <= toInt(HolidaySaleID::Easter2); ++id) {
        ended(formatText("holiday sale %d", id), entry(TestGameAlert::holidaySaleEntry(HolidaySaleID{id})),
              [] { return currentHolidaySale()->getRemainSeconds(); });
    }
    return states;
}

/// A piggy bank full to its top, which offers its discount at the levels that have one. The discount of a lower level
/// is over and rested, as for a player who comes back to it a week later.
void fillThePiggyBank() {
    constexpr int kPiggyDiscountDays = 14;
    PiggyBankData& bank = *user().getPiggyBankData();
    if (bank.isDiscountActive()) Clock::advance(kPiggyDiscountDays * kSecondsPerDay);
    constexpr int kMostDeposits = 1000;
    for (int deposits = 0; deposits < kMostDeposits && !bank.isFull(); ++deposits)
        std::ignore = bank.deposit(kMaxLevelStars, LevelDifficulty::Normal);
    // As the map does when it next comes in.
    bank.checkDiscountActive();
}

/// Each of the map's buttons, at each level where something changes.
std::vector<DialogState> levelStates() {
    std::vector<DialogState> states;
    for (const int level : kChangingLevels) {
        for (const char* button : kMapButtons) {
            const bool isPiggyBank = std::string_view(button) == "PiggyBankMenuItem";
            states.push_back({formatText("%s at level %d", button, level), 0, button,
                              isPiggyBank ? fillThePiggyBank : std::function<void()>(), nullptr, level});
        }
        states.push_back(
            {formatText("%s at level %d", kDailyBonusButton, level), 0, kDailyBonusButton, nullptr, nullptr, level});
    }
    return states;
}

/// Leaves the map's pop-ups, which the screen's own tour looks at, for its buttons.
void clearTheMap() {
    for (int popUps = 0; popUps < kMostPopUps; ++popUps) {
        AlertBoard* popUp = player::find<AlertBoard>();
        if (!popUp) break;
        popUp->dismiss(false);
        player::wait(kSettleSeconds);
    }
    std::ignore = host::goHome(kWayHomeSeconds);
}

}  // namespace

void Tour::visitStates(const std::vector<VTLanguageType>& languages) {
    for (const VTLanguageType language : languages) {
        speak(language);
        for (const DialogState& state : runningStates()) visitState(state);
    }
    // After the weeks that began as the tour did, which a day would shorten.
    toDawn();
    for (const VTLanguageType language : languages) {
        speak(language);
        for (const DialogState& state : dawnStates()) visitState(state);
    }
    // Last, as the clock runs on past the features' ends.
    for (const VTLanguageType language : languages) {
        speak(language);
        for (const DialogState& state : endedStates()) visitState(state);
    }
}

void Tour::visitWeeksFirstHour(const std::vector<VTLanguageType>& languages) {
    // The dialogs first, in every language, while the missions' countdown still reads 6 days and 23 hours; the hubs'
    // first visits take the most time.
    for (const VTLanguageType language : languages) {
        speak(language);
        for (const DialogState& state : weeksFirstHourStates()) visitState(state);
    }
    for (const VTLanguageType language : languages) {
        speak(language);
        for (const std::string& name : tourScreens()) visitScreen(name);
    }
    // The map's buttons, too, showed the widest countdowns.
    expectTheWidestMissions();
}

void Tour::visitLevels(const std::vector<VTLanguageType>& languages) {
    const std::vector<DialogState> states = levelStates();
    for (const int level : kChangingLevels) {
        climbTo(level);
        int visited = 0;
        for (const VTLanguageType language : languages) {
            speak(language);
            for (const DialogState& state : states) {
                if (state.level != level) continue;
                // A feature that has not opened yet at this level has no button.
                enter("MainMenuLayer");
                clearTheMap();
                if (!player::find(state.mapButton)) continue;
                visitState(state);
                ++visited;
            }
        }
        EXPECT_GT(visited, 0) << "the map at level " << level << " showed none of its buttons";
    }
}

void Tour::visitState(const DialogState& state) {
    if (state.before) state.before();
    if (state.mapButton) {
        enter("MainMenuLayer");
        clearTheMap();
        const Node* button = player::find(state.mapButton);
        if (!button) {
            std::ostringstream tree;
            player::printTree(tree);
            ADD_FAILURE() << "the map shows no " << state.mapButton << ":\n" << tree.str();
            return;
        }
        player::tap(*button);
        if (!player::waitUntil([] { return player::find<AlertBoard>(); }, kDialogSeconds)) {
            ADD_FAILURE() << state.place << ": no dialog came";
            return;
        }
    } else {
        enter("TestGameAlert");
        const Retained<AlertBoard> alert = openTestAlert(TestGameAlert::TestAlertTag{state.entry});
        if (!alert) {
            ADD_FAILURE() << state.place << ": the gallery's entry " << state.entry << " opened nothing";
            return;
        }
        alert->markTestAlert();
        alert->showInNode(player::find<TestGameAlert>());
    }
    const Retained<AlertBoard> front = player::find<AlertBoard>();
    std::ignore = player::waitUntil([&front] { return front->isEnabled(); }, kDialogSeconds);
    if (state.reach) state.reach();
    player::wait(kSettleSeconds);
    ++dialogs_;
    // Its state may be a dialog that it opens in its place.
    const AlertBoard* shown = player::find<AlertBoard>();
    look(state.place + " > " + player::className(shown ? *shown : *front));
    if (AlertBoard* still = player::find<AlertBoard>()) still->dismiss(false);
    player::wait(kSettleSeconds);
}

}  // namespace plumvale
