/*
 * Checks the real configuration against what the dialogs can show and what the reward code can
 * pay. The tests walk each table through config() and hand its reward lists to fits together with
 * the number of places on the screen. Chains of steps go through expectSoundChain, which also
 * checks their numbering and products. The tables are only read; the holiday test alone also opens
 * sales from them.
 */
#include "liveops/LiveOpsTest.h"
#include "liveops/bonuses/DailyBonusCfg.h"
#include "liveops/common/RewardLists.h"
#include "liveops/modes/ChallengeLevelsReward.h"
#include "liveops/modes/DreamlandRewardCfg.h"
#include "liveops/modes/UnlimitedLevelsCfg.h"
#include "platform/purchases/IAPManager.h"

namespace plumvale {
namespace {

/// The limits that the screens put on the configuration in the package.
class ShippedConfig : public LiveOpsTest {
protected:
    /// Whether a screen with so many places can show and pay these rewards.
    static ::testing::AssertionResult fits(const RewardList& rewards, std::size_t places) {
        // A payable reward has a positive count and a definite type. Names are compared instead of
        // types, so a type that merely reads as None is refused too. Random boosters are refused
        // because they do not say which booster is paid.
        const auto isPayable = [](const Reward* reward) {
            return reward->getCount() > 0 && !isRandomBoosterReward(reward->getType()) &&
                   reward->getRewardName() != Reward::getRewardName(RewardType::None);
        };
        // An empty list fails as well, since all_of alone would accept it and the dialog would
        // have nothing to show.
        if (!rewards.empty() && rewards.size() <= places && std::ranges::all_of(rewards, isPayable))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << '"' << describe(rewards) << "\" in " << places << " places";
    }

    // Steps must be numbered 1, 2, 3 without a gap, and a step that is not free must carry a
    // product of the endless sales.
    static void expectSoundChain(const auto& chain) {
        int expected = 1;
        for (const auto& [index, step] : chain) {
            EXPECT_EQ(index, expected++);
            EXPECT_TRUE(fits(step->getRewards(), 3));
            EXPECT_TRUE(step->isFree() || IAPProductCfg::isEndlessSale(step->getProductID()));
        }
        // After the last step, expected is one more than the number of steps, so six steps end at
        // 7 and are the fewest that pass.
        EXPECT_GT(expected, 6);
    }
};

// The medals of all days are summed first, since a box may need any share of the total. A box
// asking for more than every mission together gives could never be opened.
TEST_F(ShippedConfig, MissionsFillSevenDaysAndCanOpenEveryBox) {
    int medals = 0;
    for (int day = 1; day <= MissionData::kMaxDay; ++day) {
        const auto& missions = config()->getMissionGroupCfg(day)->getMissionCfgs();
        std::set<MissionID> kinds;
        for (const MissionCfg* mission : missions) {
            // insert reports whether the kind was new, so a mission that appears twice on one day
            // fails here.
            EXPECT_TRUE(kinds.insert(mission->getMissionID()).second) << day;
            EXPECT_TRUE(fits({mission->getReward()}, 1));
            medals += mission->getMedals();
        }
        EXPECT_LE(kinds.size(), 5u);
    }
    for (int box = 1; box <= MissionData::kBoxCount; ++box) {
        EXPECT_LE(config()->getMissionBoxCfg(box)->getMedals(), medals);
        EXPECT_TRUE(fits(config()->getMissionBoxCfg(box)->getRewards(), 4));
    }
}

// Each table pays one reward on days 1 to 6 and three on day 7. The chests run from -2, so the
// numbers below 1 need a configuration too.
TEST_F(ShippedConfig, BonusesFitTheirDialogs) {
    for (int table = 1; table <= 5; ++table) {
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(config()->getDailyBonusCfg(table)->getDailyBonusReward(day).size(), day < 7 ? 1u : 3u);
    }
    for (const int day : {kMonthlyGift_Day1, kMonthlyGift_Day2, kMonthlyGift_Day3, kMonthlyGift_Day4}) {
        EXPECT_TRUE(fits(toRewardList(config()->getMonthlyBonusReward(day)), 3));
    }
    for (int chest = -2; chest <= 12; ++chest)
        EXPECT_TRUE(fits(config()->getStarChestRewardCfg(chest)->getRewards(), 2));
    EXPECT_TRUE(fits(config()->getWelcomeBackReward(), 5));
    EXPECT_TRUE(fits(config()->getJackpotRewards(), 3));

    using enum RewardType;
    std::vector<RewardType> wheel;
    for (int slot = 1; slot <= 8; ++slot) wheel.push_back(config()->getVideoSpinReward(slot)->getType());
    // The vectors are compared in order: the right rewards in the wrong slots fail as well.
    EXPECT_EQ(wheel, (std::vector{Coins, Life, Booster1, Coins, Booster2, Coins, Booster3, UnlimitedLives}));
}

TEST_F(ShippedConfig, LaddersAndChainsHaveNoGaps) {
    // Level 0 is included, and each level needs rewards for both values of pro, because an empty
    // list does not fit.
    for (int level = 0; level <= kTreasureSeasonMaxLevelID; ++level) {
        for (const bool pro : {false, true})
            EXPECT_TRUE(fits(config()->getTreasureSeasonCfg(5)->getRewards(level, pro), 4));
    }
    for (int step = 0; step <= kVaridArid_Rewards; ++step)
        EXPECT_TRUE(fits(toRewardList(config()->getVaridAridCfg(2)->getVaridAridReward(step)), 3));
    // The step count is also a constant in the code, so a longer or shorter table has to change it
    // too.
    EXPECT_EQ(std::ssize(config()->getEndlessTreasureRewards()), EndlessTreasureData::kStepCount);
    expectSoundChain(config()->getEndlessTreasureRewards());
    expectSoundChain(config()->getEndlessSaleRewards_6X());
    expectSoundChain(config()->getEndlessSaleRewards_3X());

    for (int gift = 1; gift <= kGiftCount; ++gift) {
        EXPECT_TRUE(fits(config()->getChallengeLevelsReward()->getRewards(gift), 4));
        EXPECT_TRUE(fits(config()->getUnlimitedLevelsReward()->getRewards(gift), 4));
    }
    for (int edition = 1; edition <= kMaxUnlimitedID; ++edition) {
        for (int index = 1; index <= kUnlimitedLevelCount; ++index) {
            const int level = config()->getUnlimitedLevelsCfg()->getLevelID(edition, index);
            // Level 1 is excluded and the last level is allowed, so each edition refers to levels
            // that exist.
            EXPECT_TRUE(level > 1 && level <= kMaxLevelID) << edition << '_' << index;
        }
    }
}

// The levels of all rounds are added up for each race type and may not exceed the minimum number
// of levels of an event, so a player with only that many can still finish. Boat races pay three
// places, balloon races one.
TEST_F(ShippedConfig, RacesCanBeFinishedAndPayEveryWinningPlace) {
    for (const auto& [type, places] : {std::pair{RaceType::Boat, 3}, {RaceType::Balloon, 1}}) {
        int levels = 0;
        for (int roundID = 1; roundID <= RaceCfg::kMaxRound; ++roundID) {
            const RaceRoundCfg* round = config()->getRaceRoundCfg(type, roundID);
            levels += round->getLevels();
            for (int place = 1; place <= places; ++place)
                EXPECT_TRUE(fits(round->getRewardBox(place)->getRewards(), 3));
        }
        EXPECT_LE(levels, RaceCfg::kEventMinLevels);
    }
}

TEST_F(ShippedConfig, TheDreamLadderFillsThreeChestsAndAtMostFivePlaces) {
    RewardList pot;
    // The draws are random, so many are taken: the remainder turns 0, 1, 2 into 1, 2, 3, a hundred
    // times each. All chests go into one pot, which merges into at least as many kinds as a single
    // run would.
    for (int draw = 0; draw < 300; ++draw) {
        const RewardList chests = config()->getDreamlandRewardCfg()->getRandomRewards(draw % 3 + 1);
        ASSERT_EQ(chests.size(), 3u);
        appendRewards(pot, chests);
    }
    EXPECT_TRUE(fits(mergeRewards(pot), 5));
}

TEST_F(ShippedConfig, HolidaysDoNotOverlapAndSellRealProducts) {
    const auto& sales = config()->getHolidaySaleCfgs();
    // The first sale has to cover the test's own date.
    EXPECT_TRUE(sales.front()->isInPeriod(VTDate()));
    EXPECT_GT(sales.back()->getEndDate()->getYear(), 2030);

    std::set<HolidaySaleID> themes;
    const HolidaySaleCfg* previous = nullptr;
    for (const HolidaySaleCfg* sale : sales) {
        SCOPED_TRACE(sale->getStartDate()->getString());
        EXPECT_TRUE(sale->isInPeriod(*sale->getHolidayDate()));
        // The comparison is strict, so a sale may not start on the day on which the previous one
        // ends. It also forces the list to be in date order.
        EXPECT_TRUE(!previous || *previous->getEndDate() < *sale->getStartDate());
        themes.insert(sale->getHolidaySaleID());

        HolidaySaleData opened;
        // Opened by its ID rather than by date, so the type found that way has to agree with this
        // row. Its first product must exist in the store's table, or it could not be sold.
        opened.activeHolidaySale(sale->getHolidaySaleID());
        EXPECT_EQ(opened.getHolidaySaleType(), sale->getHolidaySaleType());
        EXPECT_NE(IAPManager::sharedInstance()->getProduct(opened.getFirstProductID())->getProductCfg(), nullptr);
        previous = sale;
    }
    EXPECT_EQ(themes.size(), 23u);
}

}  // namespace
}  // namespace plumvale
