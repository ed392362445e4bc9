// The tour's dialogs in the states that the gallery's samples do not show: as a hub's button opens them, with their
// longest countdown, once bought, and once their feature has ended while they are open.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <tuple>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/TextTables.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "editor/developer/TestGameAlert.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"
#include "engine/text/WordJoiner.h"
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
#include "liveops/race/RaceCfg.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/race/RacePlayer.h"
#include "liveops/race/RaceRound.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "store/sales/HolidaySaleAlert.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/TimerLabel.h"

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

/// Time runs on until what has that many seconds left has `left` more, as for a player who keeps the dialog open:
/// every clock moves with it, the device's and the server's, whichever the feature reads.
std::function<void()> onTo(std::function<int()> secondsLeft, int left) {
    return [secondsLeft = std::move(secondsLeft), left] {
        // A language visited after the first finds the feature there already.
        if (const int wait = secondsLeft() - std::max(left, 0); wait > 0) Clock::advance(wait);
        // The countdown ends within a second, as its label counts it, and the feature with it.
        if (left < 0) player::wait(-left);
    };
}

bool isInside(const Node& node, const Node& holder) {
    for (const Node* on = &node; on; on = on->getParent()) {
        if (on == &holder) return true;
    }
    return false;
}

/// What the front dialog shows, and not the screen under it, which may show another feature as ended.
std::vector<const Node*> shownInDialog() {
    std::vector<const Node*> shown;
    const AlertBoard* dialog = player::find<AlertBoard>();
    if (!dialog) return shown;
    for (const Node* node : player::visibleNodes()) {
        if (isInside(*node, *dialog)) shown.push_back(node);
    }
    return shown;
}

/// Its texts, in letters or in a picture font.
std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const Node* node : shownInDialog()) {
        if (std::string caption = withoutWordJoiners(node->caption()); !caption.empty())
            texts.push_back(std::move(caption));
    }
    return texts;
}

bool showsCountdown() {
    return std::ranges::any_of(shownInDialog(), [](const Node* node) { return dynamic_cast<const TimerLabel*>(node); });
}

/// The word that an ended feature's countdown shows.
bool isEndedWord(const std::string& text) {
    return text == withoutWordJoiners(gameText("Common.Finished"));
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += " \"" + text + "\"";
    return all;
}

/// Fails where no text that shows is as `is` wants, naming what the state should show.
std::function<void()> expectShown(std::string place, std::string what, std::function<bool(const std::string&)> is) {
    return [place = std::move(place), what = std::move(what), is = std::move(is)] {
        const std::vector<std::string> texts = shownTexts();
        EXPECT_TRUE(std::ranges::any_of(texts, is)) << place << ": shows no " << what << ", but" << joined(texts);
    };
}

/// A countdown in its last minute reads as a short clock, "00:59". A dialog without a countdown is in its state when
/// its feature is.
std::function<void()> expectLastMinute(std::string place, std::function<int()> secondsLeft) {
    static const std::regex kLastMinute("00:[0-5][0-9]");
    auto shows = expectShown(place, "countdown in its last minute",
                             [](const std::string& text) { return std::regex_match(text, kLastMinute); });
    return [place = std::move(place), secondsLeft = std::move(secondsLeft), shows = std::move(shows)] {
        if (showsCountdown()) return shows();
        const int left = secondsLeft();
        EXPECT_TRUE(left > 0 && left <= kSecondsPerMinute) << place << ": " << left << " seconds left";
    };
}

std::function<void()> expectEnded(std::string place, std::function<int()> secondsLeft) {
    auto shows = expectShown(place, "word for an ended feature", isEndedWord);
    return [place = std::move(place), secondsLeft = std::move(secondsLeft), shows = std::move(shows)] {
        if (showsCountdown()) return shows();
        EXPECT_EQ(secondsLeft(), 0) << place << ": it has not ended";
    };
}

/// Fails unless `holds` is true of the feature's record, and where the screen shows the feature as ended.
std::function<void()> expectRunning(std::string place, std::string what, std::function<bool()> holds) {
    return [place = std::move(place), what = std::move(what), holds = std::move(holds)] {
        EXPECT_TRUE(holds()) << place << ": " << what;
        const std::vector<std::string> texts = shownTexts();
        EXPECT_FALSE(std::ranges::any_of(texts, isEndedWord)) << place << ": shows the feature as ended";
    };
}

/// The missions of that day's group done, each waiting to be claimed.
void doMissionsOf(int day) {
    MissionData& missions = *user().getMissionData();
    if (const MissionGroup* group = missions.getMissionGroup(day)) {
        for (const Mission* mission : group->getMissions())
            missions.collect(mission->getMissionID(), mission->getTarget());
    }
}

/// A second into the next day, where the daily features and the week that opens at midnight have all their time: the
/// server's clock, which the missions read, moves only as time passes.
void toDawn() {
    Clock::advance(kSecondsPerDay + 1 - secondsIntoDay(deviceNow()));
}

/// Met by a player who opens the map at the start of a day.
std::vector<DialogState> dawnStates() {
    static const std::regex kDaysFirstHour("23:[0-5][0-9]:[0-5][0-9]");
    const std::string submarine = "submarine at dawn, its longest countdown";
    const std::string missions = "missions at dawn, a day into its week";
    constexpr int kDayIntoWeek = (MissionData::kEventDay - 1) * kSecondsPerDay;
    return {{submarine, 0, "SubmarineItem", nullptr, nullptr, 0,
             expectShown(submarine, "countdown in the day's first hour",
                         [](const std::string& text) { return std::regex_match(text, kDaysFirstHour); })},
            {missions, 0, "MissionItem", nullptr, nullptr, 0, expectRunning(missions, "its week is not a day old", [] {
                 const int left = user().getMissionData()->getRemainSeconds();
                 return left <= kDayIntoWeek && left > kDayIntoWeek - kSecondsPerHour;
             })}};
}

/// The second day's missions all done and none claimed, so that each row shows Claim over its count: met after the
/// states above, which show them running.
DialogState secondDayDone() {
    constexpr int kSecondDay = 2;
    const std::string place = "missions at dawn, the day's all done";
    return {place,
            0,
            "MissionItem",
            [] { doMissionsOf(kSecondDay); },
            nullptr,
            0,
            expectRunning(place, "a mission of the day is not waiting to be claimed", [] {
                const MissionGroup* day = user().getMissionData()->getMissionGroup(kSecondDay);
                return day && !day->isLocked() &&
                       std::ranges::all_of(day->getMissions(), [](const Mission* each) { return each->isCanClaim(); });
            })};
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
    doMissionsOf(1);
    MissionData& missions = *user().getMissionData();
    const MissionGroup* today = missions.getMissionGroup(1);
    if (!today) return;
    for (const Mission* mission : today->getClaimableMissions()) missions.cliamMission(1, mission->getMissionID());
}

bool todaysMissionsClaimed() {
    const MissionGroup* today = user().getMissionData()->getMissionGroup(1);
    return today &&
           std::ranges::all_of(today->getMissions(), [](const Mission* mission) { return mission->isClaimed(); });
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

bool starStagesClaimed() {
    StarChallengeData& challenge = *user().getStarChallengeData();
    for (int stage = 1; stage < challenge.getMaxStage(); ++stage) {
        if (!challenge.isClaimedReward(stage)) return false;
    }
    return true;
}

/// A weekend's countdown, a moment after it began.
std::function<void()> expectAtItsLongest(std::string place, std::function<int()> secondsLeft) {
    return expectRunning(
        std::move(place), "its countdown is not at its longest",
        [secondsLeft = std::move(secondsLeft)] { return secondsLeft() > kLongestWeekend - kSecondsPerMinute; });
}

/// A boat race whose paid places are all reached, the player's first: each lane of a place ends in the banner of its
/// box, and the player's holds its Claim.
DialogState paidPlacesReached() {
    const std::string place = "boat race, its paid places reached";
    const auto paid = [](int track) { return track <= RaceRoundCfg::kRewardPlaces; };
    return {place,
            entry(Tag::BoatRace),
            nullptr,
            [paid] {
                RaceChallenge& race = *user().getRaceChallenge();
                const double now = deviceNow();
                race.activeNewRace(now, now + kLongestWeekend, RaceType::Boat);
                race.joinNextRace();
                RaceRound& round = *race.getRaceRound();
                // Each racer stands in the place of its lane.
                for (int track = 1; track <= RaceRound::kTrackCount; ++track) {
                    RacePlayer& racer = *round.getRacePlayer(track);
                    while (paid(track) && !racer.isFinished()) racer.doLevelEnded(false, round.getGoalLevels());
                    racer.setRanking(track);
                }
                race.checkRaceStatus();
            },
            nullptr,
            0,
            expectRunning(place, "not every paid place shows its banner", [] {
                const auto banner = [](const Node* node) {
                    return node->caption().starts_with("RaceChallenge/claimBg_");
                };
                return user().getRaceChallenge()->getStatus() == RaceStatus::Won &&
                       std::ranges::count_if(shownInDialog(), banner) == RaceRoundCfg::kRewardPlaces;
            })};
}

std::vector<DialogState> runningStates() {
    std::vector<DialogState> states;
    for (const char* button : kMapButtons) states.push_back({formatText("%s, from the map", button), 0, button});
    const std::string bought = "star challenge, bought";
    states.push_back(
        {bought, entry(Tag::StarChallenge), nullptr, [] { user().getStarChallengeData()->didPurchased(); }, nullptr, 0,
         expectRunning(bought, "it is not bought", [] { return user().getStarChallengeData()->isPurchased(); })});
    for (const auto& [name, tag, type] : {std::tuple{"boat race", Tag::BoatRace, RaceType::Boat},
                                          {"balloon race", Tag::BalloonRace, RaceType::Balloon}}) {
        const std::string place = formatText("%s, its longest countdown", name);
        // The gallery's entry keeps a race of its kind that runs.
        states.push_back({place, entry(tag), nullptr,
                          [type = type] {
                              const double now = deviceNow();
                              user().getRaceChallenge()->activeNewRace(now, now + kLongestWeekend, type);
                          },
                          nullptr, 0,
                          expectAtItsLongest(place, [] { return user().getRaceChallenge()->getRemainSeconds(); })});
        // Before the race of the other kind starts over.
        if (type == RaceType::Boat) states.push_back(paidPlacesReached());
    }
    for (int id = toInt(HolidaySaleID::Christmas); id <= toInt(HolidaySaleID::Easter2); ++id) {
        const std::string place = formatText("holiday sale %d, its longest countdown", id);
        // The gallery's entry opens the sale's week as the player first sees it.
        states.push_back(
            {place, entry(TestGameAlert::holidaySaleEntry(HolidaySaleID{id})), nullptr, nullptr, nullptr, 0,
             expectRunning(place, "it is not on", [] { return currentHolidaySale()->getRemainSeconds() > 0; })});
    }
    const std::string crowns = "crown rush, claimed";
    const std::string bonus = "daily bonus, claimed";
    const std::string missions = "missions, claimed";
    const std::string stages = "star challenge, claimed";
    states.push_back(
        {crowns, 0, "VaridAridMenuItem", claimCrownSteps, nullptr, 0,
         expectRunning(crowns, "no step is claimed", [] { return user().getVaridAridData()->isClaimedReward(0); })});
    states.push_back({bonus, kDailyBonusEntry, nullptr, claimTodaysBonus, nullptr, 0,
                      expectRunning(bonus, "today's gift still waits",
                                    [] { return !user().getDailyBonusData()->checkDailyBonusAvailable(); })});
    states.push_back({missions, entry(Tag::Missions), nullptr, claimTodaysMissions, nullptr, 0,
                      expectRunning(missions, "a mission of today's group is not claimed", todaysMissionsClaimed)});
    states.push_back({stages, entry(Tag::StarChallenge), nullptr, claimStarStages, nullptr, 0,
                      expectRunning(stages, "a stage before the last is not claimed", starStagesClaimed)});
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        const std::string place = formatText("weekend sale %d, its longest countdown", design);
        states.push_back({place, entry(Tag::FirstWeekendSale) + design - 1, nullptr, nullptr,
                          [design] {
                              const double now = deviceNow();
                              weekendSale().activeSale(WeekendSaleType::Single, design, now, now + kLongestWeekend);
                          },
                          0, expectAtItsLongest(place, [] { return weekendSale().getRemainSeconds(); })});
    }
    for (DialogState& state : starChestStates()) states.push_back(std::move(state));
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

/// A player who has watched every video of the day has the tower's top, and the day's event is over.
DialogState submarinesTop() {
    const std::string top = "submarine, every stage claimed";
    return {top,
            entry(Tag::Submarine),
            nullptr,
            [] {
                // On the map, which starts the day's tower.
                clearTheMap();
                SubmarineData& submarine = *user().getSubmarineData();
                for (int stage = submarine.getCurrentStage(); stage < submarine.getMaxStage(); ++stage)
                    submarine.onVideoAdDidCompleted();
            },
            nullptr,
            0,
            [top] {
                SubmarineData& submarine = *user().getSubmarineData();
                EXPECT_GE(submarine.getCurrentStage(), submarine.getMaxStage()) << top << ": a stage is left";
            }};
}

/// A feature whose countdown the tour lets run out.
struct Ending {
    std::string name;
    int tag;
    std::function<int()> secondsLeft;
};

/// In its last minute its countdown reads as a clock, and then it ends.
void addEnding(std::vector<DialogState>& states, const Ending& feature) {
    const std::string ending = feature.name + ", ending";
    const std::string over = feature.name + ", ended";
    states.push_back({ending, feature.tag, nullptr, nullptr, onTo(feature.secondsLeft, kEndingSeconds), 0,
                      expectLastMinute(ending, feature.secondsLeft)});
    states.push_back({over, feature.tag, nullptr, nullptr, onTo(feature.secondsLeft, -1), 0,
                      expectEnded(over, feature.secondsLeft)});
}

/// Each is visited in every language before the next: the first visit lets time run on to the state, and the
/// languages after it find it there. The features whose time runs whether they are open or not, in the order of their
/// ends, which a later one's would run past.
std::vector<DialogState> featureEndingStates() {
    std::vector<Ending> running = {
        {"submarine", entry(Tag::Submarine), [] { return user().getSubmarineData()->getRemainSeconds(); }},
        {"star challenge", entry(Tag::StarChallenge), [] { return user().getStarChallengeData()->getRemainSeconds(); }},
        {"missions", entry(Tag::Missions), [] { return user().getMissionData()->getRemainSeconds(); }},
        {"boat race", entry(Tag::BoatRace), [] { return user().getRaceChallenge()->getRemainSeconds(); }},
        {"balloon race", entry(Tag::BalloonRace), [] { return user().getRaceChallenge()->getRemainSeconds(); }}};
    std::ranges::stable_sort(running, {}, [](const Ending& feature) { return feature.secondsLeft(); });
    std::vector<DialogState> states;
    for (const Ending& feature : running) addEnding(states, feature);
    return states;
}

/// The sales, which the gallery opens anew for each visit, so that they owe nothing to what came before; and, last,
/// the submarine's top.
std::vector<DialogState> saleEndingStates() {
    std::vector<DialogState> states;
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        addEnding(states, {formatText("weekend sale %d", design), entry(Tag::FirstWeekendSale) + design - 1,
                           [] { return weekendSale().getRemainSeconds(); }});
    }
    for (int kind = 0; kind < kKindsOfSale; ++kind) {
        addEnding(states, {formatText("endless sale %d", kind + 1), entry(Tag::FirstEndlessSale) + kind,
                           [] { return user().getEndlessSaleData()->getRemainSeconds(); }});
        addEnding(states, {formatText("energy sale %d", kind + 1), entry(Tag::FirstEnergySale) + kind,
                           [] { return DataManager::currentMergeData()->getEnergySaleData()->getRemainSeconds(); }});
    }
    for (int id = toInt(HolidaySaleID::Christmas); id <= toInt(HolidaySaleID::Easter2); ++id) {
        addEnding(states, {formatText("holiday sale %d", id), entry(TestGameAlert::holidaySaleEntry(HolidaySaleID{id})),
                           [] { return currentHolidaySale()->getRemainSeconds(); }});
    }
    states.push_back(submarinesTop());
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

}  // namespace

void Tour::visitStates(const std::vector<VTLanguageType>& languages, StatesPart part) {
    if (part == StatesPart::SaleEndings) return visitEndings(saleEndingStates(), languages);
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
    for (const VTLanguageType language : languages) {
        speak(language);
        visitState(secondDayDone());
    }
    // Last, as the clock runs on past the features' ends.
    visitEndings(featureEndingStates(), languages);
}

void Tour::visitEndings(const std::vector<DialogState>& states, const std::vector<VTLanguageType>& languages) {
    for (const DialogState& state : states) {
        for (const VTLanguageType language : languages) {
            speak(language);
            visitState(state);
        }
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

void Tour::visitMapButton(const char* button) {
    visitState({formatText("%s on the map", button), 0, button});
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
    if (state.expect) state.expect();
    ++dialogs_;
    // Its state may be a dialog that it opens in its place.
    const AlertBoard* shown = player::find<AlertBoard>();
    look(state.place + " > " + player::className(shown ? *shown : *front));
    if (AlertBoard* still = player::find<AlertBoard>()) still->dismiss(false);
    player::wait(kSettleSeconds);
}

}  // namespace plumvale
