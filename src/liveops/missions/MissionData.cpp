/*
 * Runs the weekly missions event from opening to finish. `checkActive` opens a week and fills it
 * with groups and boxes from the configuration; `collect` then moves missions forward, claimed
 * missions add medals, and the medals decide which boxes can be claimed. Time questions go through
 * the server's clock, and an ended week is finished only when `getUnclimedRewards` comes back
 * empty. Asking `isActive` can itself finish the event.
 */
#include "liveops/missions/MissionData.h"

#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/common/RewardLists.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_AutoShowTime[] = "3";
constexpr char kCoderKey_Finished[] = "4";
constexpr char kCoderKey_MissionGroups[] = "5";
constexpr char kCoderKey_Medals[] = "6";
constexpr char kCoderKey_ClaimedBox[] = "7";
constexpr char kCoderKey_BoxCfgs[] = "8";
constexpr char kCoderKey_LoginTime[] = "9";

// The fewest levels a player must have left for an event to open: 39 is enough, 38 is not.
constexpr int kMinLevelsLeft = 39;

}  // namespace

MissionData::MissionData() : Coded(FileConfig::kDataFileName_Mission) {}

void MissionData::checkActive() {
    const auto now = serverNow();
    // The level must lie above the unlock level, so 71 is the first that opens an event. The call
    // to `isActive` also finishes an old week that is over and owes nothing.
    if (isActive() || !now || playerLevel() <= kMissionUnlockLevel || levelsLeft() < kMinLevelsLeft) return;
    if (!window_.hasRestedFor(kEventCD * kSecondsPerDay, *now)) return;
    active(*now);
    TAManager::missionOpen(TAEventMission::create());
}

void MissionData::active(double now) {
    // The week counts from midnight, not from the moment of opening: an event opened at 15:00 has
    // 6 days and 9 hours left.
    window_.openAt(midnightBefore(now));
    autoShowTime_ = loginTime_ = kNoTime;
    medals_ = 0;
    finished_ = false;
    claimedBoxes_.clear();
    groups_.clear();
    boxes_.clear();

    DataConfig* config = DataConfig::shareInstance();
    for (int day = 1; day <= kMaxDay; ++day) {
        if (MissionGroup* group = MissionGroup::create(config->getMissionGroupCfg(day))) groups_[day] = group;
    }
    // Missions are made locked. The first day is opened here at once, and the later ones wait for
    // `unlockMissionGroup`.
    if (MissionGroup* firstDay = getMissionGroup(1)) firstDay->unlock();
    for (int box = 1; box <= kBoxCount; ++box) {
        if (MissionBoxCfg* cfg = config->getMissionBoxCfg(box)) boxes_[box] = cfg;
    }
    // The fields above are set directly rather than through `assign`, so the change is reported
    // once here, when the new event is complete.
    dataChanged();
}

bool MissionData::hasRunAhead(double now) const {
    return window_.hasRunAhead(now);
}

bool MissionData::isActive() {
    // The finishing test stands last, so a record whose week was never opened does not get marked
    // as finished.
    return !finished_ && window_.isSet() && !checkFinished();
}

int MissionData::getRemainSeconds() {
    const auto now = serverNow();
    return isActive() && now && !hasRunAhead(*now) ? window_.remainSeconds(*now) : 0;
}

bool MissionData::checkFinished() {
    const auto now = serverNow();
    // An unknown time decides nothing, and owed rewards hold an ended week open until they are
    // claimed or paid.
    if (!now || !(window_.hasEnded(*now) || hasRunAhead(*now)) || !getUnclimedRewards().empty()) return false;
    assign(finished_, true);
    return true;
}

void MissionData::unlockMissionGroup() {
    // Without the server's time the remaining seconds would read 0, and the loop below would open
    // every day.
    if (!isActive() || !serverNow()) return;
    const int remain = getRemainSeconds();
    for (const auto& [day, group] : groups_) {
        // Day 1 needs at most 7 days remaining and is open from the start; day 3 needs at most 5,
        // so it opens when two full days have passed.
        if (remain <= (kEventDay + 1 - day) * kSecondsPerDay) group->unlock();
    }
}

void MissionData::checkLoginMission() {
    const auto now = serverNow();
    if (!isActive() || !now) return;
    // A first login has no stored time and counts at once. Later ones count only on a new day, and
    // not while the clock stands at or before the stored login.
    if (loginTime_ > 0 && (loginTime_ >= *now || isSameDay(loginTime_, *now))) return;
    assign(loginTime_, *now);
    collect(MissionID::Login, 1);
}

void MissionData::collect(MissionID id, int amount) {
    for (const auto& [day, group] : groups_) {
        for (Mission* mission : group->getMissions()) {
            // One call can complete several missions, on different days; each is reported with its
            // own day.
            if (mission->getMissionID() == id && mission->collect(amount)) {
                TAManager::missionCompleted(TAEventMission::create(day, id));
            }
        }
    }
}

void MissionData::updateTempCount(MissionID id) {
    for (const auto& [day, group] : groups_) {
        for (Mission* mission : group->getMissions()) {
            if (id == MissionID::None || mission->getMissionID() == id) mission->updateTempCount();
        }
    }
}

MissionGroup* MissionData::getMissionGroup(int day) const {
    return lookUp(groups_, day);
}

int MissionData::getCanClaimCount(int day) const {
    const MissionGroup* group = getMissionGroup(day);
    return group ? group->getCanClaimCount() : 0;
}

void MissionData::cliamMission(int day, MissionID id) {
    const MissionGroup* group = getMissionGroup(day);
    Mission* mission = group ? group->getMissionByID(id) : nullptr;
    // A repeated claim stops here, so a mission's medals are added once. `claimedMedals` relies on
    // this when it rebuilds the total from the claimed missions.
    if (!mission || mission->isClaimed()) return;
    mission->claimReward();
    assign(medals_, heldCount(medals_, mission->getMedals()));
}

bool MissionData::isCanClaimBox(int box, int extraMedals) const {
    const int needed = getBoxMedals(box);
    // A box that the event lacks asks 0 medals, and the test for more than 0 keeps it from
    // counting as claimable.
    return !isCliamedBox(box) && needed > 0 && medals_ + extraMedals >= needed;
}

int MissionData::getBoxMedals(int box) const {
    const MissionBoxCfg* cfg = lookUp(boxes_, box);
    return cfg ? cfg->getMedals() : 0;
}

RewardList MissionData::getBoxRewards(int box) const {
    const MissionBoxCfg* cfg = lookUp(boxes_, box);
    return cfg ? cfg->getRewards() : RewardList();
}

void MissionData::claimBox(int box) {
    claimedBoxes_.insert(box);
    dataChanged();
    TAManager::missionBox(TAEventMission::create(box));
}

int MissionData::getUnclaimedCount() const {
    int count = 0;
    // Boxes are counted by the medals already held. One that needs medals from unclaimed missions
    // joins the count after those are claimed.
    for (const auto& [box, cfg] : boxes_) count += isCanClaimBox(box, 0);
    for (const auto& [day, group] : groups_) count += group->getCanClaimCount();
    return count;
}

RewardList MissionData::getUnclimedRewards() const {
    RewardList owed;
    int owedMedals = 0;
    // All missions are gone through before any box, because the boxes need the full sum of owed
    // medals. With 40 medals held and 15 owed, a box that asks 50 is included.
    for (const auto& [day, group] : groups_) {
        for (const Mission* mission : group->getClaimableMissions()) {
            if (mission->getReward()) owed.push_back(mission->getReward());
            owedMedals += mission->getMedals();
        }
    }
    for (const auto& [box, cfg] : boxes_) {
        if (isCanClaimBox(box, owedMedals)) appendRewards(owed, cfg->getRewards());
    }
    return sortedByType(mergeRewards(owed));
}

std::vector<TrackedRecord*> MissionData::trackedParts() const {
    std::vector<TrackedRecord*> parts;
    // The groups are the parts that go on changing during the event. The boxes stay as they were
    // made, so they are not listed.
    for (const auto& [day, group] : groups_) parts.push_back(group);
    return parts;
}

/// The medals are those that the claimed missions paid: more would open a box that no mission earned.
int MissionData::claimedMedals() const {
    int medals = 0;
    for (const auto& [day, group] : groups_) {
        for (const Mission* mission : group->getMissions()) {
            // The sum is built with `heldCount`, as in `cliamMission`, so both totals are reached
            // by the same arithmetic.
            if (mission->isClaimed()) medals = heldCount(medals, mission->getMedals());
        }
    }
    return medals;
}

void MissionData::code(Fields& fields) {
    window_.codeOnServerClock(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    fields.flag(kCoderKey_Finished, finished_);
    fields.records(kCoderKey_MissionGroups, groups_, &MissionGroup::getDay);
    // The groups must be read before the medals, since the upper limit is summed from their
    // claimed missions. If those paid 30 in all, 30 is the most that a save may hold.
    fields.bounded(kCoderKey_Medals, medals_, 0, fields.isReading() ? claimedMedals() : kMostCount);
    fields.records(kCoderKey_BoxCfgs, boxes_, &MissionBoxCfg::getIndex);
    fields.positive(kCoderKey_LoginTime, loginTime_);
    fields.refuseBeforeAnyServer(kCoderKey_LoginTime, loginTime_);

    std::vector<int> claimed(claimedBoxes_.begin(), claimedBoxes_.end());
    fields.joined(kCoderKey_ClaimedBox, claimed, ",");
    // Box numbers outside 1 to 3 are dropped and the rest kept: "1,3,9" leaves boxes 1 and 3, and
    // the damage is noted.
    if (fields.isReading() && std::erase_if(claimed, [](int box) { return box < 1 || box > kBoxCount; }) > 0)
        fields.coder()->noteDamage(kCoderKey_ClaimedBox, "names a box that the week lacks");
    claimedBoxes_ = {claimed.begin(), claimed.end()};
}

}  // namespace plumvale
