/*
 * Tests the week of missions on a small configuration: wins and logins count towards missions,
 * claimed missions add medals, and medals open boxes. An event opens only once the server's time
 * is known, so most tests begin with open(). Progress is read back after a relaunch or a restart,
 * which shows what was really saved.
 */
#include "app/save/FileConfig.h"
#include "core/events/EventNames.h"
#include "liveops/LiveOpsTest.h"

namespace plumvale {
namespace {

class Missions : public LiveOpsTest {
protected:
    Missions() {
        configure(R"({
            "MissionCfg": {
                "1": [{"MissionID": 1, "Target": 2, "Medal": 1}, {"MissionID": 2, "Target": 2, "Medal": 10, "Reward": "1_100"}],
                "4": [{"MissionID": 2, "Target": 3, "Medal": 20, "Reward": "1_50"}]},
            "MissionBoxCfg": [{"Step": 1, "Medals": 10, "Rewards": "31_1"}, {"Step": 2, "Medals": 30, "Rewards": "21_60;1_5"},
                              {"Step": 3, "Medals": 0, "Rewards": "1_999"}]})");
        reachLevel(71);
    }

    void open() {
        fetchServerTime();
        missions()->checkActive();
    }

    MissionData* missions() { return user()->getMissionData(); }
    int progress(int day, MissionID id) { return missions()->getMissionGroup(day)->getMissionByID(id)->getCount(); }
};

TEST_F(Missions, WinsCountForEveryDayAndCompleteAMissionOnce) {
    open();
    const EventCounter completed(kMissionDidCompleted);
    // Four wins pass both targets, 2 on day 1 and 3 on day 4, so two missions complete and each
    // count stops at its target.
    winLevels(4);
    EXPECT_EQ(completed.count, 2);

    relaunch();
    EXPECT_EQ(progress(1, MissionID::LevelsWon), 2);
    EXPECT_EQ(progress(4, MissionID::LevelsWon), 3);
    EXPECT_EQ(missions()->getUnclaimedCount(), 1);

    // Day 1 is Saturday, begun at noon, so day 4 begins at Tuesday's midnight, two and a half days
    // on. The checks fall two seconds before it and one second after.
    skip(2 * kDay + 12 * kHour - 2);
    missions()->unlockMissionGroup();
    EXPECT_EQ(missions()->getCanClaimCount(4), 0);
    skip(3);
    missions()->unlockMissionGroup();
    EXPECT_EQ(missions()->getCanClaimCount(4), 1);
}

TEST_F(Missions, AMissionAddsItsMedalsOnceAndTheyOpenBoxes) {
    open();
    winLevels(2);
    missions()->cliamMission(1, MissionID::LevelsWon);
    missions()->cliamMission(1, MissionID::LevelsWon);
    EXPECT_EQ(missions()->getMedals(), 10);
    EXPECT_TRUE(missions()->isCanClaimBox(1, 0));
    EXPECT_FALSE(missions()->isCanClaimBox(2, 0));
    // Step 3 asks for 0 medals, which must not make it a box that is open to everyone.
    EXPECT_FALSE(missions()->isCanClaimBox(3, 0));

    missions()->claimBox(1);
    restart();
    EXPECT_TRUE(missions()->isCliamedBox(1));
    EXPECT_EQ(missions()->getUnclaimedCount(), 0);
}

TEST_F(Missions, ALoginCountsOnceADayOnTheServersCalendar) {
    open();
    missions()->checkLoginMission();
    // Only the device's clock moves on a day here. The server's date stays the same, so the second
    // login adds nothing until the skip below crosses the server's midnight.
    Clock::shiftWall(kDay);
    restart();
    missions()->checkLoginMission();
    EXPECT_EQ(progress(1, MissionID::Login), 1);

    skip(12 * kHour);
    missions()->checkLoginMission();
    EXPECT_EQ(progress(1, MissionID::Login), 2);
}

TEST_F(Missions, AnEventOutlastsItsWeekUntilAllIsPaidAndThenPauses) {
    open();
    winLevels(3);
    skip(7 * kDay);
    missions()->unlockMissionGroup();
    EXPECT_TRUE(missions()->isActive());
    EXPECT_TRUE(missions()->isExpired());
    // Coins add up across sources: 100 and 50 from the missions and 5 from box 2 make 155. The
    // missions' 10 and 20 medals reach that box's 30.
    EXPECT_EQ(describe(missions()->getUnclimedRewards()), "1_155 21_60 31_1");

    missions()->claimUnclaimedRewards();
    // The event ended at midnight, twelve hours before this point, so the skip stops two seconds
    // short of a seven-day pause.
    skip(6 * kDay + 12 * kHour - 2);
    missions()->checkActive();
    EXPECT_FALSE(missions()->isActive());
    skip(3);
    missions()->checkActive();
    EXPECT_EQ(progress(1, MissionID::LevelsWon), 0);
}

TEST_F(Missions, WithoutServerTimeNothingOpensEndsOrCountsAsALogin) {
    missions()->checkActive();
    EXPECT_FALSE(missions()->isActive());

    // A week that ended in 2023.
    load(*missions(), R"({"1": 1700000000, "2": 1700604800})");
    missions()->checkLoginMission();
    EXPECT_TRUE(missions()->isActive());
    EXPECT_EQ(missions()->getRemainSeconds(), 0);
    EXPECT_FALSE(missions()->isCoderNeed());

    // Fetching the time is enough to end the expired week, with no call of checkActive() between.
    fetchServerTime();
    EXPECT_FALSE(missions()->isActive());
}

// A day's missions keep what they saved until they change: each save must still hold every change since the last, and
// the same bytes as a record that has never saved.
TEST_F(Missions, EachSaveHoldsTheDaysThatChangedSinceTheLastBesideThoseThatDidNot) {
    open();
    missions()->save();
    missions()->collect(MissionID::Login, 1);
    missions()->save();
    missions()->collect(MissionID::LevelsWon, 1);
    missions()->cliamMission(1, MissionID::Login);
    missions()->save();
    const std::string saved = savedForm(*missions());

    relaunch();
    EXPECT_EQ(progress(1, MissionID::Login), 1);
    EXPECT_TRUE(missions()->getMissionGroup(1)->getMissionByID(MissionID::Login)->isClaimed());
    EXPECT_EQ(progress(1, MissionID::LevelsWon), 1);
    EXPECT_EQ(progress(4, MissionID::LevelsWon), 1);
    EXPECT_EQ(savedForm(*missions()), saved);
}

TEST_F(Missions, AMissionReadAnewInPlaceSavesWhatWasRead) {
    open();
    missions()->save();
    // The first save left day 4 with a kept form. Reading one mission anew must drop it, or the
    // old count of 0 would come back after the relaunch.
    load(*missions()->getMissionGroup(4)->getMissions().front(), R"({"1": 2, "2": 3, "3": 2})");
    missions()->dataChanged();
    missions()->save();

    relaunch();
    EXPECT_EQ(progress(4, MissionID::LevelsWon), 2);
}

TEST_F(Missions, ProgressWhoseWriteFailedIsWrittenByTheNextSave) {
    open();
    missions()->save();
    missions()->collect(MissionID::LevelsWon, 1);

    {
        // The file can be written again once this scope ends. The failed save must leave the
        // progress marked as unsaved, or the restart's save would pass it over.
        const UnwritableFile fullDisk(FileConfig::getDataFilePath(FileConfig::kDataFileName_Mission));
        EXPECT_FALSE(missions()->save());
    }
    restart();
    EXPECT_EQ(progress(1, MissionID::LevelsWon), 1);
}

}  // namespace
}  // namespace plumvale
