/*
 * Tests three level modes that open once the player has come far enough: Unlimited editions, the
 * Dream Ladder with its pot of rewards, and the Challenge with its checkpoints and chests. Time
 * moves in two ways, and the difference matters throughout: skip() lets time pass, while
 * Clock::shiftWall() changes only the device's clock, as a player might. Restarts and relaunches
 * between the steps show which state is saved and how an interrupted level is treated.
 */
#include "core/archive/VTDecodeReport.h"
#include "core/events/EventNames.h"
#include "engine/system/Files.h"
#include "level/config/LevelCfg.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/DreamlandRewardCfg.h"
#include "liveops/modes/UnlimitedLevel.h"

namespace plumvale {
namespace {

class Unlimited : public LiveOpsTest {
protected:
    UnlimitedLevelsData* mode() { return user()->getUnlimitedLevelsData(); }

    void claimAllGifts() {
        // Runs one past the valid gifts at both ends, so that IDs 0 and 4 are tried as well and
        // must pay nothing.
        for (int gift = 0; gift <= kGiftCount + 1; ++gift) mode()->claimReward(gift);
    }
};

TEST_F(Unlimited, OpensAfterTheLastLevelAndAdvancesOnlyByTheCurrentOne) {
    reachLevel(kMaxLevelID);
    mode()->checkNewLevels();
    // The last main level is reached but not yet passed, so the edition under key 16 is still 0.
    EXPECT_EQ(savedForm(*mode()), R"({"16":0})");
    passAllLevels();
    mode()->checkNewLevels();
    const int copiedLevel = mode()->getLevelWithID(15)->getMainLevelID();

    // One win more than there are levels: the current ID stops at 16, while getCurrentLevel() goes
    // on giving level 15. The win of level 3 that follows is not the current level's and moves
    // nothing.
    for (int i = 0; i < 16; ++i) mode()->getCurrentLevel()->updateLevelStatus();
    mode()->getLevelWithID(3)->updateLevelStatus();
    relaunch();
    EXPECT_EQ(mode()->getCurrentLevelID(), 16);
    EXPECT_EQ(mode()->getCurrentLevel()->getLevelIDString(), "UnlimitedLevel_1_15");
    EXPECT_EQ(mode()->getCurrentLevel()->getMainLevelID(), copiedLevel);
    EXPECT_EQ(user()->getWinStreakData()->getWins(), 3);
}

TEST_F(Unlimited, ALevelAdjustsItsOwnCopyOfAMainLevel) {
    const TemporaryFolder package;
    package.write("ConfigDev/Level/Level_1.plist", "<plist><dict><key>2</key><integer>20</integer></dict></plist>");
    Files::setPackageRoot(package.path());

    const LevelCfg* copy = UnlimitedLevel::create(2, 7, 1, 3)->getLevelCfg();
    EXPECT_EQ(copy->getMovesLimit(), 23);
    EXPECT_EQ(copy->getLevelID(), 7);
    EXPECT_EQ(copy->getLevelType(), LevelType::Unlimited);
    // The main level keeps its 20 moves, so the 3 extra were added to a copy and not to the shared
    // configuration.
    EXPECT_EQ(config()->getLevelCfg(1)->getMovesLimit(), 20);
    // 20 moves less 50 would be -30, and the limit is held at 1.
    EXPECT_EQ(UnlimitedLevel::create(2, 7, 900, -50)->getLevelCfg()->getMovesLimit(), 1) << "level 1 stands in";
}

TEST_F(Unlimited, GiftsPayOnceAndFiveEditionsComeADayApart) {
    configure(R"({"UnlimitedLevelsReward": [{"ID": 1, "Coins": 1}, {"ID": 3, "Coins": 10}, {"ID": 4, "Coins": 100}]})");
    passAllLevels();
    for (int edition = 1; edition <= kMaxUnlimitedID; ++edition) {
        mode()->checkNewLevels();
        EXPECT_EQ(mode()->getUnlimitedID(), edition);
        claimAllGifts();
        relaunch();
        claimAllGifts();
        // Gifts 1 and 3 pay 1 and 10 coins, and gift 2 has no row. The row for ID 4 would add 100
        // if a gift out of range were paid, and the second round of claims would double the sum if
        // claims were not saved.
        EXPECT_EQ(coins(), 11 * edition);

        skip(kDay);
        mode()->checkNewLevels();
        EXPECT_FALSE(mode()->isLevelsEnable());
        skip(1);
    }
    mode()->checkNewLevels();
    EXPECT_EQ(mode()->getStatus(), UnlimitedStatus::Finished);
}

TEST_F(Unlimited, TheNextEditionWaitsItsDayThoughTheClockIsSetBack) {
    passAllLevels();
    // The time server's settings, if it answers.
    const std::pair<const char*, const char*> servers[] = {
        {"without the server", nullptr},
        {"with the server", "{}"},
        {"on a device forty days fast of the server", R"({"time": {"offset": -3456000}})"},
    };
    // The rows run in turn on one player, each going on from the edition that the last one opened.
    // They end at edition 4, within the five there are.
    for (const auto& [name, settings] : servers) {
        SCOPED_TRACE(name);
        if (settings) {
            ASSERT_TRUE(java_->configure(settings));
            fetchServerTime();
        }
        mode()->checkNewLevels();
        ASSERT_TRUE(mode()->isLevelsEnable());
        const int edition = mode()->getUnlimitedID();
        claimAllGifts();
        Clock::shiftWall(-2 * kDay);
        restart();
        mode()->checkNewLevels();
        EXPECT_FALSE(mode()->isLevelsEnable()) << "the clock set back";
        // The clock is put right before time passes, so the day and a second count from the
        // claims.
        Clock::shiftWall(2 * kDay);
        skip(kDay + 1);
        mode()->checkNewLevels();
        EXPECT_EQ(mode()->getUnlimitedID(), edition + 1);
    }
}

TEST_F(Unlimited, NewMainLevelsLeaveTwoDaysAndANewReleaseStartsOver) {
    load(*mode(), R"({"16": 1, "1": 3})");
    mode()->checkNewLevels();
    // With the clock set back, the end lies seven days ahead, but the time left is held to the two
    // days that new main levels allow.
    Clock::shiftWall(-5 * kDay);
    EXPECT_EQ(mode()->getRemainSeconds(), 2 * kDay);
    skip(2 * kDay);
    mode()->checkNewLevels();
    EXPECT_EQ(mode()->getStatus(), UnlimitedStatus::Closed);

    passAllLevels();
    load(*mode(), R"({"16": 1, "1": 3, "10": true, "11": true, "14": "0.9.0"})");
    mode()->claimReward(3);
    EXPECT_TRUE(mode()->isLevelsEnable());
    EXPECT_EQ(mode()->getUnlimitedID(), 1);
}

class DreamLadder : public LiveOpsTest {
protected:
    DreamLadder() {
        reachLevel(151);
        ladder()->checkNewDreamland();
    }

    DreamlandData* ladder() { return user()->getDreamlandData(); }

    void winStep(int coinsDrawn) {
        // Marks the level as begun, as play does. The win must clear the mark, since a restart
        // that finds it set sends the run back to step 1 with an empty pot.
        ladder()->markPlayingGame();
        ladder()->getLevelWithID(ladder()->getCurrentLevelID())->updateLevelStatus();
        ladder()->addReward(Reward::create(RewardType::Coins, coinsDrawn));
    }

    std::vector<int> packLevels() {
        std::vector<int> levels;
        for (int step = 1; step <= kDreamlandLevelCount; ++step)
            levels.push_back(ladder()->getLevelWithID(step)->getLevelID());
        return levels;
    }
};

TEST_F(DreamLadder, ARunSurvivesARestartButNotOneInTheMiddleOfALevel) {
    const std::vector<int> levels = packLevels();
    EXPECT_EQ(std::set(levels.begin(), levels.end()).size(), 9u);
    // Each three steps draw from the next hundred: step 5 has i = 4, and 4 / 3 + 1 = 2, so its
    // level lies in 200 to 299.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(levels[i] / 100, i / 3 + 1);

    winStep(100);
    winStep(50);
    restart();
    EXPECT_EQ(packLevels(), levels);
    EXPECT_EQ(ladder()->getCurrentLevelID(), 3);
    // Rewards of one type are merged in the pot, so 100 and 50 coins read as one entry.
    EXPECT_EQ(describe(ladder()->getRewards()), "1_150");

    ladder()->markPlayingGame();
    restart();
    EXPECT_EQ(ladder()->getCurrentLevelID(), 1);
    EXPECT_TRUE(ladder()->getRewards().empty());
}

TEST_F(DreamLadder, NoEditionOpensOverAnUnpaidPot) {
    winStep(100);
    skip(30 * kDay);
    EXPECT_FALSE(ladder()->checkNewDreamland());
    EXPECT_TRUE(ladder()->checkFinished());

    ladder()->markFinished();
    EXPECT_FALSE(ladder()->checkFinished());
    EXPECT_TRUE(ladder()->checkNewDreamland());
    EXPECT_TRUE(ladder()->getRewards().empty());

    // This edition has won nothing, so the next needs no markFinished() and opens a second after
    // seven days from its opening.
    skip(7 * kDay);
    EXPECT_FALSE(ladder()->checkNewDreamland());
    skip(1);
    EXPECT_TRUE(ladder()->checkNewDreamland()) << "an empty pot holds nothing up";
}

// The pot is saved as "type:count|type:count"; any other text is damage, so that a whole backup serves.
TEST_F(DreamLadder, APotOfAnotherFormIsDamage) {
    const struct {
        const char* json;
        std::string pot;
        bool isDamaged;
    } cases[] = {
        {R"({"11": "1:100|41:30"})", "1_100 41_30", false},
        {R"({"11": "x"})", "", true},
        {R"({"11": "5"})", "", true},
        {R"({"11": "1:100x|41:30"})", "41_30", true},
        {R"({"11": "1:100:7"})", "", true},
    };
    // Entries are judged one by one: "100x" is refused whole, not read as 100, while the sound
    // entry beside it is kept. The report still names the damage.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        const Retained<DreamlandData> read = make<DreamlandData>();
        const Retained<VTDecodeReport> report = VTDecodeReport::create();
        read->initWithCoder(VTCoder::getDecodeObject(parse(row.json), report));
        EXPECT_EQ(describe(read->getRewards()), row.pot);
        EXPECT_EQ(report->damage().empty(), !row.isDamaged) << report->damage();
    }
}

TEST_F(DreamLadder, EnergyComesBackAPointAtATime) {
    const EventCounter changes(kCustomEvent_DreamlandEnergy);
    // The player starts with three points, so the fourth cost is refused and sends no event.
    for (const bool paid : {true, true, true, false}) EXPECT_EQ(ladder()->costEnergy(1, true), paid);
    EXPECT_EQ(changes.count, 3);

    const auto expectEnergy = [&](int count, int hoursToNext) {
        restart();
        ladder()->updateEnergyRefillTime();
        EXPECT_EQ(ladder()->getEnergyCount(), count);
        EXPECT_EQ(ladder()->getEnergyRefillRemainSeconds(), hoursToNext * kHour);
    };
    // A point takes eight hours to come back. Ten hours bring one and count two towards the next,
    // which leaves six; a point added by hand does not restart that wait.
    skip(10 * kHour);
    expectEnergy(1, 6);
    ladder()->addEnergy(1, false);
    expectEnergy(2, 6);
    // The next refill would now be a hundred days off, so the wait is cut to one full interval of
    // eight hours. The two points stay.
    Clock::shiftWall(-100 * kDay);
    expectEnergy(2, 8);
    skip(8 * kHour);
    expectEnergy(3, 0);
}

TEST_F(DreamLadder, ChestsHoldDifferentEntriesInRoundCounts) {
    configure(R"({"DreamlandRewardCfg": [
        {"ID": 1, "Type": 1, "Min": 100, "Max": 220, "Weight": 9}, {"ID": 1, "Type": 21, "Min": 15, "Max": 90, "Weight": 1},
        {"ID": 1, "Type": 31, "Min": 1, "Max": 1, "Weight": 0}, {"ID": 2, "Type": 32, "Min": 1, "Max": 1, "Weight": 5}]})");
    std::map<std::string, int> draws;
    for (int i = 0; i < 1000; ++i) ++draws[describe(config()->getDreamlandRewardCfg()->getRandomRewards(1))];
    // Coins come as 100, 150 or 200, in either order with 21_15, which makes six texts. Coins have
    // weight 9 of 10 and so come first in about 900 of 1000 draws. The entry of weight 0 must
    // never appear.
    EXPECT_EQ(draws.size(), 6u);
    EXPECT_NEAR(draws["1_100 21_15"] + draws["1_150 21_15"] + draws["1_200 21_15"], 900, 40);
}

class Challenge : public LiveOpsTest {
protected:
    Challenge() {
        reachLevel(101);
        mode()->checkNewChallengeLevels();
    }

    ChallengeLevelsData* mode() { return user()->getChallengeLevelsData(); }

    void winUpTo(int level) {
        // Does nothing if the player is already there, so a test can only move forward with it.
        while (mode()->getCurrentLevelID() < level)
            mode()->getLevelWithID(mode()->getCurrentLevelID())->updateLevelStatus();
    }

    void abandonLevelFor(int seconds) {
        // The relaunch is a kill, so the mark and the time of play must be saved first for the
        // next launch to find the level abandoned.
        mode()->markNeedCostEnergy();
        user()->updateLastPlayingTime();
        DataManager::saveUserData();
        relaunch(seconds);
    }
};

TEST_F(Challenge, AFailureCostsEnergyAndFallsBackToTheCheckpoint) {
    for (const auto& [failed, checkpoint] : {std::pair{3, 1}, {8, 4}, {13, 9}}) {
        winUpTo(failed);
        EXPECT_TRUE(mode()->levelDidFailed());
        EXPECT_EQ(mode()->getCurrentLevelID(), checkpoint);
    }
    // The three failures above used up the three points, so there is none left to pay for a
    // fourth.
    EXPECT_FALSE(mode()->levelDidFailed());
}

TEST_F(Challenge, AStageStaysShownUntilItsChestIsClaimed) {
    struct Case {
        int current;
        int claimed;
        int stage;
        int dueGift;
    };
    const Case cases[] = {{1, 0, 1, 0}, {3, 0, 1, 0}, {4, 0, 1, 1},  {4, 1, 2, 0}, {8, 1, 2, 0},
                          {9, 1, 2, 2}, {9, 2, 3, 0}, {14, 2, 3, 3}, {14, 3, 3, 0}};
    // The rows build on each other, as levels and claims only go forward. At level 4 stage 1 is
    // over, yet it stays shown with gift 1 due, and claiming that gift brings stage 2. After the
    // last gift stage 3 stays, as there is no fourth.
    for (const Case& c : cases) {
        winUpTo(c.current);
        for (int gift = 1; gift <= c.claimed; ++gift) mode()->cliamReward(gift);
        EXPECT_EQ(mode()->getShownStage(), c.stage) << c.current << " " << c.claimed;
        EXPECT_EQ(mode()->getDueGift(), c.dueGift) << c.current << " " << c.claimed;
    }
}

TEST_F(Challenge, AnAbandonedLevelCountsAsFailedWhenTheGameWasLeft) {
    winUpTo(7);
    abandonLevelFor(40 * 60);
    EXPECT_EQ(mode()->getCurrentLevelID(), 4);
    // The failure took one of three points, and 40 minutes away covered the 30 that a refill
    // takes. The next absence of 10 minutes leaves 20 to wait, and the restart after it must not
    // charge the same failure twice.
    EXPECT_EQ(mode()->getEnergyCount(), 3);

    abandonLevelFor(10 * 60);
    restart();
    EXPECT_EQ(mode()->getEnergyCount(), 2);
    EXPECT_EQ(mode()->getEnergyRefillRemainSeconds(), 20 * 60);
}

TEST_F(Challenge, ThreeGiftsEndAnEditionAndTheChallengesComeRoundWeekly) {
    for (const int challenge : {1, 2, 3, 4, 5, 6, 1}) {
        EXPECT_EQ(mode()->getLevelWithID(2)->getChallengeID(), challenge);
        for (int gift = 1; gift <= kGiftCount; ++gift) {
            EXPECT_TRUE(mode()->isActive());
            mode()->cliamReward(gift);
        }
        restart();
        EXPECT_FALSE(mode()->isActive());
        // The week counts from the edition's opening, though its third gift ended it early. At
        // seven days exactly the next is still closed, and it opens a second later.
        skip(7 * kDay);
        EXPECT_FALSE(mode()->checkNewChallengeLevels());
        skip(1);
        EXPECT_TRUE(mode()->checkNewChallengeLevels());
    }
}

}  // namespace
}  // namespace plumvale
