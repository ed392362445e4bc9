#include "liveops/LiveOpsTest.h"

namespace plumvale {
namespace {

/// What all timed features have in common, and the numbers in which they differ.
struct Feature {
    std::string name;
    int firstLevel;
    /// Seconds left when it opens, on Saturday at noon.
    int length;
    /// Seconds left when the clock is then set back ten days.
    int lengthAfterClockBack;
    /// Lets the feature open if it is due, as the hub does, and gives the seconds left.
    int (*visit)(UserData& user);
    ABTestTag group = ABTestTag::EndlessTreasure;
    /// The purchase that settles it while it runs, for one whose settled record holds its dates.
    IAPProductID (*settlingPurchase)(UserData& user) = nullptr;
};

template <class Record>
int checkActive(Record* record) {
    record->checkActive();
    return record->getRemainSeconds();
}

template <class Record>
int checkNew(Record* record) {
    record->checkNew();
    return record->getRemainSeconds();
}

constexpr int kToMonday = 36 * kHour;

const Feature kFeatures[] = {
    {"WeekendSale", 1, kToMonday, kToMonday + 3 * kDay,
     [](UserData& u) { return checkActive(u.getPurchaseData()->getWeekendSaleData()); }, ABTestTag::EndlessTreasure,
     [](UserData& u) { return u.getPurchaseData()->getWeekendSaleData()->getFirstProductID(); }},
    {"HolidaySale", 1, 7 * kDay, 7 * kDay,
     [](UserData& u) { return checkActive(u.getPurchaseData()->getHolidaySaleData()); }},
    {"PlayOnOffer", 1, 600, 600, [](UserData& u) { return checkActive(u.getPurchaseData()->getPlayOnOfferData()); }},
    {"Submarine", 31, 12 * kHour, 0, [](UserData& u) { return checkActive(u.getSubmarineData()); }},
    {"SeasonPass", 41, 20 * kDay, 20 * kDay, [](UserData& u) { return checkNew(u.getTreasureSeasonData()); }},
    {"EndlessTreasure", 46, 5 * kDay, 5 * kDay, [](UserData& u) { return checkNew(u.getEndlessTreasureData()); }},
    {"EndlessSale", 46, kToMonday, kToMonday + 3 * kDay,
     [](UserData& u) { return checkActive(u.getEndlessSaleData()); }, ABTestTag::EndlessSale},
    {"Missions", 71, 7 * kDay - 12 * kHour, 7 * kDay - 12 * kHour,
     [](UserData& u) { return checkActive(u.getMissionData()); }},
    {"LuckyCoupon", 76, 2 * kDay, 2 * kDay,
     [](UserData& u) { return checkActive(u.getPurchaseData()->getLuckyCouponData()); }},
    {"Race", 81, kToMonday, kToMonday + 3 * kDay, [](UserData& u) { return checkActive(u.getRaceChallenge()); }},
    {"StarChallenge", 91, 7 * kDay, 7 * kDay, [](UserData& u) { return checkActive(u.getStarChallengeData()); }},
    {"ChallengeLevels", 101, 4 * kDay, 4 * kDay,
     [](UserData& u) {
         u.getChallengeLevelsData()->checkNewChallengeLevels();
         return u.getChallengeLevelsData()->getChallengeRemainSeconds();
     }},
    {"DreamLadder", 151, 3 * kDay, 3 * kDay,
     [](UserData& u) {
         u.getDreamlandData()->checkNewDreamland();
         return u.getDreamlandData()->getRemainSeconds();
     }},
};

class EveryFeature : public LiveOpsTest, public ::testing::WithParamInterface<Feature> {
protected:
    EveryFeature() {
        fetchServerTime();
        user()->getABTestData()->resetABTest3(GetParam().group);
    }

    int visit() { return GetParam().visit(*user()); }
};

TEST_P(EveryFeature, OpensAtItsLevelSurvivesARestartAndEnds) {
    const Feature& feature = GetParam();
    if (feature.firstLevel > 1) {
        reachLevel(feature.firstLevel - 1);
        EXPECT_EQ(visit(), 0);
    }
    reachLevel(feature.firstLevel);
    ASSERT_NEAR(visit(), feature.length, 1);

    skip(60);
    restart();
    EXPECT_NEAR(visit(), feature.length - 60, 1);

    // This stops a fraction of a second short of the end, at which a daily event would open again.
    skip(visit());
    EXPECT_EQ(visit(), 0);
}

TEST_P(EveryFeature, CopesWithAClockSetBack) {
    const Feature& feature = GetParam();
    reachLevel(feature.firstLevel);
    ASSERT_GT(visit(), 0);

    Clock::shiftWall(-10 * kDay);
    EXPECT_NEAR(visit(), feature.lengthAfterClockBack, 1);
    restart();
    EXPECT_NEAR(visit(), feature.lengthAfterClockBack, 1);
}

TEST_P(EveryFeature, CopesWithAClockThatRanFarAheadAndCameBack) {
    // Whole weeks, so that each launch is on a Saturday at noon: to where seconds overflow 32 bits, and into the next
    // century, past where an int's seconds from now reach.
    constexpr double kWeek = 7.0 * kDay;
    const Feature& feature = GetParam();
    reachLevel(feature.firstLevel);
    ASSERT_GT(visit(), 0);
    for (const double ahead : {578 * kWeek, 3809 * kWeek}) {
        SCOPED_TRACE(ahead / kWeek);
        Clock::shiftWall(ahead);
        restart();
        // One that its calendar or the server's clock keeps from opening there holds no date there.
        const bool openedAhead = visit() > 0;
        // Settled there, it holds its dates, which keep the true date's from opening unless they are seen through.
        if (openedAhead && feature.settlingPurchase) {
            buy(feature.settlingPurchase(*user()));
            ASSERT_EQ(visit(), 0) << "not settled";
        }
        Clock::shiftWall(-ahead);
        for (int launch = 0; launch < 2; ++launch) {
            restart();
            const int left = visit();
            EXPECT_LE(left, feature.length + 1);
            if (openedAhead) {
                EXPECT_NEAR(left, feature.length, 1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryFeature, ::testing::ValuesIn(kFeatures),
                         [](const auto& info) { return info.param.name; });

using Openings = LiveOpsTest;

TEST_F(Openings, ARaceOverWhereAClockThatRanFarAheadLeftItKeepsTheNextFromThePlayerNoLonger) {
    // A Saturday at noon, as the true date is.
    constexpr double kAhead = 578.0 * 7 * kDay;
    RaceChallenge* race = user()->getRaceChallenge();
    fetchServerTime();
    reachLevel(81);
    ASSERT_GT(checkActive(race), 0);
    race->didFinished();
    Clock::shiftWall(kAhead);
    restart();
    race = user()->getRaceChallenge();
    ASSERT_GT(checkActive(race), 0) << "not open ahead";
    race->didFinished();
    Clock::shiftWall(-kAhead);
    restart();
    EXPECT_NEAR(checkActive(user()->getRaceChallenge()), kToMonday, 1);
}

TEST_F(Openings, NoLongEventOpensForAPlayerAboutToRunOutOfLevels) {
    fetchServerTime();
    const auto opensAt = [&](int level, auto* fresh) {
        reachLevel(level);
        return checkActive(fresh) > 0;
    };
    EXPECT_TRUE(opensAt(3011, make<MissionData>()));
    EXPECT_FALSE(opensAt(3012, make<MissionData>()));
    EXPECT_TRUE(opensAt(3015, make<RaceChallenge>()));
    EXPECT_FALSE(opensAt(3016, make<RaceChallenge>()));
    EXPECT_TRUE(opensAt(3021, make<StarChallengeData>()));
    EXPECT_FALSE(opensAt(3022, make<StarChallengeData>()));
    EXPECT_EQ(checkNew(make<TreasureSeasonData>()), 0);
}

}  // namespace
}  // namespace plumvale
