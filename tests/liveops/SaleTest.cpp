/*
 * Runs a player's timed offers, from weekend and holiday sales to coupons, piggy banks and endless
 * chains, against a clock that the tests move. A test usually reaches a level or loads saved JSON,
 * lets an offer open through its check call, pays with buy, then moves time and checks again. To
 * see an offer open, the check has to come after the change of time or level. skip lets time pass,
 * while Clock::shiftWall sets the device's clock wrong or right again. Restarts between steps
 * prove that an outcome rests on what was saved.
 */
#include "app/user/ProfileData.h"
#include "liveops/LiveOpsTest.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"

namespace plumvale {
namespace {

// The accessors look their data up through user() on each call and keep no pointer, so a test that
// restarts in the middle reads whatever the user holds afterwards.
class Sales : public LiveOpsTest {
protected:
    PurchaseData* purchases() { return user()->getPurchaseData(); }
    WeekendSaleData* weekend() { return purchases()->getWeekendSaleData(); }
    HolidaySaleData* holiday() { return purchases()->getHolidaySaleData(); }
    LuckyCouponData* coupon() { return purchases()->getLuckyCouponData(); }
    PiggyBankData* piggy() { return user()->getPiggyBankData(); }
    EndlessTreasureData* treasure() { return user()->getEndlessTreasureData(); }
    EndlessSaleData* chain() { return user()->getEndlessSaleData(); }

    /// The product of the sale that opens today, as a number.
    int openWeekend() {
        // The check runs first so that the answer belongs to the current time. Zero stands for no
        // open sale, and the products expected here start at 2001.
        weekend()->checkActive();
        return weekend()->isActive() ? static_cast<int>(weekend()->getFirstProductID()) : 0;
    }
};

// The clock starts on a Saturday at noon, inside a weekend, so a sale is there at once. A day
// later it is Sunday and the bought sale must not be replaced. Four more days lead to Thursday,
// when none is on, and one more to Friday.
TEST_F(Sales, TheWeekendsTierStartsAtTheBottomAndFollowsPurchases) {
    EXPECT_EQ(openWeekend(), 2001);
    buy(weekend()->getFirstProductID());
    skip(kDay);
    EXPECT_EQ(openWeekend(), 0) << "one sale a weekend";
    skip(4 * kDay);
    EXPECT_EQ(openWeekend(), 0) << "Thursday";
    skip(kDay);

    // Starts with the design of the sale already bought, so the five weekends of the loop must add
    // five others to make six.
    std::set<int> designs{weekend()->getWeekendSaleID()};
    // A purchase raises the next weekend's product and a miss lowers it, but not under 2002 here:
    // 2001 bought gives 2002, bought gives 2003, missed gives 2002, missed again stays at 2002,
    // bought gives 2003.
    for (const auto& [product, buys] :
         {std::pair{2002, true}, {2003, false}, {2002, false}, {2002, true}, {2003, false}}) {
        // The tier and the design have to come from the save, not from memory.
        restart();
        EXPECT_EQ(openWeekend(), product);
        designs.insert(weekend()->getWeekendSaleID());
        if (buys) buy(weekend()->getFirstProductID());
        // A whole week lands on the same weekday and hour, so each round asks on a Friday.
        skip(7 * kDay);
    }
    EXPECT_EQ(designs.size(), 6u);
}

TEST_F(Sales, AWeekendSaleBoughtWhoseEndAClockThatRanFarAheadLeftIn2031HoldsBackNoLaterWeekend) {
    // Begun this morning, as a clock that came back moved it, and ending where one that ran to 2100 drew it.
    load(*weekend(), R"({"1": )" + std::to_string(deviceNow() - kHour) +
                         R"(, "2": 1955664000, "3": 1, "4": 2, "5": [2001], "6": [2001], "7": true})");
    // The saved end lies years ahead, so the sale would still be running by its dates alone. It
    // counts as closed because it was bought.
    ASSERT_FALSE(weekend()->isActive());
    // Six days from Saturday is the next Friday. If the pause were measured from the saved end, no
    // sale could open until 2031.
    skip(6 * kDay);
    EXPECT_NE(openWeekend(), 0) << "next Friday";
}

// A bad entry is reported once under the list's key, and the good numbers before it stay usable.
// 2147483648 is one more than a 32-bit int holds, so it counts as damage just as text, a nested
// list or a fraction does. An empty list is valid and gives no product.
TEST_F(Sales, AListOfProductsHoldingSomethingOtherThanANumberDamagesItsRecordAndKeepsItsNumbers) {
    const struct {
        const char* products;
        std::string damage;
    } cases[] = {{"[2001, 2002]", ""},
                 {R"([2001, "2002"])", R"("5" holds something other than an int)"},
                 {"[2001, [2002], {}]", R"("5" holds something other than an int)"},
                 {"[2001, 2002.5]", R"("5" holds something other than an int)"},
                 {"[2001, 2147483648]", R"("5" holds something other than an int)"},
                 {"[]", ""}};
    for (const auto& [products, damage] : cases) {
        SCOPED_TRACE(products);
        // A fresh report for each case, so that damage found in one list cannot show up in the
        // next.
        auto* report = VTDecodeReport::create();
        WeekendSaleData sale;
        sale.initWithCoder(VTCoder::create(parse(std::string(R"({"5": )") + products + "}"), report));
        EXPECT_EQ(report->damage(), damage);
        EXPECT_EQ(sale.getFirstProductID(),
                  std::string_view(products) == "[]" ? IAPProductID::None : IAPProductID{2001});
    }
}

TEST_F(Sales, FirstOffersFollowTheHighestPayment) {
    const struct {
        float paid;
        int weekendProduct;
        int samePriceProduct;
        int buyAllProduct;
        int starChallenge;
    } cases[] = {{1.98f, 2001, 401, 101, 1},
                 {4.98f, 2002, 404, 101, 1},
                 {4.99f, 2003, 407, 105, 2},
                 {9.99f, 2004, 410, 109, 3},
                 {49.99f, 2006, 410, 109, 4}};
    reachLevel(91);
    for (const auto& [paid, weekendProduct, samePriceProduct, buyAllProduct, starChallenge] : cases) {
        SCOPED_TRACE(paid);
        // to_string writes six decimals, so 4.99f is saved as 4.990000 and its float error does
        // not pull it under the limit.
        load(*purchases(), R"({"1": )" + std::to_string(paid) + "}");
        // A new object has no purchases or misses of its own, so only the payment decides its
        // tier. The challenge below is new for the same reason.
        WeekendSaleData firstSale;
        firstSale.checkActive();
        EXPECT_EQ(firstSale.getFirstProductID(), IAPProductID{weekendProduct});
        holiday()->activeHolidaySale(HolidaySaleID::FourthOfJuly);
        EXPECT_EQ(holiday()->getFirstProductID(), IAPProductID{samePriceProduct});
        holiday()->activeHolidaySale(HolidaySaleID::Autumn);
        EXPECT_EQ(holiday()->getFirstProductID(), IAPProductID{buyAllProduct});
        StarChallengeData firstChallenge;
        firstChallenge.checkActive();
        EXPECT_EQ(firstChallenge.getChallengeID(), starChallenge);
    }
}

TEST_F(Sales, TheRemoteSwitchStopsNewOffersButNotRunningOnes) {
    reachLevel(76);
    // Opened before the switch is fetched, because the last line needs a sale that was already
    // running. The other offers are first checked after it.
    holiday()->checkActive();
    fetchRemoteConfig(R"({"iap_special_offer_enable": false})");
    EXPECT_EQ(openWeekend(), 0);
    coupon()->checkActive();
    piggy()->checkActive();
    EXPECT_FALSE(coupon()->isActive() || piggy()->isActive() || treasure()->checkNew());
    EXPECT_TRUE(holiday()->isActive());
}

TEST_F(Sales, AHolidaySaleOpensOncePerPeriodAndMayBringProfilePictures) {
    holiday()->checkActive();
    EXPECT_EQ(holiday()->getHolidaySaleID(), HolidaySaleID::Christmas);
    buy(holiday()->getFirstProductID());
    // The purchase closed the sale, and after the relaunch only the saved record can stop the same
    // period from opening it again.
    relaunch();
    holiday()->checkActive();
    EXPECT_FALSE(holiday()->isActive());

    skip(50 * kDay);
    holiday()->checkActive();
    ASSERT_EQ(holiday()->getHolidaySaleID(), HolidaySaleID::Valentine2);
    // Buying the second product counts as four purchases at once, which leaves nothing to sell, so
    // the sale closes. It also unlocks the profile frame.
    buy(holiday()->getProductIDs().at(1));
    EXPECT_EQ(holiday()->getPurchasedCount(), 4);
    EXPECT_FALSE(holiday()->isActive());
    EXPECT_FALSE(user()->getProfileData()->isFrameLocked(1006));
}

TEST_F(Sales, AHolidaySaleBoughtWhereAClockThatRanFarAheadLeftItHoldsBackNoneOnTheTrueDate) {
    // From this Christmas to the one twelve years on.
    constexpr double kToChristmas2038 = (12 * 365 + 3 - 1) * kDay;
    // Two periods twelve years apart, so that each date has exactly one sale to open and the IDs
    // tell which period was chosen.
    configure(R"({"HolidaySale": [
        {"ID": 1, "SaleType": 1, "StartDate": "2026-12-20", "EndDate": "2026-12-26", "HolidayDate": "2026-12-25"},
        {"ID": 16, "SaleType": 1, "StartDate": "2038-12-20", "EndDate": "2038-12-26", "HolidayDate": "2038-12-25"}]})");
    // The 3 in the constant is the leap days of 2028, 2032 and 2036. The shift is 4382 days, one
    // short of twelve full years, and lands inside the second period.
    Clock::shiftWall(kToChristmas2038);
    holiday()->checkActive();
    ASSERT_EQ(holiday()->getHolidaySaleID(), HolidaySaleID::Christmas2);
    buy(holiday()->getFirstProductID());
    ASSERT_FALSE(holiday()->isActive()) << "not settled";

    Clock::shiftWall(-kToChristmas2038);
    relaunch();
    holiday()->checkActive();
    EXPECT_EQ(holiday()->getHolidaySaleID(), HolidaySaleID::Christmas);
    // The sale on the true date gets its full seven days and inherits nothing from the one bought
    // in 2038.
    EXPECT_EQ(holiday()->getRemainSeconds(), 7 * kDay);
}

TEST_F(Sales, FreeCopiesKeepAHolidaySaleOpenUntilTheyAreClaimed) {
    holiday()->activeHolidaySale(HolidaySaleID::MothersDay);
    buy(holiday()->getFirstProductID());
    // The player started without coins, so the balance after the purchase is what one copy pays.
    const int coinsPerCopy = coins();
    skip(8 * kDay);
    relaunch();
    // Eight days outlast the sale, yet it stays active while expired, because two free copies are
    // still owed. Closing it here would lose them.
    EXPECT_TRUE(holiday()->isActive() && holiday()->isExpired());
    EXPECT_EQ(holiday()->getUnclaimedRewards().at(0)->getCount(), 2 * coinsPerCopy);

    // The copies are claimed separately and in either order. The second goes first, which leaves
    // one copy's coins, and only after both does the sale close.
    holiday()->claimFreeReward_2();
    EXPECT_EQ(holiday()->getUnclaimedRewards().at(0)->getCount(), coinsPerCopy);
    holiday()->claimFreeReward_1();
    relaunch();
    EXPECT_FALSE(holiday()->isActive());
}

// The day is a calendar day, not 24 hours: the offer opens at noon, is refused at one o'clock, and
// opens again eleven hours later at midnight. After a purchase neither the same day nor the next
// brings it back.
TEST_F(Sales, ThePlayOnOfferComesOnceADayUntilThePlayerPays) {
    PlayOnOfferData* offer = purchases()->getPlayOnOfferData();
    const auto opensAfter = [&](int seconds) {
        skip(seconds);
        offer->checkActive();
        return offer->isActive();
    };
    EXPECT_TRUE(opensAfter(0));
    EXPECT_FALSE(opensAfter(kHour));
    EXPECT_TRUE(opensAfter(11 * kHour));
    buy(offer->getProductID());
    EXPECT_FALSE(opensAfter(0));
    EXPECT_FALSE(opensAfter(kDay));
}

// A used coupon lowers the next rate by 50 and an unused one raises it by 50, up to 200. The row
// runs 200 unused, 200 used, 150 used, 100 unused, 150 unused.
TEST_F(Sales, CouponsShrinkWhenUsedAndGrowWhenNot) {
    reachLevel(76);
    for (const auto& [rate, uses] : {std::pair{200, false}, {200, true}, {150, true}, {100, false}, {150, false}}) {
        coupon()->checkActive();
        EXPECT_EQ(coupon()->getCouponRate(), rate);
        if (uses) buy(IAPProductID::Coins1);
        EXPECT_EQ(coupon()->isActive(), !uses);

        relaunch();
        // Two days of coupon and fifteen of pause make seventeen. At exactly that moment none may
        // open, and one second later the next round's check finds one. Using the coupon early does
        // not shorten the wait.
        skip(17 * kDay);
        coupon()->checkActive();
        EXPECT_FALSE(coupon()->isActive());
        skip(1);
    }
}

TEST_F(Sales, ACouponUsedBeforeAClockSetBackOpensNoOtherBeforeItsPause) {
    // A coupon lasts two days, and the next waits fifteen after its end: on the device's clock once it has come back
    // to the coupon's beginning, and on the server's while it stands years before.
    constexpr int kUntilThePauseEnds = 17 * kDay;
    // With the clock three days back, the device has to live those days again, so the wait is 17 +
    // 3 = 20 days. Twenty years back, the server's time counts and the wait stays 17.
    const struct {
        double back;
        double untilTheNext;
    } setBacks[] = {{3.0 * kDay, kUntilThePauseEnds + 3.0 * kDay}, {20 * 365.0 * kDay, kUntilThePauseEnds}};
    reachLevel(76);
    fetchServerTime();
    for (const auto& [back, untilTheNext] : setBacks) {
        SCOPED_TRACE(back / kDay);
        coupon()->checkActive();
        ASSERT_TRUE(coupon()->isActive());
        buy(IAPProductID::Coins1);
        Clock::shiftWall(-back);
        expectOpensOnlyAfter(
            [this] {
                coupon()->checkActive();
                return coupon()->isActive();
            },
            untilTheNext);

        // Uses up the coupon that the last check opened, then puts the clock right and waits out
        // the pause, so that the next case starts with a coupon due.
        buy(IAPProductID::Coins1);
        Clock::shiftWall(back);
        skip(kUntilThePauseEnds);
    }
}

TEST_F(Sales, APiggyBankFillsIsBoughtAndGrows) {
    reachLevel(20);
    piggy()->checkActive();
    EXPECT_FALSE(piggy()->isActive());
    reachLevel(21);

    user()->getABTestData()->resetABTest1(ABTestTag::PiggyBankFourTiers);
    // With four tiers the fourth repeats, and switching to five tiers lets the next bank move on
    // to the fifth, which repeats in turn. The products are 41 to 45.
    for (const int tier : {1, 2, 3, 4, 4, 5, 5}) {
        if (tier == 5) user()->getABTestData()->resetABTest1(ABTestTag::PiggyBankFiveTiers);
        piggy()->checkActive();
        piggy()->didAutoShow();
        EXPECT_EQ(piggy()->getIAPProductID(), IAPProductID{40 + tier});

        piggy()->addCoins(piggy()->getAddCoins(2, LevelDifficulty::SuperHard));
        // The bank is not bought yet, so this must leave its coins in place, and the restart shows
        // that they were saved.
        piggy()->didClaimRewards();
        restart();
        EXPECT_EQ(piggy()->getSavedCoins(), 6 * piggy()->getPiggyBankCfg()->getMultiply());
        // Far more than a bank holds: the surplus is cut off at the maximum. Being full also lets
        // the bank show itself again after didAutoShow.
        piggy()->addCoins(1000000);
        EXPECT_EQ(piggy()->getSavedCoins(), piggy()->getMaxCoins());
        EXPECT_TRUE(piggy()->canAutoShow());

        buy(piggy()->getIAPProductID());
        piggy()->didClaimRewards();
        EXPECT_FALSE(piggy()->isActive());
    }
}

TEST_F(Sales, EachPaymentForAPiggyBankOpensABankOfTheCoinsThatItWasSoldWith) {
    reachLevel(21);
    piggy()->checkActive();
    piggy()->addCoins(3500);
    // Paid twice, as a store that held the first payment back allows, before the bank is broken.
    buy(IAPProductID::PiggyBank1);
    buy(IAPProductID::PiggyBank1);
    for (int opening = 1; opening <= 2; ++opening) {
        // Both payments have to survive a restart, the second one even after the first opening was
        // claimed.
        restart();
        ASSERT_TRUE(piggy()->hasBankToOpen()) << opening;
        EXPECT_EQ(piggy()->getCoinsToOpen(), 3500);
        piggy()->didClaimRewards();
    }
    EXPECT_FALSE(piggy()->hasBankToOpen());

    // A payment for the first bank that arrives once the next is on sale opens the first's coins again, and leaves
    // the next bank on sale for its own product.
    piggy()->checkActive();
    piggy()->addCoins(6000);
    buy(IAPProductID::PiggyBank1);
    EXPECT_FALSE(piggy()->isPurchased());
    EXPECT_EQ(piggy()->getCoinsToOpen(), 3500);
    piggy()->didClaimRewards();
    buy(IAPProductID::PiggyBank2);
    EXPECT_TRUE(piggy()->isPurchased());
    EXPECT_EQ(piggy()->getCoinsToOpen(), 6000);
}

TEST_F(Sales, APiggyBankThatAnEarlierVersionMarkedBoughtAfterItsClaimStillOpensOnceTheNextTierHasBegun) {
    reachLevel(21);
    // A save in which the first bank holds 3000 coins and is marked as bought. The check moves on
    // to bank 2 but keeps those coins to be opened, and claiming them leaves bank 2 on sale.
    load(*piggy(), R"({"1": 3000, "3": true, "6": 1})");
    piggy()->checkActive();
    EXPECT_EQ(piggy()->getPiggyID(), 2);
    EXPECT_EQ(piggy()->getCoinsToOpen(), 3000);
    piggy()->didClaimRewards();
    EXPECT_FALSE(piggy()->hasBankToOpen());
    EXPECT_TRUE(piggy()->isActive());
}

TEST_F(Sales, AFullFirstPiggyBankIsDiscountedForADayAWeekApart) {
    load(*piggy(), R"({"1": 99999, "4": false})");  // From before there were tiers.
    // The level and the time change before the check, so each call asks about the new state. None
    // means that no discount is running.
    const auto discountAt = [&](int level, int secondsLater) {
        reachLevel(level);
        skip(secondsLater);
        piggy()->checkDiscountActive();
        return piggy()->isDiscountActive() ? piggy()->getDiscountProductID() : IAPProductID::None;
    };
    EXPECT_EQ(discountAt(99, 0), IAPProductID::None);
    EXPECT_EQ(discountAt(100, 0), IAPProductID::PiggyBankDiscountLow);
    // One day of discount and seven of pause end after exactly eight days, when it is still
    // closed. A second later it opens, with the product for the higher level.
    EXPECT_EQ(discountAt(300, 8 * kDay), IAPProductID::None);
    EXPECT_EQ(discountAt(300, 1), IAPProductID::PiggyBankDiscountHigh);
    Clock::shiftWall(-3 * kDay);
    // Setting the clock back three days must not stretch the discount to four: it has one full day
    // left.
    EXPECT_EQ(piggy()->getDiscountRemainSeconds(), kDay);
}

TEST_F(Sales, AMergeEnergySaleThatEndedWhereAClockThatRanAheadLeftItIsFollowedByTheNextOnTheTrueDate) {
    constexpr double kToTheYear2038 = 11 * 365 * kDay;
    MergeEnergySaleData* sale = DataManager::currentMergeData()->getEnergySaleData();
    Clock::shiftWall(kToTheYear2038);
    ASSERT_TRUE(sale->checkActive());
    // One second past the end, so the sale is over on the wrong clock before that clock is put
    // right.
    skip(sale->getRemainSeconds() + 1);
    ASSERT_FALSE(sale->isActive());

    Clock::shiftWall(-kToTheYear2038);
    ASSERT_TRUE(sale->checkActive());
    const int hour = sale->getRemainSeconds();
    EXPECT_EQ(hour, kHour);
    // One that ended on the true date keeps its pause.
    skip(hour + 1);
    EXPECT_FALSE(sale->checkActive());
}

TEST_F(Sales, AnEndlessSaleOfAWholeWeekOpensNoOtherWithTheClockSetBackBeforeItsBeginning) {
    user()->getABTestData()->resetABTest3(ABTestTag::EndlessSale);
    reachLevel(47);
    // Monday, half a minute into the week.
    skip(36 * kHour + 30);
    // The time server's settings, if it answers, and how far before its beginning the clock is set back: on a device
    // days fast of the server, past the sale and a week.
    const struct {
        const char* name;
        const char* settings;
        double before;
    } servers[] = {
        {"without the server", nullptr, 7.0 * kDay + kHour},
        {"with the server", "{}", 7.0 * kDay + kHour},
        {"on a device forty days fast of the server", R"({"time": {"offset": -3456000}})", 14.0 * kDay + kHour},
    };
    for (const auto& [name, settings, before] : servers) {
        SCOPED_TRACE(name);
        if (settings) {
            ASSERT_TRUE(java_->configure(settings));
            fetchServerTime();
        }
        // The week's sale, opened on this clock.
        chain()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells);
        ASSERT_TRUE(chain()->isActive());
        // The remaining time is read before the sale runs out. Skipping it and going back by it
        // cancel out, apart from one second, so the clock ends up before the opening by the case's
        // own distance.
        const double back = chain()->getRemainSeconds() + before;
        skip(chain()->getRemainSeconds() + 1);
        chain()->checkFinished();
        ASSERT_FALSE(chain()->isActive());
        Clock::shiftWall(-back);
        // After the restart, only the saved window can tell that a sale already ran ahead of this
        // date.
        restart();
        chain()->checkActive();
        EXPECT_FALSE(chain()->isActive()) << "an hour before its beginning";
        Clock::shiftWall(back);
        chain()->checkActive();
        EXPECT_TRUE(chain()->isActive()) << "the next week";
    }
}

// Replaces the chains with short ones whose coin amounts differ, so that a sum shows which steps
// were paid. Steps count from 1, and the index 2 missing from the 3X list is there for the gap
// test.
class Chains : public Sales {
protected:
    Chains() {
        configure(R"({
            "EndlessTreasure": [{"ID": 1, "Rewards": "1_1"}, {"ID": 2, "Rewards": "1_2"},
                {"ID": 3, "ProductID": 71, "Rewards": "31_1;1_30"}, {"ID": 4, "Rewards": "1_4"}, {"ID": 5, "ProductID": 72}],
            "EndlessSaleCfg_6X": [{"Index": 1, "Rewards": "1_1"}, {"Index": 2, "ProductID": 71, "Rewards": "31_1|1_20"},
                {"Index": 3, "Rewards": "1_3"}, {"Index": 4, "ProductID": 72}],
            "EndlessSaleCfg_3X": [{"Index": 1, "Rewards": "1_1"}, {"Index": 3, "Rewards": "1_3"}, {"Index": 4}]})");
        reachLevel(46);
    }
};

TEST_F(Chains, ABoughtTreasureSurvivesAKillAndIsOwedAtTheEnd) {
    user()->getABTestData()->resetABTest3(ABTestTag::EndlessTreasure);
    ASSERT_TRUE(treasure()->checkNew());
    treasure()->claimReward();
    EXPECT_EQ(describe(treasure()->getUnclaimedRewards()), "") << "one step earns no leftovers";
    treasure()->claimReward();
    restart();
    buy(IAPProductID::Endless1);
    relaunch();
    EXPECT_TRUE(treasure()->getReward(2)->isClaimed());
    EXPECT_TRUE(treasure()->getCurrentReward()->isFree());

    skip(5 * kDay);
    EXPECT_TRUE(treasure()->checkFinished());
    // Step 3 was bought but not claimed and step 4 is free, so both are owed: 30 + 4 = 34 coins
    // plus the 31_1. Steps 1 and 2 were claimed and do not count.
    EXPECT_EQ(describe(treasure()->getUnclaimedRewards()), "31_1 1_34");
    treasure()->markFinished();
    EXPECT_FALSE(treasure()->checkFinished());

    skip(10 * kDay + 1);
    reachLevel(96);
    EXPECT_FALSE(treasure()->checkNew());
    reachLevel(97);
    EXPECT_TRUE(treasure()->checkNew());
    EXPECT_FALSE(treasure()->getReward(3)->isFree());
}

TEST_F(Chains, AnEndlessSaleThatOwesBlocksTheNextWhichIsOfTheOtherType) {
    user()->getABTestData()->resetABTest3(ABTestTag::EndlessSale);
    EXPECT_FALSE(treasure()->checkNew());
    chain()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells);
    EXPECT_EQ(describe(chain()->getUnclaimedRewards()), "") << "nothing has been bought";
    chain()->claimReward();
    buy(IAPProductID::Endless1);
    relaunch();
    // Only the first step's coin was paid out. The bought step is unlocked and waits for its
    // claim.
    EXPECT_EQ(coins(), 1);
    EXPECT_TRUE(chain()->getReward(2)->isUnlocked() && chain()->getReward(3)->isLocked());

    skip(2 * kDay);
    chain()->checkFinished();
    chain()->checkActive();
    // The bought step's 20 coins and the free step's 3 after it make 23. While they are owed,
    // checkActive opens no new sale; didFinished settles them and clears the way.
    EXPECT_EQ(describe(chain()->getUnclaimedRewards()), "1_23 31_1");
    chain()->didFinished();
    chain()->checkActive();
    EXPECT_EQ(chain()->getEndlessSaleID(), EndlessSaleID::ThreeCells);
}

TEST_F(Chains, AGapInAnEndlessSaleIsSteppedOver) {
    chain()->active(EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCells);
    chain()->claimReward();
    chain()->didPurchased();
    // More claims than there are steps left: the surplus ones must pay nothing, so the coins are 1
    // + 3 = 4 and the chain is closed.
    for (int i = 0; i < 4; ++i) chain()->claimReward();
    EXPECT_EQ(coins(), 4);
    EXPECT_FALSE(chain()->isActive());
}

}  // namespace
}  // namespace plumvale
