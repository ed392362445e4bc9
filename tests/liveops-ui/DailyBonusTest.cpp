/*
 * Takes the daily bonus through its week of days and its month of gifts by moving the clock to
 * each due time and claiming, either on the data or by a tap in the dialog. The data behind
 * bonus() is shared by the tests, the hub's button and the dialog, so claims made on it show once
 * the dialog is next opened. Start-up settles the level and the server's time first, because the
 * hub's behaviour depends on both. The tests then compare coins, cells, bar and button with the
 * count of claims.
 */
#include "app/config/DataConfig.h"
#include "core/events/VTEventCenter.h"
#include "core/time/VTDateOnline.h"
#include "core/values/VTNumber.h"
#include "engine/system/Clock.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/DailyBonusMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dailybonus/DailyBonusCell.h"
#include "liveops-ui/dailybonus/DailyBonusLayer.h"
#include "liveops-ui/dailybonus/DailyBonusProgress.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"
#include "settings/NetworkErrorAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/text/LabelExt.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

/// A player at level 20, with the server's time. The game starts at noon.
class DailyBonusTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeDailyBonusEntry);
        java_->configure(R"({"adverts": {"available": false}})");
        // Level and connection come from fields that a derived fixture sets in its constructor,
        // which runs before SetUp. Changing them later in a test has no effect.
        if (startLevel_ > 1) reachLevel(startLevel_);
        if (online_) {
            fetchServerTime();
        } else {
            java_->configure(R"({"time": {"available": false}})");
        }
    }

    static DailyBonusData* bonus() { return user()->getDailyBonusData(); }
    /// Claims so many days without the dialog, each as soon as it is due. The next is then due at midnight.
    static void claimDays(int days) {
        for (int day = 0; day < days; ++day) {
            waitForNextGift();
            // A failure here leaves claimDays alone, not the test that called it, which goes on
            // with fewer claims.
            ASSERT_TRUE(bonus()->checkDailyBonusAvailable());
            bonus()->claimReward();
        }
    }
    /// A week that has ended starts anew, with new gifts.
    static void waitForNextGift() {
        // The clock moves first, since whether a finished week gives way to a new one depends on
        // the time at which it is asked. Without the second call, the eighth claim would meet last
        // week's state.
        skip(bonus()->getDailyBonusRemainSeconds());
        bonus()->checkShouldRestDailyBonus();
    }
    // Builds a fresh hub each time, so the dialog shows the claims made since the last one.
    // Pointers into an earlier dialog must not be used after this.
    void openByHand() {
        showHub();
        player::tap(*button());
        ASSERT_NE(waitForAlert(), nullptr);
    }
    // The daily bonus is the one check in the chain, so no other feature's popup can take its
    // place.
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::DailyBonus}; });
    }
    DailyBonusMenuItem* button() const {
        return dynamic_cast<DailyBonusMenuItem*>(hub_->getMenuItem(HubButtonSlot::DailyBonus));
    }
    DailyBonusLayer* dialog() const { return dynamic_cast<DailyBonusLayer*>(hub_->getAlert()); }
    // The month's gifts come from the configuration, by the number of claims they need, so this
    // does not depend on the week in hand.
    static int giftCoins(int giftDay) {
        return lookUp(DataConfig::shareInstance()->getMonthlyBonusReward(giftDay), RewardType::Coins);
    }
    // Reads the current week's gifts, which change when a new week starts: ask after
    // waitForNextGift() and before the claim.
    static int dayCoins(int day) { return lookUp(bonus()->getDailyBonusReward(day), RewardType::Coins); }

    int startLevel_ = 20;
    bool online_ = true;
};

// Stays at level 1, as SetUp raises the level just for a start above it.
class NewPlayerDailyBonusTest : public DailyBonusTest {
protected:
    NewPlayerDailyBonusTest() { startLevel_ = 1; }
};

// Starts with the server's time unavailable; a test can switch it on later through java_.
class OfflineDailyBonusTest : public DailyBonusTest {
protected:
    OfflineDailyBonusTest() { online_ = false; }
};

TEST_F(DailyBonusTest, OpensByItselfOnceADayAndClaimPaysFliesAndCloses) {
    showLevelMap();
    ASSERT_NE(waitForAlert(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getSource(), DailyBonusSource::AutoPopup);
    shoot("daily-bonus-claimable");

    const int coins = user()->getCoinCount();
    const int paid = dayCoins(1);
    // Keeps the layer alive after the hub lets go of it, so that its cell and bar can still be
    // read once it has closed.
    const Retained<DailyBonusLayer> layer = dialog();
    tap(gameText("Common.Claim"));
    // The coins are there right after the tap, before anything has flown to the bar.
    EXPECT_EQ(user()->getCoinCount(), coins + paid);
    EXPECT_TRUE(layer->getCell(1)->isCollectedShown());
    EXPECT_FALSE(layer->getCell(1)->isShining());
    // The light reaches the bar, which fills, and the dialog goes.
    player::wait(2);
    EXPECT_GT(layer->getGiftBar()->getFillWidth(), 0);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_TRUE(chainFinished());
    // With the day taken, the button changes its title for the countdown to the next gift.
    EXPECT_FALSE(button()->getTitleLabel()->isVisible());
    EXPECT_TRUE(button()->getTimeLabel()->isVisible());

    // Not again today, whatever the hub does.
    showLevelMap();
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
}

TEST_F(NewPlayerDailyBonusTest, BelowLevelTenOpensOnlyByHandOnTheFirstLaunch) {
    // The chain does ask for the daily bonus here, so it is the player's level that keeps the
    // dialog shut.
    showLevelMap();
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_TRUE(button()->getRepeatRemindAction()) << "the button still says that a gift waits";
}

TEST_F(DailyBonusTest, TheCellsTellTodayTomorrowAndWhatIsCollected) {
    struct Case {
        int claims;
        int today;
        int tomorrow;
        int collected;
        int shining;
    };
    // Until the next gift is due, today is the day claimed last; the seventh leaves no tomorrow in this week.
    int claimed = 0;
    // A tomorrow or shining day of 0 matches no cell, as the days count from 1: after seven claims
    // there is no tomorrow, and after any claim nothing shines.
    for (const Case& c : {Case{0, 1, 2, 0, 1}, Case{1, 1, 2, 1, 0}, Case{7, 7, 0, 7, 0}}) {
        // The exchange gives the total reached so far and stores the new one, so the three cases
        // add 0, 1 and 6 claims.
        claimDays(c.claims - std::exchange(claimed, c.claims));
        openByHand();
        int collected = 0;
        for (int day = 1; day <= DailyBonusCell::kWideDay; ++day) {
            DailyBonusCell* cell = dialog()->getCell(day);
            const std::string title = cell->getTitleLabel()->getString();
            // Compared as an equality of two truths: the title must stand on that day and be
            // missing from the others.
            EXPECT_EQ(title == gameText("Common.Today"), day == c.today) << c.claims << " claims, day " << day;
            EXPECT_EQ(title == gameText("Common.Tomorrow"), day == c.tomorrow) << c.claims << " claims, day " << day;
            EXPECT_EQ(cell->isShining(), day == c.shining) << c.claims << " claims, day " << day;
            collected += cell->isCollectedShown();
        }
        EXPECT_EQ(collected, c.collected);
        // The Claim exists just while the day's gift is open, which among these cases is the one
        // without claims.
        EXPECT_EQ(dialog()->getClaimMenuItem() != nullptr, c.claims == 0);
        if (c.claims == 7) shoot("daily-bonus-week-done");
    }
}

TEST_F(DailyBonusTest, CountsDownToLocalMidnightAndThenTurnsClaimable) {
    // In this notation the sign is turned round: -8 means eight hours ahead of UTC. It is set
    // before the claim, so that the wait runs to this zone's midnight, four hours off.
    Clock::setTimeZone("<+08>-8");  // 20:00 on the device
    bonus()->claimReward();
    openByHand();
    const auto shown = [this] { return dialog()->getTimeLabel()->getString(); };
    // A minute's tolerance covers the time that passes while the hub and the dialog open.
    EXPECT_NEAR(bonus()->getDailyBonusRemainSeconds(), 4 * kSecondsPerHour, kSecondsPerMinute)
        << "to the device's midnight";
    EXPECT_EQ(shown(), CommonUtil::secondsFormatting(bonus()->getDailyBonusRemainSeconds(), true));
    EXPECT_EQ(shown().size(), 8u) << "hours, minutes and seconds";
    EXPECT_TRUE(button()->getTimeLabel()->isVisible());
    shoot("daily-bonus-waiting");

    // Leaves 65 seconds; one second later 64 remain, shown as 01:04 without the hours.
    skip(bonus()->getDailyBonusRemainSeconds() - 65);
    player::wait(1);
    EXPECT_EQ(shown(), "01:04");
    // 65 seconds on from 64 left is just past midnight. The dialog stays open throughout and has
    // to change by itself.
    player::wait(65);
    ASSERT_NE(dialog()->getClaimMenuItem(), nullptr);
    EXPECT_TRUE(dialog()->getClaimMenuItem()->isVisible());
    EXPECT_FALSE(dialog()->getTimeMenuItem()->isVisible());
    EXPECT_TRUE(dialog()->getCell(2)->isShining());
    EXPECT_EQ(dialog()->getCell(2)->getTitleLabel()->getString(), gameText("Common.Today"));
}

TEST_F(DailyBonusTest, TheMonthsBarFillsTowardsEachGift) {
    struct Case {
        int claims;
        float fill;
    };
    // Refreshed by each open(), since every opening makes a new dialog with a new bar.
    DailyBonusProgress* bar = nullptr;
    const auto open = [&] {
        openByHand();
        bar = dialog()->getGiftBar();
    };
    // The first opening, without claims, checks the empty bar and also supplies the gift's width
    // for the expected values.
    open();
    EXPECT_EQ(bar->getFillWidth(), 0);
    // The near edge of gift 8, whose middle stands at 308: were the gift 56 units wide, this would
    // be 280.
    const float before8 = 308 - inUnits(bar->getGiftButton(8)->width()) / 2;
    // The month's 30 claims: up to the edge of the gift before it is reached, under its middle once it is.
    const Case cases[] = {{1, 80 + (before8 - 80) / 7}, {7, before8}, {8, 308}, {30, 1270}};
    int claimed = 0;
    for (const Case& c : cases) {
        // The cases hold running totals, so this claims 1, 6, 1 and 22 days.
        claimDays(c.claims - claimed);
        claimed = c.claims;
        open();
        EXPECT_NEAR(bar->getFillWidth(), c.fill, 0.5f) << c.claims;
        for (const int gift : {8, 15, 22, 30}) {
            // A gift's button and its collected mark take turns: the mark replaces the button with
            // the very claim that reaches the gift.
            EXPECT_EQ(bar->getGiftButton(gift)->isVisible(), c.claims < gift) << c.claims;
            EXPECT_EQ(bar->getCollectedMark(gift)->isVisible(), c.claims >= gift) << c.claims;
        }
    }
    // Once the next claim is due, a new month begins.
    waitForNextGift();
    EXPECT_EQ(bonus()->getMonthlyBonusDay(), 0);
}

TEST_F(DailyBonusTest, AGiftShowsWhatItHoldsAndHowManyClaimsItNeeds) {
    claimDays(10);
    openByHand();
    DailyBonusProgress* bar = dialog()->getGiftBar();
    player::tap(*bar->getGiftButton(15));
    EXPECT_EQ(bar->getPreviewGiftDay(), 15);
    // Ten claims are made, so the gift of day 15 needs 5 more, the number in the text.
    EXPECT_TRUE(player::find(gameText("MonthlyBonus.info", 5)));
    player::wait(0.5);
    shoot("daily-bonus-preview");
    // Tapping another gift moves the preview straight to it, with no tap needed to close the
    // first.
    player::tap(*bar->getGiftButton(22));
    EXPECT_EQ(bar->getPreviewGiftDay(), 22);
    player::tap(*bar->getGiftButton(22));
    EXPECT_EQ(bar->getPreviewGiftDay(), 0) << "a second tap closes it";
    player::tap(*bar->getGiftButton(30));
    player::tap(View::center());
    EXPECT_EQ(bar->getPreviewGiftDay(), 0) << "a touch elsewhere closes it";
}

TEST_F(DailyBonusTest, TheClaimThatReachesAGiftOpensItsBoxAndPaysItOnce) {
    // After seven claims the eighth is both day 1 of a new week and the month's eighth, so a
    // single tap earns the day's reward and the gift.
    claimDays(7);
    waitForNextGift();
    const int coins = user()->getCoinCount();
    // Summed after the new week has begun, since day 1 has new gifts by then.
    const int paid = dayCoins(1) + giftCoins(8);
    showLevelMap();
    ASSERT_NE(waitForAlert(), nullptr);
    tap(gameText("Common.Claim"));
    EXPECT_EQ(user()->getCoinCount(), coins + paid) << "the gift is paid with the day";
    // The box opens some time after the tap. The dialog is checked for null on each try, as the
    // hub may have none at that moment.
    ASSERT_TRUE(player::waitUntil([this] { return dialog() && !dialog()->getMonthlyRewardNodes().empty(); }, 5));
    player::wait(1);
    EXPECT_EQ(dialog()->getMonthlyRewardNodes().size(), DataConfig::shareInstance()->getMonthlyBonusReward(8).size());
    shoot("daily-bonus-monthly-gift");
    // Under the gift, the bar's next gift takes no tap: the gift's Claim is the one way on.
    player::tap(*dialog()->getGiftBar()->getGiftButton(15));
    EXPECT_EQ(dialog()->getGiftBar()->getPreviewGiftDay(), 0);
    // This Claim belongs to the opened gift. It closes the dialog and adds no coins, as they came
    // with the first tap.
    tap(gameText("Common.Claim"));
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), coins + paid);
    EXPECT_TRUE(chainFinished());
}

TEST_F(OfflineDailyBonusTest, TheButtonComplainsAndAsksForTheTime) {
    showHub();
    // Lets the request made at the start run out first; otherwise the check after the tap could
    // not tell a new request from the old one.
    ASSERT_TRUE(player::waitUntil([] { return !VTDateOnline::isUpdating(); }, 30));
    player::tap(*button());
    EXPECT_TRUE(VTDateOnline::isUpdating());
    EXPECT_TRUE(dynamic_cast<NetworkErrorAlert*>(waitForAlert()));
    closeAlert();

    // The time arrives while the hub is idle: the day's gift opens by itself.
    java_->configure(R"({"time": {"available": true}})");
    // A request that began while the time was unavailable has to end before the new fetch.
    ASSERT_TRUE(player::waitUntil([] { return !VTDateOnline::isUpdating(); }, 30));
    fetchServerTime();
    ASSERT_NE(waitForAlert(), nullptr);
    // The source tells this opening, caused by the time's arrival, from one by the chain or by the
    // button.
    EXPECT_EQ(dialog()->getSource(), DailyBonusSource::ServerTime);
}

TEST_F(DailyBonusTest, ANotificationOpensItOnAnIdleHub) {
    // Marks the day's automatic popup as done, so that the dialog can open here for the
    // notification alone.
    bonus()->didAutoPop();
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Rate}; });
    // The chain must be over before the event is posted, since the test is about an idle hub.
    ASSERT_TRUE(chainFinished());
    VTEventCenter::post(kCustomEvent_LaunchWithNotification, VTNumber::create(2));
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_EQ(dialog()->getSource(), DailyBonusSource::Notification);
}

/// Each day's name stands in the band that its card leaves above its gifts, its marks clear of the card's rim and of
/// the gifts' plate, in every language at each phone's window: the layout check finds nothing on a card.
TEST_F(DailyBonusTest, EachDaysNameStandsClearOfItsCardsRimInEveryLanguage) {
    inEveryLanguageAndWindow([this] {
        AlertBoard* alert = open(DailyBonusLayer::create(DailyBonusSource::Button));
        player::wait(0.5);
        // Makes sure that a card's picture is in the scene under this name. Without it the loop
        // below would match nothing and pass unnoticed.
        ASSERT_TRUE(player::find("Alert/DailyBonusLayer/DailyBonusCellBg_1_1.webp"));
        for (const player::Misplacement& misfit : player::findMisfits()) {
            // Looks just at misfits against a card's picture; others do not fail this test.
            EXPECT_EQ(misfit.other.find("DailyBonusCellBg"), std::string::npos) << player::describe(misfit);
        }
        alert->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(DailyBonusTest, TheWeeksSmallCardsNameTheirDaysAtOneSizeInEveryLanguage) {
    // One claim puts all three sorts of title on the small cards: today on day 1, tomorrow on day
    // 2 and plain days after them.
    claimDays(1);
    inEveryLanguageAndWindow([this] {
        openByHand();
        // Today, tomorrow and the later days: the set that a face shrinks most, as Thai "tomorrow", sets the size.
        const float size = dialog()->getCell(1)->getTitleLabel()->getScale();
        // Stops before kWideDay, the week's last and wider card, whose title may have its own
        // size.
        for (int day = 2; day < DailyBonusCell::kWideDay; ++day) {
            const LabelExt* title = dialog()->getCell(day)->getTitleLabel();
            EXPECT_NEAR(title->getScale(), size, 0.005f) << "day " << day << " \"" << title->getString() << '"';
        }
        hub_->getAlert()->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(DailyBonusTest, TheSmallCardsKeepOneSizeWhenMidnightMovesTodayOn) {
    // Thai "tomorrow" shrinks furthest: at midnight it moves to the next card, and "today" to the one it left.
    setLanguage(VTLanguageType::Thai);
    claimDays(1);
    openByHand();
    // The countdown has to be showing, or the dialog would not be waiting for a midnight to cross.
    ASSERT_TRUE(dialog()->getTimeMenuItem() && dialog()->getTimeMenuItem()->isVisible());
    // Stops two seconds short and lets three pass, so midnight falls while the dialog is open.
    skip(bonus()->getDailyBonusRemainSeconds() - 2);
    player::wait(3);
    ASSERT_TRUE(dialog()->getClaimMenuItem() && dialog()->getClaimMenuItem()->isVisible()) << "midnight did not come";
    ASSERT_EQ(dialog()->getCell(3)->getTitleLabel()->getString(), gameText("Common.Tomorrow"));
    shoot("daily-bonus-after-midnight");
    // Read after the turn, so the cards are compared by the sizes they took at midnight and not by
    // those they opened with.
    const float size = dialog()->getCell(1)->getTitleLabel()->getScale();
    for (int day = 2; day < DailyBonusCell::kWideDay; ++day) {
        const LabelExt* title = dialog()->getCell(day)->getTitleLabel();
        EXPECT_NEAR(title->getScale(), size, 0.005f) << "day " << day << " \"" << title->getString() << '"';
    }
}

TEST_F(DailyBonusTest, Looks) {
    // Nine claims are a full week and two days: the pictures show days 1 and 2 collected, day 3
    // ready to claim and the month's bar past its gift of day 8.
    claimDays(9);
    waitForNextGift();
    shootAtEveryShape("daily-bonus", [this] {
        open(DailyBonusLayer::create(DailyBonusSource::Button));
        player::wait(0.5);
    });
}

}  // namespace
}  // namespace plumvale
