#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#include "hub/PopupCheck.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/common/TimeWindow.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "merge/pinata/PinataPartyData.h"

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
    /// Seconds from its end until the next may open, where that is a pause of its own rather than the calendar's.
    std::optional<int> rest = std::nullopt;
    /// What the player takes of it that ends it for its day, week or window: a purchase or a claim.
    void (*take)(UserData& user) = nullptr;
    /// It runs on the server's clock, and without that it never opens.
    bool readsTheServer = false;
    /// Ended by its time, and the clock then set back before its beginning, it begins again now for its whole length,
    /// as its record's rule says. What the player took of it stays taken.
    bool comesBackWithTheClock = false;
    /// The town's level from which it opens, for one of the merge game's.
    int townLevel = 0;
    /// Its rest is its calendar's, which its record holds by the dates of what ended: a clock that ran ahead by less
    /// than a year and came back leaves the next waiting for the weekend where it ran, as one set back does.
    bool restsOnItsCalendar = false;
};

inline void PrintTo(const Feature& feature, std::ostream* out) {
    *out << feature.name;
}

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

int dailyBonusLeft(UserData& user) {
    DailyBonusData* bonus = user.getDailyBonusData();
    bonus->checkShouldRestDailyBonus();
    return bonus->checkDailyBonusAvailable() ? kDay - 1 - secondsIntoDay(*serverNow()) : 0;
}

constexpr int kToMonday = 36 * kHour;
/// From a weekend's end to the next Friday's beginning.
constexpr int kFridayAfter = 4 * kDay;

const Feature kFeatures[] = {
    {.name = "WeekendSale",
     .firstLevel = 1,
     .length = kToMonday,
     .lengthAfterClockBack = kToMonday + 3 * kDay,
     .visit = [](UserData& u) { return checkActive(u.getPurchaseData()->getWeekendSaleData()); },
     .settlingPurchase = [](UserData& u) { return u.getPurchaseData()->getWeekendSaleData()->getFirstProductID(); },
     .rest = kFridayAfter,
     .take = [](UserData& u) { LiveOpsTest::buy(u.getPurchaseData()->getWeekendSaleData()->getFirstProductID()); },
     .restsOnItsCalendar = true},
    {"HolidaySale", 1, 7 * kDay, 7 * kDay,
     [](UserData& u) { return checkActive(u.getPurchaseData()->getHolidaySaleData()); }},
    {"PlayOnOffer", 1, 600, 600, [](UserData& u) { return checkActive(u.getPurchaseData()->getPlayOnOfferData()); }},
    {.name = "Submarine",
     .firstLevel = 31,
     .length = 12 * kHour,
     .lengthAfterClockBack = 0,
     .visit = [](UserData& u) { return checkActive(u.getSubmarineData()); },
     .rest = 0},
    {"SeasonPass", 41, 20 * kDay, 20 * kDay, [](UserData& u) { return checkNew(u.getTreasureSeasonData()); }},
    {"EndlessTreasure", 46, 5 * kDay, 5 * kDay, [](UserData& u) { return checkNew(u.getEndlessTreasureData()); }},
    {"EndlessSale", 46, kToMonday, kToMonday + 3 * kDay,
     [](UserData& u) { return checkActive(u.getEndlessSaleData()); }, ABTestTag::EndlessSale},
    {.name = "Missions",
     .firstLevel = 71,
     .length = 7 * kDay - 12 * kHour,
     .lengthAfterClockBack = 7 * kDay - 12 * kHour,
     .visit = [](UserData& u) { return checkActive(u.getMissionData()); },
     .readsTheServer = true},
    {.name = "LuckyCoupon",
     .firstLevel = 76,
     .length = 2 * kDay,
     .lengthAfterClockBack = 2 * kDay,
     .visit = [](UserData& u) { return checkActive(u.getPurchaseData()->getLuckyCouponData()); },
     .rest = 15 * kDay,
     .take = [](UserData&) { LiveOpsTest::buy(IAPProductID::Coins1); },
     .comesBackWithTheClock = true},
    {"Race", 81, kToMonday, kToMonday + 3 * kDay, [](UserData& u) { return checkActive(u.getRaceChallenge()); }},
    {.name = "StarChallenge",
     .firstLevel = 91,
     .length = 7 * kDay,
     .lengthAfterClockBack = 7 * kDay,
     .visit = [](UserData& u) { return checkActive(u.getStarChallengeData()); },
     .rest = StarChallengeData::kEventCD * kDay},
    {.name = "ChallengeLevels",
     .firstLevel = 101,
     .length = 4 * kDay,
     .lengthAfterClockBack = 4 * kDay,
     .visit =
         [](UserData& u) {
             u.getChallengeLevelsData()->checkNewChallengeLevels();
             return u.getChallengeLevelsData()->getChallengeRemainSeconds();
         },
     .rest = 3 * kDay},
    {.name = "DreamLadder",
     .firstLevel = 151,
     .length = 3 * kDay,
     .lengthAfterClockBack = 3 * kDay,
     .visit =
         [](UserData& u) {
             u.getDreamlandData()->checkNewDreamland();
             return u.getDreamlandData()->getRemainSeconds();
         },
     .rest = 4 * kDay,
     .comesBackWithTheClock = true},
    // Running out of energy on the merge board opens it.
    {.name = "MergeEnergySale",
     .firstLevel = 1,
     .length = kHour,
     .lengthAfterClockBack = kHour,
     .visit = [](UserData&) { return checkActive(DataManager::currentMergeData()->getEnergySaleData()); },
     .rest = 12 * kHour},
    {"CrownRush", 1, 7 * kDay, 7 * kDay, [](UserData& u) { return u.getVaridAridData()->getRemainSeconds(); }},
    // A first win of one of its levels brings a new one, here the first.
    {"SpecialOffer", 1, kDay, kDay,
     [](UserData& u) {
         if (u.getPurchaseData()->getSpecialOfferTime() <= 0) u.getPurchaseData()->checkNewSpecialOffer();
         return u.getPurchaseData()->getSpecialOfferRemainSeconds();
     }},
    {.name = "PinataParty",
     .firstLevel = 1,
     .length = kToMonday,
     .lengthAfterClockBack = kToMonday + 3 * kDay,
     .visit = [](UserData&) { return checkActive(DataManager::currentMergeData()->getPinataPartyData()); },
     .townLevel = MergeConstant::kPinataPartyUnlockLevel},
    // Open while the day's gift waits, to the server's midnight.
    {.name = "DailyBonus",
     .firstLevel = 1,
     .length = 12 * kHour,
     .lengthAfterClockBack = 12 * kHour,
     .visit = &dailyBonusLeft,
     .rest = 0,
     .take = [](UserData& u) { u.getDailyBonusData()->claimReward(); },
     .readsTheServer = true},
};

/// The row of the feature whose window a check of the hubs' chains opens, empty for one that opens none, and null past
/// the last check. A check added without its answer here does not compile.
const char* featureOpenedBy(PopupCheck check) {
    switch (check) {
        // The hubs' own, and what counts wins, stars or a bank's coins rather than time (the bank's discount day is the
        // `Sales` tests').
        case PopupCheck::UnlockBooster:
        case PopupCheck::PendingTransaction:
        case PopupCheck::Rate:
        case PopupCheck::NewVersion:
        case PopupCheck::PersonalizedAds:
        case PopupCheck::NewStarLevel:
        case PopupCheck::UnlockLevel:
        case PopupCheck::MergeGuide:
        case PopupCheck::BuildingOnEntry:
        case PopupCheck::TownLevelUp:
        case PopupCheck::WinStreak:
        case PopupCheck::PiggyBank:
        // Editions that the last main level opens, not the clock; the day between two is the `Unlimited` tests'.
        case PopupCheck::UnlimitedGift:
        case PopupCheck::UnlimitedUnlock:
        case PopupCheck::UnlimitedLevels:
        // The videos of a day, which count rather than run: `VideosOfADay` moves their clock.
        case PopupCheck::VideoSpin:
        // Measured from the last launch, whichever clock moved.
        case PopupCheck::WelcomeBackReward: return "";
        case PopupCheck::NewCrown:
        case PopupCheck::VaridAridFinished: return "CrownRush";
        case PopupCheck::TreasureSeasonMedal:
        case PopupCheck::TreasureSeasonLevelUp:
        case PopupCheck::TreasureSeasonFinished:
        case PopupCheck::TreasureSeasonOpen: return "SeasonPass";
        case PopupCheck::RaceChallenge: return "Race";
        case PopupCheck::StarChallenge: return "StarChallenge";
        case PopupCheck::DailyBonus: return "DailyBonus";
        case PopupCheck::SpecialOffer: return "SpecialOffer";
        case PopupCheck::HolidaySale:
        case PopupCheck::HolidaySaleFinished: return "HolidaySale";
        case PopupCheck::WeekendSale: return "WeekendSale";
        case PopupCheck::LuckyCoupon: return "LuckyCoupon";
        case PopupCheck::MergeEnergySale:
        case PopupCheck::MergeEnergySaleFinished: return "MergeEnergySale";
        case PopupCheck::ChellengeLevels: return "ChallengeLevels";
        case PopupCheck::EndlessTreasureOpen:
        case PopupCheck::EndlessTreasureFinished: return "EndlessTreasure";
        case PopupCheck::EndlessSale: return "EndlessSale";
        case PopupCheck::DreamlandOpen:
        case PopupCheck::DreamlandFinished: return "DreamLadder";
        case PopupCheck::Submarine: return "Submarine";
        case PopupCheck::Mission: return "Missions";
        case PopupCheck::PinataPartyStart:
        case PopupCheck::PinataPartyTimeout:
        case PopupCheck::PinataPartyMain: return "PinataParty";
    }
    return nullptr;
}

TEST(EveryTimedFeature, EachCheckOfTheHubsThatOpensAWindowHasItsRow) {
    int checks = 0;
    for (const char* name; (name = featureOpenedBy(static_cast<PopupCheck>(checks))); ++checks) {
        if (*name == 0) continue;
        EXPECT_TRUE(std::ranges::any_of(kFeatures, [&](const Feature& feature) { return feature.name == name; }))
            << name;
    }
    EXPECT_GT(checks, static_cast<int>(PopupCheck::PinataPartyMain));
}

/// A player who has come as far as the feature opens from.
class FeatureTest : public LiveOpsTest {
protected:
    static void reach(const Feature& feature, int level) {
        reachLevel(level);
        if (feature.townLevel > 0) reachTownLevel(feature.townLevel);
    }
    static void reach(const Feature& feature) { reach(feature, feature.firstLevel); }
};

class EveryFeature : public FeatureTest, public ::testing::WithParamInterface<Feature> {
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
        reach(feature, feature.firstLevel - 1);
        EXPECT_EQ(visit(), 0);
    }
    reach(feature);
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
    reach(feature);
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
    reach(feature);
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

/// How the server's clock stands to the device's, which is the one that the player sets, and how the player moves
/// the device's.
struct ServerClock {
    std::string name;
    /// The host's settings of its time server.
    const char* settings;
    /// Set back past the whole of what ended and its rest, rather than to just before its beginning.
    bool pastItsRest = false;
    /// Seconds that the device's clock runs ahead of the server's as the feature opens, and is then put right where
    /// the others are set back.
    int ranAhead = 0;
};

inline void PrintTo(const ServerClock& clock, std::ostream* out) {
    *out << clock.name;
}

constexpr char kWithoutTheServer[] = R"({"time": {"available": false}})";
constexpr char kFortyDaysSlow[] = R"({"time": {"offset": 3456000}})";
constexpr char kFortyDaysFast[] = R"({"time": {"offset": -3456000}})";

const ServerClock kServerClocks[] = {
    {"WithoutTheServer", kWithoutTheServer},
    {"FortyDaysSlow", kFortyDaysSlow},
    {"FortyDaysFast", kFortyDaysFast},
};

/// The clocks on which what rests after its end is tried, and those moved further: a rest is measured on one clock.
const ServerClock kRestClocks[] = {
    kServerClocks[0],
    kServerClocks[1],
    kServerClocks[2],
    {"WithoutTheServerSetBackPastItsRest", kWithoutTheServer, true},
    {"FortyDaysSlowSetBackPastItsRest", kFortyDaysSlow, true},
    {"FortyDaysFastSetBackPastItsRest", kFortyDaysFast, true},
    // Six weeks, so that it opens on the weekday that the true date is.
    {.name = "RanAheadOfTheServer", .settings = "{}", .ranAhead = 42 * kDay},
};

class EveryFeatureOnEveryClock : public FeatureTest,
                                 public ::testing::WithParamInterface<std::tuple<Feature, ServerClock>> {
protected:
    EveryFeatureOnEveryClock() {
        EXPECT_TRUE(java_->configure(clock().settings));
        fetchServerTime();
        user()->getABTestData()->resetABTest3(feature().group);
    }

    static const Feature& feature() { return std::get<0>(GetParam()); }
    static const ServerClock& clock() { return std::get<1>(GetParam()); }
    static bool serverAnswers() { return serverNow().has_value(); }
    int visit() { return feature().visit(*user()); }
    int longest() const { return std::max(feature().length, feature().lengthAfterClockBack); }

    /// Opens it, and says whether it may open on this clock at all.
    bool open() {
        Clock::shiftWall(clock().ranAhead);
        reach(feature());
        const int left = visit();
        if (feature().readsTheServer && !serverAnswers()) {
            EXPECT_EQ(left, 0) << "open without the server's time";
            return false;
        }
        EXPECT_GT(left, 0) << "not open when due";
        EXPECT_LE(left, longest());
        return left > 0;
    }

    /// Moves the device's clock to `before` the beginning of the window that ends in `left` seconds, or past it and
    /// its rest as the clock says, and gives how far it moved it.
    double setBackBeforeItsBeginning(double left, double before) {
        const double pastItsRest = longest() + feature().rest.value_or(0) + kDay;
        const double back = longest() - left + (clock().pastItsRest ? pastItsRest : before);
        Clock::shiftWall(-back);
        return back;
    }
};

/// What rests after its end, on more clocks.
class EveryRestOnEveryClock : public EveryFeatureOnEveryClock {};

TEST_P(EveryRestOnEveryClock, ARestMeasuredOnOneClockOpensNoOtherBeforeItsEnd) {
    const int rest = *feature().rest;
    const int ranAhead = clock().ranAhead;
    if (ranAhead > 0 && feature().restsOnItsCalendar) GTEST_SKIP() << "the next waits for its weekend";
    if (!open()) return;
    // Ended by its time, and then by what the player takes of the next, which opens where the clock is right.
    for (const bool takes : {false, true}) {
        SCOPED_TRACE(takes ? "taken" : "ended");
        if (takes && (!feature().take || ranAhead > 0)) break;
        const double left = visit();
        const double end = deviceNow() + left;
        if (takes) {
            feature().take(*user());
            EXPECT_EQ(visit(), 0) << "open once taken";
        } else {
            skip(left + 1);
            EXPECT_EQ(visit(), 0) << "open at its end";
        }
        // A clock that ran ahead is put right, which leaves what ended as far ahead as a clock set back does.
        double back = ranAhead;
        if (ranAhead > 0) {
            Clock::shiftWall(-ranAhead);
        } else {
            back = setBackBeforeItsBeginning(end - deviceNow(), kHour);
        }
        restart();
        if (!takes && feature().comesBackWithTheClock) {
            EXPECT_NEAR(visit(), feature().length, 1) << "with the clock set back before its beginning";
            continue;
        }
        EXPECT_EQ(visit(), 0) << "open with the clock set back before its beginning";
        if (ranAhead == 0) {
            Clock::shiftWall(back);
            restart();
            EXPECT_EQ(visit(), 0) << "open with the clock put right";
        }
        // Its rest ends where it would on a clock that is right: as far from its end on the server's clock.
        skip(end - ranAhead + rest - kSecondsPerMinute - deviceNow());
        EXPECT_EQ(visit(), 0) << "open a minute before its rest is over";
        skip(2 * kSecondsPerMinute);
        EXPECT_GT(visit(), 0) << "not open once its rest is over";
    }
}

TEST_P(EveryFeatureOnEveryClock, RunsOnAndPaysOnceWithItsClockMovedAcrossItsBoundsWithinARun) {
    if (!open()) return;
    const int left = visit();
    // Back across its beginning, and on again: it runs on, no longer than it ran.
    const double back = setBackBeforeItsBeginning(left, kSecondsPerMinute);
    EXPECT_LE(visit(), longest() + kSecondsPerMinute) << "before its beginning";
    Clock::shiftWall(back);
    const int again = visit();
    EXPECT_GT(again, 0) << "closed with the clock back where it was";
    EXPECT_LE(again, left + kSecondsPerMinute);

    // On across its end, and back: where the next waits for a rest of its own, nothing longer than what was left.
    const double on = again + kSecondsPerMinute;
    Clock::shiftWall(on);
    const int past = visit();
    if (feature().rest > 0) {
        EXPECT_EQ(past, 0) << "open past its end, within its rest";
    }
    Clock::shiftWall(-on);
    const int returned = visit();
    if (feature().rest) {
        EXPECT_LE(returned, again + 1);
    }

    // Taken, it stays taken wherever the clock is moved in its window, and a clock moved past its end and back brings
    // no other before its rest.
    if (!feature().take || visit() == 0) return;
    feature().take(*user());
    const int taken = visit();
    EXPECT_EQ(taken, 0) << "open once taken";
    for (const double move : {-back, back, on, -on}) {
        Clock::shiftWall(move);
        const int moved = visit();
        if (move != on || feature().rest > 0) {
            EXPECT_EQ(moved, 0) << "open again, moved by " << move;
        }
    }
}

const auto kFeatureAndClockName = [](const auto& info) {
    return std::get<0>(info.param).name + std::get<1>(info.param).name;
};
INSTANTIATE_TEST_SUITE_P(, EveryFeatureOnEveryClock,
                         ::testing::Combine(::testing::ValuesIn(kFeatures), ::testing::ValuesIn(kServerClocks)),
                         kFeatureAndClockName);
/// Those that rest for a pause of their own after their end, rather than follow at once or when their calendar says.
std::vector<Feature> featuresThatRest() {
    std::vector<Feature> resting;
    std::ranges::copy_if(kFeatures, std::back_inserter(resting), [](const Feature& f) { return f.rest > 0; });
    return resting;
}

INSTANTIATE_TEST_SUITE_P(, EveryRestOnEveryClock,
                         ::testing::Combine(::testing::ValuesIn(featuresThatRest()), ::testing::ValuesIn(kRestClocks)),
                         kFeatureAndClockName);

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
