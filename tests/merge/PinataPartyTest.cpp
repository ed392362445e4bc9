/*
 * Checks a weekly party against a clock that the tests move by hand. The fixture sets three reward
 * steps and town level 9; the tests then open the party, shift time or restart, and read its state
 * again. The first tests cover when a party may open, the last two what becomes of its bats,
 * smashes and unpaid steps. Asking whether it opens also makes the party update itself.
 */
#include "app/config/DataConfig.h"
#include "engine/system/Clock.h"
#include "liveops/common/EventWeek.h"
#include "merge/MergeTest.h"
#include "support/ClockOffsets.h"

namespace plumvale {
namespace {

/// The clock starts on a Saturday at noon.
class PinataParty : public MergeTest {
protected:
    // Twelve hours are left of Saturday and 24 of Sunday; the party ends as Monday begins.
    static constexpr int kUntilMonday = 36 * kSecondsPerHour;

    void SetUp() override {
        Clock::setTimeZone("UTC");
        MergeTest::SetUp();
        DataConfig::shareInstance()->parsePinataPartyCfg(dictionary(R"({"rows": [
            {"Step": 1, "Count": 20, "Rewards": "401_10|1_5"},
            {"Step": 2, "Count": 10, "Rewards": "401_7"},
            {"Step": 3, "Count": 40, "Rewards": "1_1000"}]})")
                                                             ->get<VTArray>("rows"));
        reachTownLevel(9);
    }

    static PinataPartyData* party() { return merge()->getPinataPartyData(); }
    static bool opens() {
        party()->checkActive();
        return party()->isActive();
    }
};

TEST_F(PinataParty, RunsOnceAWeekFromThursdayToSunday) {
    reachTownLevel(8);
    EXPECT_FALSE(opens());
    reachTownLevel(9);
    ASSERT_TRUE(opens());
    EXPECT_NEAR(party()->getRemainSeconds(), kUntilMonday, 1);
    party()->didFinished();
    restart(kSecondsPerHour);
    EXPECT_FALSE(opens()) << "finished early";
    skip(4 * kSecondsPerDay);
    EXPECT_FALSE(opens()) << "Wednesday";
    // From Wednesday 13:00 this leads to Sunday 23:30, too late to open a party even in a week
    // that has had none. The next four days lead to Thursday 23:30.
    skip(4 * kSecondsPerDay + 10.5 * kSecondsPerHour);
    EXPECT_FALSE(opens()) << "Sunday, half an hour before midnight";
    skip(4 * kSecondsPerDay);
    EXPECT_TRUE(opens());
    EXPECT_TRUE(party()->canAutoShowStart());
}

TEST_F(PinataParty, AClockSetBackGainsNoWeeks) {
    ASSERT_TRUE(opens());
    Clock::shiftWall(-3 * kSecondsPerWeek);
    EXPECT_NEAR(party()->getRemainSeconds(), kUntilMonday, 1);
}

TEST_F(PinataParty, OneFinishedWhereAClockThatRanFarAheadLeftItKeepsTheNextAwayNoLonger) {
    // A Saturday at noon, as the true date is.
    constexpr double kAhead = 578.0 * kSecondsPerWeek;
    fetchServerTime();
    ASSERT_TRUE(opens());
    party()->didFinished();
    // A whole number of weeks keeps the weekday and the hour, so the party is due ahead as well,
    // and 36 hours remain once the clock is back.
    Clock::shiftWall(kAhead);
    restart();
    ASSERT_TRUE(opens()) << "not open ahead";
    party()->didFinished();
    Clock::shiftWall(-kAhead);
    restart();
    EXPECT_TRUE(opens());
    EXPECT_NEAR(party()->getRemainSeconds(), kUntilMonday, 1);
}

TEST_F(PinataParty, OneFinishedOnADeviceFastOrSlowOpensOnlyTheNextWeek) {
    fetchServerTime();
    expectOneEventAWeekOnEachClock(
        {.opens = opens, .finish = [] { party()->didFinished(); }, .restart = [] { restart(); }, .daysToOpening = 3});
}

TEST_F(PinataParty, SmashesCarryOverAndBatsRunOut) {
    ASSERT_TRUE(opens());
    party()->addBatCount(22);
    party()->setSmashBoost(10);
    int smashes = 0;
    for (int smash = 0; smash < 3; ++smash) {
        const auto [count, isCritical] = party()->smashPinata();
        EXPECT_EQ(count, isCritical ? 100 : 10);
        smashes += count;
    }
    EXPECT_EQ(party()->smashPinata().count, 0) << "seven bats are left";
    // Seven bats cannot pay for a boost of ten, so it drops to five, and the restart must keep
    // that.
    EXPECT_TRUE(party()->checkSmashBoost());
    party()->didClaimReward();

    restart();
    EXPECT_EQ(party()->getSmashBoost(), 5);
    EXPECT_EQ(party()->getBatCount(), 7);
    EXPECT_EQ(party()->getIndex(), 2);
    // One claim takes the 20 of step 1 off the count and goes no further: three plain smashes
    // leave 30 - 20 = 10, though that would already fill step 2.
    EXPECT_EQ(party()->getSmashCount(), smashes - 20);
}

TEST_F(PinataParty, OneThatRanOutOwesWhatItsBatsWouldHaveReached) {
    ASSERT_TRUE(opens());
    party()->addBatCount(20);
    party()->didClaimReward();
    DataConfig::shareInstance()->parsePinataPartyCfg(VTArray::create());

    restart(kSecondsPerWeek);
    ASSERT_TRUE(opens());
    EXPECT_TRUE(party()->isExpired()) << "no new party replaces one that is unpaid";
    const RewardList owed = party()->getUnclimedRewards();
    ASSERT_EQ(owed.size(), 2u);
    EXPECT_EQ(owed[0]->getCount(), 5);
    // The bats reach steps 1 and 2, which need 20 + 10, but not the 40 of step 3. Rewards of one
    // kind are added up: 10 + 7 = 17.
    EXPECT_EQ(owed[1]->getCount(), 17);
}

}  // namespace
}  // namespace plumvale
