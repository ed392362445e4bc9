#include <cstdint>
#include <regex>
#include <set>

#include <string>
#include <vector>

#include "app/config/DataConfig.h"
#include "app/user/AdData.h"
#include "app/user/PurchaseData.h"
#include "app/user/VideoAdData.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MainMenuItem.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "hub/map/MainMenuLayer.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/welcomeback/WelcomeBackAlert.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/common/EventWeek.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/sales/HolidaySaleAlert.h"
#include "support/StoreTest.h"
#include "town-ui/TownLayer.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

/// How long a player looks at the hub after midnight before leaving it for a fresh one.
constexpr double kPastMidnight = 2;
constexpr double kBeforeMidnight = 3;
constexpr int kChainSeconds = 40;
constexpr int kLevel = 80;

/// What a button shows: its texts and badges, with the seconds of a clock left out, since the fresh hub comes a moment
/// later.
void describe(const Node& node, std::string& out) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const ReminderNode*>(&node)) out += " (badge)";
    // A picture's caption is its frame's file.
    static const std::regex kPicture(R"(\.(png|webp)$)");
    if (const std::string caption = node.caption(); !caption.empty() && !std::regex_search(caption, kPicture)) {
        static const std::regex kSeconds(":[0-9]{2}$");
        out += " \"" + std::regex_replace(caption, kSeconds, ":..") + '"';
    }
    for (const Retained<Node>& child : node.ownChildren()) describe(*child, out);
}

/// The buttons of the features that run by the day or by the weekend.
bool turnsWithTheDay(const MainMenuItem& item) {
    static const std::set<std::string> kDaily = {"DailyBonusMenuItem", "VideoSpinMenuItem", "SubmarineItem",
                                                 "MissionItem",        "StarChestMenuItem", "WeekendSaleItem"};
    return kDaily.contains(player::className(item));
}

/// The shown buttons of both columns, top to bottom.
std::vector<std::string> buttonsOf(const MainLayerBoard& hub) {
    std::vector<std::string> shown;
    for (const DirectionType column : {DirectionType::Left, DirectionType::Right}) {
        for (const Retained<MainMenuItem>& item : hub.getMenuItems(column)) {
            if (!item->isVisible() || !turnsWithTheDay(*item)) continue;
            std::string line = player::className(*item);
            describe(*item, line);
            shown.push_back(line);
        }
    }
    return shown;
}

/// The level map or the town with every feature that start-up registers, for a player who has taken what each day
/// gives: the daily bonus, the wheel's videos and some of the submarine's stages.
class DayTurnTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        addLiveOpsEntries();
        addHubEntries();
        fetchServerTime();
    }

    void enter(bool town) {
        if (town) {
            hub_ = TownLayer::create(LayerType::None, false);
        } else {
            hub_ = MainMenuLayer::createWithLevelID(LayerType::LevelScene, user()->getCurrentLevelID());
        }
        screen_ = hub_.get();
        Stage::replaceScene(LayerBoard::builtSceneWith(hub_));
        player::wait(1);
    }
    /// Leaves each of the chain's dialogs until the hub is the player's.
    void settle() {
        for (int second = 0; second < kChainSeconds && !(hub_->isAutoPopupDone() && !hub_->hasAlert()); ++second) {
            // After a long time away, what the features left and the welcome back's gift are taken.
            if (dynamic_cast<ClaimRewardsLayer*>(hub_->getAlert())) {
                tap(gameText("Common.Claim"));
            } else if (dynamic_cast<WelcomeBackAlert*>(hub_->getAlert())) {
                player::tap(View::center());
            } else if (hub_->hasAlert()) {
                player::pressBack();
            }
            player::wait(1);
        }
        ASSERT_TRUE(hub_->isAutoPopupDone() && !hub_->hasAlert())
            << (hub_->hasAlert() ? player::className(*hub_->getAlert()) : "chain");
    }
    /// What the day gives, taken before its end: the buttons count down to midnight, or wait out a cool-down.
    static void takeTheDay() {
        if (DailyBonusData* bonus = user()->getDailyBonusData(); bonus->checkDailyBonusAvailable())
            bonus->claimReward();
        SpinVideoAdData* wheel = user()->getAdData()->getSpinVideoAdData();
        wheel->checkResetVideoAdsCount();
        while (wheel->getVideoAdsRemainCount() > 0) wheel->didWatchCompleted();
        SubmarineData* submarine = user()->getSubmarineData();
        submarine->checkActive();
        while (submarine->isActive() && submarine->getCurrentStage() < 3) submarine->onVideoAdDidCompleted();
        DataManager::saveUserData();
    }
    /// Keeps the hub open over the next midnight that begins that day, then looks at it; the screen a second after
    /// midnight goes under `shot` where one is named.
    std::vector<std::string> buttonsAtDawnOf(Weekday day, const std::string& shot) const {
        double dawn = midnightBefore(deviceNow()) + kSecondsPerDay;
        while (weekdayOf(dawn) != day) dawn += kSecondsPerDay;
        skip(dawn - kBeforeMidnight - deviceNow());
        player::wait(kBeforeMidnight + 1);
        if (!shot.empty()) shoot(shot);
        player::wait(kPastMidnight - 1);
        return buttonsOf(*hub_);
    }
    /// Keeps the hub open over that moment, and a little past it.
    static void standOver(double moment) {
        skip(moment - kBeforeMidnight - deviceNow());
        player::wait(kBeforeMidnight + kPastMidnight);
    }
    static Weekday weekdayOf(double time) {
        const int sinceSunday = engine::Clock::toLocal(static_cast<std::int64_t>(time)).tm_wday;
        return sinceSunday == 0 ? Weekday::Sunday : static_cast<Weekday>(sinceSunday);
    }

    Retained<MainLayerBoard> hub_;
};

/// The first holiday sale of the calendar after now that sells a free copy with each purchase, and the next one.
struct TwoHolidays {
    double first = 0;
    double next = 0;
    HolidaySaleID nextID = HolidaySaleID::None;
};

TwoHolidays nextSpringAndTheHolidayAfter() {
    const auto& calendar = DataConfig::shareInstance()->getHolidaySaleCfgs();
    for (std::size_t i = 0; i + 1 < calendar.size(); ++i) {
        const double start = calendar[i]->getStartDate()->getSecondsSince1970();
        if (calendar[i]->getHolidaySaleID() != HolidaySaleID::Spring || start < deviceNow()) continue;
        return {start, calendar[i + 1]->getStartDate()->getSecondsSince1970(), calendar[i + 1]->getHolidaySaleID()};
    }
    return {};
}

int coinsOf(const RewardList& rewards) {
    int coins = 0;
    for (const Reward* reward : rewards) {
        if (reward->getType() == RewardType::Coins) coins += reward->getCount();
    }
    return coins;
}

/// The holiday sale's buttons that stand in the hub's column.
std::vector<HolidaySaleItem*> holidayButtonsOf(const MainLayerBoard& hub) {
    std::vector<HolidaySaleItem*> shown;
    for (const Retained<MainMenuItem>& item : hub.getMenuItems(DirectionType::Right)) {
        if (auto* sale = dynamic_cast<HolidaySaleItem*>(item.get()); sale && sale->isVisible()) shown.push_back(sale);
    }
    return shown;
}

std::vector<std::string> holidaySaleOf(const MainLayerBoard& hub) {
    std::vector<std::string> shown;
    for (const HolidaySaleItem* item : holidayButtonsOf(hub)) describe(*item, shown.emplace_back());
    return shown;
}

TEST_F(DayTurnTest, AHubKeptOpenOverMidnightShowsTheNewDayAsAFreshOneDoes) {
    struct Case {
        bool town;
        /// An ordinary day, the week's turn and the weekend's start.
        Weekday dawn;
    };
    // At a level where the daily bonus still has its place on the map, and the missions run.
    constexpr Case kCases[] = {
        {false, Weekday::Sunday}, {true, Weekday::Monday}, {false, Weekday::Friday}, {true, Weekday::Sunday}};
    reachLevel(kLevel);
    for (const Case& c : kCases) {
        const std::string place =
            std::string(c.town ? "the town" : "the map") + ", dawn of day " + std::to_string(static_cast<int>(c.dawn));
        enter(c.town);
        settle();
        takeTheDay();
        const bool shot = !c.town && c.dawn == Weekday::Sunday;
        const std::vector<std::string> kept = buttonsAtDawnOf(c.dawn, shot ? "level-map-a-second-past-midnight" : "");
        enter(c.town);
        EXPECT_EQ(kept, buttonsOf(*hub_)) << place;
    }
}

TEST_F(DayTurnTest, TheNextHolidaysSaleTakesTheFinishedOnesPlaceWhenItOpensUnderAnOpenHub) {
    struct Case {
        bool town;
        /// Days into the first holiday when the player first sees its sale, which then runs for a week: it ends
        /// before the next holiday begins, whose sale opens at that midnight, or after, and then opens at its end.
        double seenAfterDays;
    };
    constexpr double kEndsBeforeTheNext = 1.5;
    constexpr double kEndsAfterTheNextBegins = 5.5;
    // In the calendar's years 2027 to 2030, whose springs stand as far from the next holidays as each case needs.
    constexpr Case kCases[] = {{false, kEndsAfterTheNextBegins},
                               {false, kEndsBeforeTheNext},
                               {true, kEndsBeforeTheNext},
                               {true, kEndsAfterTheNextBegins}};
    reachLevel(kLevel);
    for (const Case& c : kCases) {
        const std::string place = std::string(c.town ? "the town" : "the map") + ", seen " +
                                  std::to_string(c.seenAfterDays) + " days into the holiday";
        const TwoHolidays holidays = nextSpringAndTheHolidayAfter();
        ASSERT_GT(holidays.first, 0) << place;
        skip(holidays.first + c.seenAfterDays * kSecondsPerDay - deviceNow());
        enter(c.town);
        settle();
        const double end = deviceNow() + currentHolidaySale()->getRemainSeconds();
        const double opening = std::max(end, holidays.next);
        ASSERT_EQ(end < holidays.next, c.seenAfterDays == kEndsBeforeTheNext) << place;
        if (end < holidays.next) {
            standOver(end);
            ASSERT_EQ(holidayButtonsOf(*hub_).size(), 1u) << place;
            ASSERT_TRUE(holidayButtonsOf(*hub_)[0]->showsFinished()) << place << ": the sale has ended";
        }
        standOver(opening);
        const std::vector<std::string> kept = holidaySaleOf(*hub_);
        ASSERT_EQ(holidayButtonsOf(*hub_).size(), 1u) << place;
        EXPECT_FALSE(holidayButtonsOf(*hub_)[0]->showsFinished()) << place;
        EXPECT_EQ(currentHolidaySale()->getHolidaySaleID(), holidays.nextID) << place;
        if (c.town && c.seenAfterDays == kEndsBeforeTheNext) shoot("town-the-next-holidays-sale-past-midnight");
        enter(c.town);
        EXPECT_EQ(kept, holidaySaleOf(*hub_)) << place;
    }
}

TEST_F(DayTurnTest, AHolidaySaleThatOwesItsGiftsPastTheNextOnesOpeningKeepsItsButtonUntilItsDialogPaysThem) {
    constexpr double kSeenAfterDays = 1.5;
    const TwoHolidays holidays = nextSpringAndTheHolidayAfter();
    reachLevel(kLevel);
    skip(holidays.first + kSeenAfterDays * kSecondsPerDay - deviceNow());
    HolidaySaleData* sale = currentHolidaySale();
    sale->checkActive();
    ASSERT_EQ(sale->getHolidaySaleID(), HolidaySaleID::Spring);
    // A purchase brings its free copy, which the player leaves on its card.
    sale->onCompletedPurchase(IAPTransaction::create("spring", sale->getFirstProductID()));
    const int owed = coinsOf(sale->getUnclaimedRewards());
    ASSERT_GT(owed, 0);
    enter(false);
    settle();
    standOver(deviceNow() + sale->getRemainSeconds());
    standOver(holidays.next);
    ASSERT_EQ(holidayButtonsOf(*hub_).size(), 1u);
    EXPECT_TRUE(holidayButtonsOf(*hub_)[0]->showsFinished()) << "it leads to the copy that waits";
    EXPECT_EQ(sale->getHolidaySaleID(), HolidaySaleID::Spring);

    const int coins = user()->getCoinCount();
    player::tap(*holidayButtonsOf(*hub_)[0]);
    player::wait(1);
    ASSERT_TRUE(hub_->hasAlert());
    player::pressBack();
    ASSERT_TRUE(player::waitUntil([] { return player::find<ClaimRewardsLayer>(); }, 5));
    EXPECT_EQ(user()->getCoinCount() - coins, owed);
    claimPurchase();
    ASSERT_EQ(holidayButtonsOf(*hub_).size(), 1u);
    EXPECT_FALSE(holidayButtonsOf(*hub_)[0]->showsFinished()) << "the next holiday's sale opens once this one is paid";
    EXPECT_EQ(sale->getHolidaySaleID(), holidays.nextID);
    const std::vector<std::string> kept = holidaySaleOf(*hub_);
    enter(false);
    EXPECT_EQ(kept, holidaySaleOf(*hub_));
}

TEST_F(DayTurnTest, AWeekOfMissionsThatEndsUnderAnOpenHubPaysWhatItLeftOnTheNextOne) {
    reachLevel(kLevel);
    enter(false);
    settle();
    takeTheDay();
    MissionData* missions = user()->getMissionData();
    // The day's login stands done and unclaimed when the week runs out with the map open.
    ASSERT_GT(missions->getUnclaimedCount(), 0);
    skip(missions->getRemainSeconds() - kBeforeMidnight);
    player::wait(kBeforeMidnight + kPastMidnight);
    ASSERT_TRUE(missions->isExpired());
    const RewardList owed = missions->getUnclimedRewards();
    ASSERT_EQ(owed.size(), 1u);
    ASSERT_EQ(owed[0]->getType(), RewardType::Coins);
    // The day's turn opens no week over the one that owes.
    EXPECT_TRUE(missions->isActive());

    enter(true);
    int coinsBefore = -1;
    for (int second = 0; second < kChainSeconds && !player::find<ClaimRewardsLayer>(); ++second) {
        if (hub_->hasAlert()) {
            coinsBefore = user()->getCoinCount();
            player::pressBack();
        }
        player::wait(1);
    }
    ASSERT_NE(player::find<ClaimRewardsLayer>(), nullptr);
    EXPECT_EQ(user()->getCoinCount() - coinsBefore, owed[0]->getCount());
    EXPECT_FALSE(missions->isActive());
}

}  // namespace
}  // namespace plumvale
