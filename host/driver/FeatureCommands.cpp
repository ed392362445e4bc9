/*
 * Reports the state of the timed features as one line of JSON, through the single command liveops.
 * It collects a name and a number for each value from the current user's data and the merge data,
 * then prints them all in one loop. The helpers above it count claims by asking about every step,
 * card or mission in turn. A feature whose data is tested for null and found absent reports zeros,
 * so the keys are the same on each run.
 */
#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "host/driver/Command.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/missions/MissionGroup.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"

using namespace plumvale;

namespace host {
namespace {

// Adds one for each claimed step from 0 up to and including kVaridArid_Rewards. Null data ends the
// loop before its first round and gives 0.
int claimedCrownSteps(const VaridAridData* rush) {
    int claimed = 0;
    for (int step = 0; rush && step <= kVaridArid_Rewards; ++step) claimed += rush->isClaimedReward(step);
    return claimed;
}

/// Free and golden cards together.
int claimedSeasonCards(const TreasureSeasonData* season) {
    // A level counts twice when both its cards are claimed: with both taken on level 0 and only
    // the free one on level 1, the result is 3.
    int claimed = 0;
    for (int level = 0; season && level <= kTreasureSeasonMaxLevelID; ++level)
        claimed += season->isClaimReward(level, false) + season->isClaimReward(level, true);
    return claimed;
}

// Days count from 1 to kMaxDay, and a day without a group is passed over. Null data gives 0, as in
// the other two counts.
int claimedMissions(const MissionData* missions) {
    int claimed = 0;
    for (int day = 1; missions && day <= MissionData::kMaxDay; ++day) {
        if (const MissionGroup* group = missions->getMissionGroup(day)) {
            for (const auto& mission : group->getMissions()) claimed += mission->isClaimed();
        }
    }
    return claimed;
}

// Takes no arguments: any word after the name makes runCommand answer with the usage line.
Failure liveops(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    UserData& user = *DataManager::currentUser();
    const DailyBonusData* bonus = user.getDailyBonusData();
    const VaridAridData* rush = user.getVaridAridData();
    const TreasureSeasonData* season = user.getTreasureSeasonData();
    MissionData* missions = user.getMissionData();
    AdData* adverts = user.getAdData();
    const PiggyBankData* piggy = user.getPiggyBankData();
    const UnlimitedLevelsData* unlimited = user.getUnlimitedLevelsData();
    SubmarineData* submarine = user.getSubmarineData();
    MergeData* merge = DataManager::currentMergeData();
    // All values share the type long long, so that one loop can print counts, seconds, times and
    // flags alike. The order here is the order in the output. A 0 can mean either that the feature
    // has no data or that its value is zero; unlimitedEdition is also 0 while its levels are not
    // enabled. A new entry should be named in the command's help below as well, which describes
    // the output to whoever writes scripts.
    const std::pair<const char*, long long> values[] = {
        {"bonusClaims", bonus ? bonus->getClaimCount() : 0},
        {"bonusReady", bonus && bonus->checkDailyBonusAvailable()},
        {"monthly", bonus ? bonus->getMonthlyBonusDay() : 0},
        {"crowns", rush ? rush->getCrownCount() : 0},
        {"crownSteps", claimedCrownSteps(rush)},
        {"rushOver", rush && rush->isFinished()},
        {"season", season ? season->getSeasonID() : 0},
        {"seasonLevel", season ? season->getLevelID() : 0},
        {"medals", season ? season->getMedalCount() : 0},
        {"levelUp", season && season->shouldAutoPopLevelUp()},
        {"cards", claimedSeasonCards(season)},
        {"missionMedals", missions ? missions->getMedals() : 0},
        {"missions", claimedMissions(missions)},
        {"missionsLeft", missions ? missions->getRemainSeconds() : 0},
        {"endlessSaleLeft", user.getEndlessSaleData()->getRemainSeconds()},
        {"starChallengeLeft", user.getStarChallengeData()->getRemainSeconds()},
        {"couponLeft", user.getPurchaseData()->getLuckyCouponData()->getRemainSeconds()},
        {"energySaleLeft", merge ? merge->getEnergySaleData()->getRemainSeconds() : 0},
        {"weekendSaleLeft", user.getPurchaseData()->getWeekendSaleData()->getRemainSeconds()},
        {"holidaySaleLeft", user.getPurchaseData()->getHolidaySaleData()->getRemainSeconds()},
        {"submarineLeft", submarine ? submarine->getRemainSeconds() : 0},
        {"submarineStage", submarine ? submarine->getCurrentStage() : 0},
        {"challengeLevelsLeft", user.getChallengeLevelsData()->getChallengeRemainSeconds()},
        {"unlimitedEdition", unlimited && unlimited->isLevelsEnable() ? unlimited->getUnlimitedID() : 0},
        {"spins", adverts->getVideoAdData(VideoAdType::Spin)->getWatchCount()},
        {"balloons", adverts->getVideoAdData(VideoAdType::Balloon)->getWatchCount()},
        {"lastLaunch", static_cast<long long>(user.getLastLaunchTime())},
        {"welcomeBack", user.checkWelcomeBackReward()},
        {"streak", user.getWinStreakData()->getWins()},
        {"piggy", piggy ? piggy->getSavedCoins() : 0},
    };
    // Flags print as 0 and 1, so that every value reads as a number.
    const char* separator = "{";
    // The separator is the opening brace on the first round and a comma afterwards, as in
    // {"bonusClaims": 3, "bonusReady": 1}. This relies on the list having at least one entry, or
    // the brace would never be opened.
    for (const auto& [name, value] : values) {
        // Names go out without escaping, so they must hold no quotes or backslashes.
        call.out << separator << '"' << name << "\": " << value;
        separator = ", ";
    }
    call.out << "}\n";
    // An empty Failure means that the command worked.
    return {};
}

// The table is a constant with static storage, so the span that featureCommands returns, and the
// name pointers that allCommands copies out of it, stay valid for the whole run.
constexpr Command kCommands[] = {
    {"liveops", "",
     "prints the daily bonus's claims, whether one waits and the month's count; the crowns, the crown steps claimed "
     "and whether the rush is over; the season, its level, medals, whether a level-up waits and the cards claimed; "
     "the missions' medals, missions claimed and seconds left; the seconds left of the endless sale, the star "
     "challenge, the lucky coupon, the merge energy sale, the weekend sale, the holiday sale and the challenge levels; "
     "the submarine's seconds left and "
     "stage; the unlimited levels' "
     "open edition; the wheel's and the balloon's videos today; the last launch and "
     "whether a welcome back waits; the win streak's wins and the piggy bank's coins, as JSON",
     liveops},
};

}  // namespace

std::span<const Command> featureCommands() {
    return kCommands;
}

}  // namespace host
