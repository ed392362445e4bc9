#pragma once

#include <set>

#include "liveops/common/TimeWindow.h"
#include "liveops/missions/MissionGroup.h"

namespace plumvale {

constexpr int kMissionUnlockLevel = 70;

/// The missions event: a week on the server's clock, with one more day of missions opening each day. Claimed missions
/// earn medals, and medals open three boxes. Claiming credits nothing: the screen that shows a reward pays it.
class MissionData : public Coded<FileRecord> {
public:
    /// The days that an event lasts, the days of pause after it, and the days that have missions.
    static constexpr int kEventDay = 7;
    static constexpr int kEventCD = 7;
    static constexpr int kMaxDay = 7;
    static constexpr int kBoxCount = 3;

    MissionData();
    static MissionData* create() { return loadRecord<MissionData>(); }

    /// Opens an event if one is due.
    void checkActive();
    /// An event outlasts its week while rewards are owed, and while the server's time is unknown.
    bool isActive();
    /// 0 while the server's time is unknown.
    int getRemainSeconds();
    bool isExpired() { return getRemainSeconds() <= 0; }
    /// Finishes an event whose week is over and that owes nothing.
    bool checkFinished();

    bool canAutoShow() { return isActive() && !isToday(autoShowTime_); }
    void didAutoShow() { assign(autoShowTime_, deviceNow()); }

    /// Opens the days that have begun.
    void unlockMissionGroup();
    /// Counts today's login, once.
    void checkLoginMission();
    /// Counts for every mission of that kind, on the days still locked too. Call it only while the event is active.
    void collect(MissionID id, int amount);
    /// Notes that the progress of one kind has been shown; of all kinds for `None`.
    void updateTempCount(MissionID id);

    MissionGroup* getMissionGroup(int day) const;
    int getCanClaimCount(int day) const;
    void cliamMission(int day, MissionID id);
    int getMedals() const { return medals_; }

    bool isCanClaimBox(int box, int extraMedals) const;
    bool isCliamedBox(int box) const { return claimedBoxes_.contains(box); }
    int getBoxMedals(int box) const;
    RewardList getBoxRewards(int box) const;
    void claimBox(int box);

    /// How many missions and boxes wait to be claimed.
    int getUnclaimedCount() const;
    /// All that they would pay, with the boxes that their medals would open.
    RewardList getUnclimedRewards() const;
    /// Finishes the event once that has been paid.
    void claimUnclaimedRewards() { assign(finished_, true); }

private:
    void code(Fields& fields) override;
    int claimedMedals() const;
    std::vector<TrackedRecord*> trackedParts() const override;
    void active(double now);
    /// Whether the week ends further off than a week: a server clock that ran ahead once opened it. Such a week is
    /// over, and so is the pause after it, or the missions would wait for that clock's years to pass.
    bool hasRunAhead(double now) const;

    TimeWindow window_{ClockBack::Stay, kEventDay* kSecondsPerDay};
    double autoShowTime_ = kNoTime;
    bool finished_ = false;
    std::map<int, Retained<MissionGroup>> groups_;
    int medals_ = 0;
    std::set<int> claimedBoxes_;
    std::map<int, Retained<MissionBoxCfg>> boxes_;
    double loginTime_ = kNoTime;
};

}  // namespace plumvale
