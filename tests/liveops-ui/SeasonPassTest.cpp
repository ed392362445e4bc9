/*
 * Plays the season pass the way a player meets it: from the hub's button and popup chain to the
 * season's screen, its cards, its golden ticket and its end. The tests share one path: a level
 * past the unlock starts the season, showLevelMap() runs the popup checks a test asks for, and a
 * tap or the chain opens the screen. The state under test is the user's TreasureSeasonData, which
 * tests also drive directly to skip animations. Several tests relaunch the game to prove that a
 * claim or an announcement was saved. SeasonPassLooks then takes pictures of the screen and its
 * dialogs in many window shapes and languages.
 */
#include "app/config/DataConfig.h"
#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/TreasureSeasonMenuItem.h"
#include "liveops-ui/EntryTest.h"
#include "liveops-ui/EventPosterAlert.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops-ui/season/TreasureSeasonAlerts.h"
#include "liveops-ui/season/TreasureSeasonCells.h"
#include "liveops-ui/season/TreasureSeasonHelpAlert.h"
#include "liveops-ui/season/TreasureSeasonMainLayer.h"
#include "liveops/events/TreasureSeasonData.h"
#include "settings/NetworkErrorAlert.h"
#include "support/Levels.h"
#include "support/PixelOffLayouts.h"
#include "ui/Kit.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

/// The season pass of the shipped configuration: level 1 costs one medal and pays 15 minutes of unlimited lives on
/// the free card and 300 coins on the golden one; level 2 costs two more.
class SeasonPassTest : public EntryTest {
protected:
    void SetUp() override {
        // HubTest's set-up is called by name instead of EntryTest's. The season's hub entry and
        // the route to its screen are then registered here, and both must be in place before
        // showLevelMap() builds a hub.
        HubTest::SetUp();
        HubEntry::add(makeTreasureSeasonEntry);
        SceneRouter::add<route::TreasureSeason>(
            [](const route::TreasureSeason&) { return TreasureSeasonMainLayer::scene(); });
        java_->configure(R"({"adverts": {"available": false}})");
    }

    // Fetched from the user on each call and never kept, so a test can go on using it after
    // relaunch().
    static TreasureSeasonData* season() { return user()->getTreasureSeasonData(); }
    // Gives nullptr when the slot is empty, as it is at level 9, so a test asserts on it before
    // the first tap.
    TreasureSeasonMenuItem* button() const {
        return dynamic_cast<TreasureSeasonMenuItem*>(hub_->getMenuItem(HubButtonSlot::TreasureSeason));
    }
    // The order lists the popup checks that the hub's chain runs through. Left out, the hub gets
    // an empty one, and the test opens the screen itself with a tap on the button.
    void showLevelMap(std::vector<PopupCheck> order = {}) {
        showHub(LayerType::LevelScene, [order](TestHub& hub) { hub.order = order; });
    }
    /// A season under way, announced already.
    static void openSeason() {
        reachLevel(kTreasureSeasonUnlockLevel + 5);
        // The level must be reached first, since checkNew() starts a season for a player who has
        // unlocked it. Marking the reminder as shown comes last, so that the announcement does not
        // get in the way of tests about something else.
        season()->checkNew();
        ASSERT_TRUE(season()->isActive());
        season()->didAutoPopReminder();
    }
    static TreasureSeasonMainLayer* screen() { return player::find<TreasureSeasonMainLayer>(); }
    /// Waits until the screen takes taps.
    static TreasureSeasonMainLayer* waitForScreen() {
        // Being on the stage is not enough: while the screen levels up or shows a claim, it is
        // there with its layer disabled. After 10 seconds the result is nullptr. An ASSERT could
        // not stand here, as it needs a function that returns void, so the callers assert on the
        // result.
        if (!player::waitUntil([] { return screen() && screen()->isLayerEnabled(); }, 10)) return nullptr;
        return screen();
    }
    // Needs the screen to be up. A level scrolled out of view has no row, and the result is then
    // nullptr.
    static TreasureSeasonRewardCellMenuItem* card(int level, bool golden) {
        TreasureSeasonRewardCell* row = screen()->getVisibleRewardCell(level);
        return row ? row->getCard(golden) : nullptr;
    }
    static ClaimRewardsLayer* waitForClaim() {
        if (!player::waitUntil([] { return player::find<ClaimRewardsLayer>(); }, 6)) return nullptr;
        // Lets the layer finish coming in before a test taps it. The layer is searched for again
        // afterwards, because a pointer from before the wait might no longer be good.
        player::wait(2.5);
        return player::find<ClaimRewardsLayer>();
    }
    int badge() const {
        // A missing reminder and a hidden one both count as 0, so a stale number on a hidden badge
        // is not reported.
        const ReminderNode* reminder = button()->getReminderNode();
        return reminder && reminder->isVisible() ? reminder->getNum() : 0;
    }
};

TEST_F(SeasonPassTest, BeforeItUnlocksItsPreviewOpensTheLockedNotice) {
    // The button has three states: none at level 9, a preview at level 20 with the unlock level
    // still ahead, and the real one once the season is unlocked.
    reachLevel(9);
    showLevelMap();
    EXPECT_EQ(button(), nullptr);

    reachLevel(20);
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isPreview());
    expectLockedPoster(*button(), gameText("TreasureSeason.info_2", kTreasureSeasonUnlockLevel), "season-locked");
}

TEST_F(SeasonPassTest, ASeasonIsAnnouncedOnceAndItsContinueOpensTheScreen) {
    // checkNew() is not called here, unlike in openSeason(): showing the hub has to start the
    // season by itself.
    reachLevel(kTreasureSeasonUnlockLevel + 5);
    showLevelMap({PopupCheck::TreasureSeasonOpen});
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isPreview());
    auto* notice = dynamic_cast<EventPosterAlert*>(waitForAlert());
    ASSERT_NE(notice, nullptr);
    shoot("season-open");
    player::tap(*notice->getButton());
    ASSERT_NE(waitForScreen(), nullptr);
    shoot("season-screen");

    // The mark that the season was announced has to outlive the relaunch. Waiting for the chain to
    // finish matters, since an alert looked for too early would be missing in either case.
    relaunch();
    showLevelMap({PopupCheck::TreasureSeasonOpen});
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    EXPECT_FALSE(hub_->hasAlert()) << "once a season";
}

TEST_F(SeasonPassTest, ClosingTheNoticeGoesOnWithTheChain) {
    reachLevel(kTreasureSeasonUnlockLevel + 5);
    showLevelMap({PopupCheck::TreasureSeasonOpen});
    ASSERT_NE(waitForAlert(), nullptr);
    // The other way out of the notice. Its button leads to the screen, while closing it must let
    // the chain run to its end and push nothing.
    closeAlert();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(SeasonPassTest, ASeasonWithoutItsConfigurationIsNeitherAnnouncedNorPushed) {
    reachLevel(kTreasureSeasonUnlockLevel + 5);
    // The season starts while its configuration is still there and loses it afterwards. This gives
    // an active season with a button on the map but nothing to fill a screen with.
    season()->checkNew();
    ASSERT_TRUE(season()->isActive());
    DataConfig::shareInstance()->parseTreasureSeasonConfig(dictionaryFromJson(R"({"1": [{"ID": 1, "Medals": 1}]})"));
    ASSERT_EQ(season()->getTreasureSeasonCfg(), nullptr);

    showLevelMap({PopupCheck::TreasureSeasonOpen});
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5)) << "the chain does not wait for it";
    ASSERT_NE(button(), nullptr);
    player::tap(*button());
    // Leaves time for a wrongly pushed screen to appear before its absence is checked.
    player::wait(1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(hub_->isLayerEnabled()) << "the map is still the player's";
}

TEST_F(SeasonPassTest, NewMedalsLandOnTheButtonAndTheScreenLevelsUpByItself) {
    openSeason();
    // Three medals are exactly two levels' worth: 1 for level 1 and 2 for level 2. Nothing is left
    // over, so the screen ends at level 2 with "0/2" towards the next.
    season()->addNewMedal(3);
    showLevelMap({PopupCheck::TreasureSeasonMedal, PopupCheck::TreasureSeasonLevelUp});
    // The medal check has taken the new medals by now, although their flight to the button is
    // still to be seen. The short wait below catches that flight for the picture.
    EXPECT_EQ(season()->getNewMedalCount(), 0);
    player::wait(0.4);
    shoot("season-new-medals");
    ASSERT_TRUE(player::waitUntil([] { return screen() != nullptr; }, 5));
    // The level-up check pushed this screen without a tap. It takes no taps until both levels have
    // played, which is what waitForScreen() waits for further down.
    EXPECT_FALSE(screen()->isLayerEnabled()) << "while it levels up";
    player::wait(0.8);
    shoot("season-levelling-up");
    ASSERT_NE(waitForScreen(), nullptr);
    EXPECT_EQ(season()->getLevelID(), 2);
    EXPECT_EQ(screen()->getMedalCountText(), "0/2");
    for (int level = 1; level <= 2; ++level) {
        ASSERT_NE(card(level, false), nullptr) << level;
        EXPECT_TRUE(card(level, false)->isCollectButtonShown()) << level;
        EXPECT_TRUE(card(level, true)->isGoldLockShown()) << level;
        EXPECT_TRUE(card(level, true)->isCollectButtonShown()) << "a reached golden card offers the ticket: " << level;
    }
    EXPECT_FALSE(card(3, false)->isCollectButtonShown());
    // The lock line lies under level 2, the last one reached, and so parts it from the locked
    // level 3.
    EXPECT_TRUE(screen()->getVisibleRewardCell(2)->isLockLineShown());
    shoot("season-levelled-up");

    player::tap(*player::find("TreasureSeasonLayer/button_close_1.png"));
    ASSERT_TRUE(player::waitUntil([this] { return hub_->isLayerEnabled(); }, 5));
    EXPECT_EQ(screen(), nullptr);
    // Levels 0, 1 and 2 each have a free card to collect. The golden cards of the same levels are
    // not counted while the ticket is not bought.
    EXPECT_EQ(badge(), 3) << "the free cards of levels 0 to 2";
}

TEST_F(SeasonPassTest, EachCardPaysOnceAcrossARestart) {
    openSeason();
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);

    const int coins = user()->getCoinCount();
    // Level 0 costs no medals, so its free card can be collected as soon as the season opens.
    player::tap(*card(0, false));
    ASSERT_NE(waitForClaim(), nullptr);
    shoot("season-claim");
    tap(gameText("Common.Claim"));
    // Checked before the wait for the layer to go: the coins and the claim are recorded by the
    // tap, not by the end of the animation.
    EXPECT_EQ(user()->getCoinCount(), coins + 50);
    EXPECT_TRUE(season()->isClaimReward(0, false));
    ASSERT_TRUE(player::waitUntil([] { return !player::find<ClaimRewardsLayer>(); }, 3));
    player::wait(1);
    EXPECT_TRUE(card(0, false)->isChecked());

    // No medal was added in this test, so level 2 is still locked and a tap can only explain the
    // card.
    player::tap(*card(2, false));
    player::wait(0.5);
    EXPECT_NE(screen()->getTipNode(), nullptr) << "a locked card shows what it holds";
    shoot("season-tip");
    player::tap(*card(2, false));
    player::wait(0.5);
    EXPECT_EQ(screen()->getTipNode(), nullptr) << "and the same card hides it";

    player::tap(*card(0, true));
    ASSERT_TRUE(player::waitUntil([] { return player::find<TreasureSeasonActivateAlert>(); }, 3))
        << "a reached golden card offers the ticket";

    relaunch();
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    EXPECT_TRUE(card(0, false)->isChecked());
    EXPECT_FALSE(card(0, false)->isCollectButtonShown());
    // A tap on a card already paid must do nothing. The second of waiting gives a wrong claim the
    // time to show, and the unchanged 50 coins prove both that the payment was saved and that it
    // was not repeated.
    player::tap(*card(0, false));
    player::wait(1);
    EXPECT_EQ(player::find<ClaimRewardsLayer>(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + 50);
}

TEST_F(SeasonPassTest, TheGoldenTicketShowsItsResultThenTheBonusAndUnlocksTheGoldenCards) {
    openSeason();
    // Does by hand what the hub and the screen would otherwise animate: one medal, which is the
    // cost of level 1, then one level up. The screen therefore opens at rest on level 1.
    season()->addNewMedal(1);
    // Clears just the count of medals not yet shown. The medal itself stays, and onLevelUp()
    // spends it.
    season()->clearNewMedalCount();
    season()->onLevelUp();
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    EXPECT_EQ(user()->getMaxLifeCount(), 5);

    player::tap(*screen()->getGoldCardMenuItem());
    ASSERT_TRUE(player::waitUntil([] { return player::find<TreasureSeasonActivateAlert>(); }, 3));
    player::wait(0.6);
    shoot("season-golden-ticket");
    // Scripts the store's answer before the purchase starts, so that buy() meets a payment that
    // goes through.
    scriptPurchases(R"("completed")");
    const int coins = user()->getCoinCount();
    buy(IAPProductID::GoldenTicket);
    EXPECT_TRUE(season()->isBuyGoldenTicket());
    EXPECT_EQ(user()->getMaxLifeCount(), 8);
    ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Purchase.successful")); }, 3));
    // Two layers would otherwise compete for the same moment. The result comes first, and closing
    // it with OK is what lets the bonus appear.
    EXPECT_FALSE(player::find<ClaimRewardsLayer>()) << "the bonus waits for the result to close";
    tap(gameText("Common.OK"));

    ASSERT_NE(waitForClaim(), nullptr);
    shoot("season-ticket-bonus");
    // The screen stays disabled under the claim and takes taps again once the bonus is claimed.
    EXPECT_FALSE(screen()->isLayerEnabled());
    tap(gameText("Common.Claim"));
    EXPECT_EQ(user()->getCoinCount(), coins + 200);
    // The ticket's bonus is the golden card of level 0, so claiming it marks that card as paid.
    EXPECT_TRUE(season()->isClaimReward(0, true));
    ASSERT_NE(waitForScreen(), nullptr);
    EXPECT_FALSE(screen()->getGoldCardMenuItem()->isEnabled());
    EXPECT_FALSE(card(1, true)->isGoldLockShown());
    EXPECT_TRUE(card(1, true)->isCollectButtonShown());
    player::tap(*card(1, true));
    ASSERT_NE(waitForClaim(), nullptr);
    tap(gameText("Common.Claim"));
    // Both sums count from before the purchase: 200 for the ticket's bonus and 300 for the golden
    // card of level 1.
    EXPECT_EQ(user()->getCoinCount(), coins + 200 + 300);
}

TEST_F(SeasonPassTest, ATicketPaidForWhileNoScreenCouldTakeItCompletesOnceItsDialogHasAppeared) {
    openSeason();
    // Leaves an order that is paid but not credited, before any dialog exists that could take it.
    leavePending(IAPProductID::GoldenTicket, "paid");
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    // Opening the dialog is enough. The price is never tapped, yet the waiting order completes and
    // the ticket counts as bought.
    player::tap(*screen()->getGoldCardMenuItem());
    ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Purchase.successful")); }, 5));
    EXPECT_TRUE(season()->isBuyGoldenTicket());
    player::wait(1);
    EXPECT_FALSE(player::find<TreasureSeasonActivateAlert>()) << "it closed itself";
    tap(gameText("Common.OK"));
    EXPECT_NE(waitForClaim(), nullptr) << "then the ticket's bonus";
}

TEST_F(SeasonPassTest, OfflineTheTicketSaysSoAndStartsNoPurchase) {
    openSeason();
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    player::tap(*screen()->getGoldCardMenuItem());
    ASSERT_TRUE(player::waitUntil([] { return player::find<TreasureSeasonActivateAlert>(); }, 3));
    player::wait(0.6);
    // The connection goes only after the dialog has opened, so it is the tap on the price that has
    // to notice.
    java_->configure(R"({"device": {"online": false}})");
    player::tap(*player::find<TreasureSeasonActivateAlert>()->getBuyMenuItem());
    ASSERT_TRUE(player::waitUntil([] { return player::find<NetworkErrorAlert>(); }, 3));
    // No pay scene was recorded, which shows that the tap stopped before a purchase began.
    EXPECT_EQ(lastPayScene(), TAPayScene::None);
    EXPECT_FALSE(season()->isBuyGoldenTicket());
}

TEST_F(SeasonPassTest, TheBackKeyClosesItsHelpBeforeItAndTheGoldenHeaderOffersTheTicketUntilItIsBought) {
    openSeason();
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    tap("TreasureSeasonLayer/button_help_1.png");
    ASSERT_TRUE(player::waitUntil([] { return player::find<TreasureSeasonHelpAlert>(); }, 2));
    player::wait(1.2);
    // With the help on top, one press must close the help alone and leave the screen behind it.
    player::pressBack();
    player::wait(1);
    EXPECT_FALSE(player::find<TreasureSeasonHelpAlert>());
    ASSERT_NE(screen(), nullptr) << "the key went to the help";

    tap(gameText("GoldenTicket.title"));
    ASSERT_TRUE(player::waitUntil([] { return player::find<TreasureSeasonActivateAlert>(); }, 2));
    player::pressBack();
    player::wait(1);
    // Marks the ticket as bought without the store, because the test is about the header: the same
    // tap that offered the ticket before now opens the help.
    season()->didPurchaseSuccess();
    tap(gameText("GoldenTicket.title"));
    EXPECT_TRUE(player::waitUntil([] { return player::find<TreasureSeasonHelpAlert>(); }, 2)) << "once it is bought";
    EXPECT_FALSE(player::find<TreasureSeasonActivateAlert>());
}

/// The headers' words take the room of their cards' face, on one line and as large as their look, in every language.
TEST_F(SeasonPassTest, TheHeadersWordsTakeTheRoomOfTheirCards) {
    openSeason();
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        SCOPED_TRACE(VTLanguageManager::getLanguageCode(language));
        setLanguage(language);
        auto* cell = show(TreasureSeasonTopCell::create(
            "top", [] {}, [] {}));
        for (const char* key : {"GoldenTicket.title", "Common.Free"}) {
            const auto* words = dynamic_cast<const Label*>(player::find(gameText(key)));
            ASSERT_TRUE(words) << key;
            EXPECT_EQ(words->lineCount(), 1) << key;
            // Its look's size, or else its one line as wide as the card's face allows.
            const float shown = words->getFontSize() * words->getScale();
            // The 0.01 absorbs rounding in the product of size and scale. Words shrunk to 45 units
            // still pass when they are 410 units wide, but fail at 390, where they would be
            // smaller than the room requires.
            EXPECT_TRUE(shown >= units(58) - 0.01f || words->width() * words->getScale() > units(400))
                << key << " at " << shown << " points";
        }
        // Takes the cell away before the next language, so that the next search cannot find this
        // one's words.
        cell->removeFromParent();
    }
}

/// What the golden ticket's pictures promise is what its track holds.
TEST_F(SeasonPassTest, TheTicketsNumbersAddUpTheGoldenTrack) {
    openSeason();
    std::map<RewardType, int> total;
    // Runs from 0 to the last level inclusive, since level 0 holds the ticket's own bonus and
    // belongs to the promise too.
    for (int level = 0; level <= kTreasureSeasonMaxLevelID; ++level) {
        for (const Retained<Reward>& reward : season()->getRewards(level, true)) {
            const RewardType type = reward->getType();
            // The six boosters are added up under Booster1, as the picture gives one number for
            // them together. The test relies on their values following one another in RewardType.
            const bool booster = type >= RewardType::Booster1 && type <= RewardType::Booster6;
            total[booster ? RewardType::Booster1 : type] += reward->getCount();
        }
    }
    const auto numbers = goldenTicketNumbers(season()->getSeasonID());
    EXPECT_EQ(numbers[0], "u" + std::to_string(total[RewardType::UnlimitedLives] / 60));
    // The division above drops a remainder: a total of 150 would read "u2" and hide the other 30.
    // This check makes sure there is none.
    EXPECT_EQ(total[RewardType::UnlimitedLives] % 60, 0);
    EXPECT_EQ(numbers[1], "x" + std::to_string(total[RewardType::FiveMoves]));
    EXPECT_EQ(numbers[2], "x" + std::to_string(total[RewardType::Coins]));
    EXPECT_EQ(numbers[4], "x" + std::to_string(total[RewardType::Booster1]));
    EXPECT_EQ(total[RewardType::HarvestAvatar], 1);
    EXPECT_EQ(total[RewardType::HarvestFrame], 1);
}

TEST_F(SeasonPassTest, ASeasonOverPaysWhatItLeftOnce) {
    openSeason();
    // The medal is added but no level up is run, so the season ends at level 0 with one free card
    // uncollected.
    season()->addNewMedal(1);
    season()->clearNewMedalCount();
    // Long enough to be past the season's end. The coins are read after the jump and before the
    // hub is shown, because the hub pays before any tap on Claim.
    skip(21 * kSecondsPerDay);
    const int coins = user()->getCoinCount();
    showLevelMap({PopupCheck::TreasureSeasonFinished});
    ASSERT_NE(waitForClaim(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + 50) << "the free card of level 0, paid before it shows";
    EXPECT_TRUE(season()->isFinished());
    shoot("season-leftovers");
    tap(gameText("Common.Claim"));
    player::wait(1.5);

    relaunch();
    // The same check runs again on the finished season and must neither show a claim nor add to
    // the 50 coins.
    showLevelMap({PopupCheck::TreasureSeasonFinished});
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), coins + 50);
}

TEST_F(SeasonPassTest, BackFromItsScreenAfterItsTimeTheHubPaysWhatTheSeasonLeft) {
    openSeason();
    showLevelMap({PopupCheck::TreasureSeasonFinished});
    // This first run of the chain comes while the season still has time, so the finished check has
    // nothing to pay yet. It has to act on the way back from the screen.
    ASSERT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    // Lands one second past the end, with the screen still open.
    skip(season()->getRemainSeconds() + 1);
    player::wait(1.5);
    EXPECT_NE(screen(), nullptr) << "the screen works on after its time";
    const int coins = user()->getCoinCount();
    player::pressBack();
    ASSERT_NE(waitForClaim(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + 50);
    EXPECT_TRUE(season()->isFinished());
    tap(gameText("Common.Claim"));
    ASSERT_TRUE(player::waitUntil([this] { return !hub_->hasAlert(); }, 3));
    // The item stays in its slot but is hidden, unlike before the preview, when button() gives
    // nullptr.
    EXPECT_FALSE(button()->isVisible());
}

TEST_F(SeasonPassTest, TheListFlingsToItsLastLevelAndBack) {
    openSeason();
    showLevelMap();
    player::tap(*button());
    ASSERT_NE(waitForScreen(), nullptr);
    const Vec2 middle = screen()->getTable()->toWorld(screen()->getTable()->center());
    const auto flingUntil = [&](Vec2 by, int level) {
        // Stops as soon as the wanted row is in view and gives up after five flings. Each wait
        // lets the list come to rest before the next drag or the final look.
        for (int fling = 0; fling < 5 && !screen()->getVisibleRewardCell(level); ++fling) {
            player::drag(middle, middle + by);
            player::wait(2);
        }
        return screen()->getVisibleRewardCell(level) != nullptr;
    };
    // A drag towards positive y brings in the later levels, and the opposite one goes back to
    // level 0.
    EXPECT_TRUE(flingUntil(units(0, 1200), kTreasureSeasonMaxLevelID));
    EXPECT_EQ(screen()->getVisibleRewardCell(0), nullptr);
    player::wait(1);
    shoot("season-flung");
    EXPECT_TRUE(flingUntil(units(0, -1200), 0));
}

/// A card's face follows what it holds, and the lock line lies under the last level reached, never under the last.
TEST_F(SeasonPassTest, EachRowShowsItsLevelsCards) {
    openSeason();
    // Reaches level 1 exactly, which is why row 1 alone starts with the lock line in the table
    // below.
    season()->addNewMedal(1);
    season()->clearNewMedalCount();
    season()->onLevelUp();
    struct Row {
        int level;
        const char* goldenFrame;
        bool lockLine;
    };
    constexpr Row kRows[] = {
        {0, "TreasureSeasonLayer/card_gold_3.png", false},  // the ticket's own bonus
        {1, "TreasureSeasonLayer/card_gold.png", true},     // one reward
        {5, "TreasureSeasonLayer/card_gold_2.png", false},  // several
        {6, "TreasureSeasonLayer/card_gold_2.png", false},  // one, of extra moves
        {20, "TreasureSeasonLayer/card_gold_2.png", false},
    };
    // The screen holds the sheet that its rows draw from.
    const ScopedSheet sheet{"Alert/TreasureSeason/TreasureSeasonLayer"};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.level);
        TreasureSeasonRewardCell* cell = show(TreasureSeasonRewardCell::createWithLevelID(row.level, "Row"));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCard(true)->getCardFrame(), row.goldenFrame);
        EXPECT_EQ(cell->getCard(false)->getCardFrame(), "TreasureSeasonLayer/card_silver.png");
        EXPECT_EQ(cell->isLockLineShown(), row.lockLine);
        // Asks each row in turn to show the line. Every row but that of the last level must then
        // have it, whether or not it had it before, as there is nothing below level 20 to lock.
        cell->showLock();
        player::wait(1.5);
        EXPECT_EQ(cell->isLockLineShown(), row.level != kTreasureSeasonMaxLevelID);
    }
    // A level below the range yields no cell instead of an empty one.
    EXPECT_EQ(TreasureSeasonRewardCell::createWithLevelID(-1, "Row"), nullptr);
    EXPECT_TRUE(player::find("TreasureSeasonLayer/treasureBox_3.png")) << "the golden box of the last level";
}

TEST_F(SeasonPassTest, AWindowAPixelOffNineBySixteenShowsTheScreenAsNineBySixteenDoes) {
    openSeason();
    EXPECT_EQ(changesAtPixelOffWindows([this](Size window) {
                  // The window is set before the screen is pushed, so that each screen is built
                  // for the size it is compared at.
                  setWindow(window);
                  Stage::pushScene(TreasureSeasonMainLayer::scene());
                  ASSERT_NE(waitForScreen(), nullptr);
              }),
              "");
}

/// The season's screen with a card's bubble, and each of its dialogs, as sample data has them.
class SeasonPassLooks : public SeasonPassTest {
protected:
    void SetUp() override {
        SeasonPassTest::SetUp();
        openSeason();
        // Six medals pay for three levels, 1 + 2 + 2, and leave one over. The looks therefore show
        // level 3 with progress begun towards level 4.
        season()->addNewMedal(6);
        season()->clearNewMedalCount();
        for (int level = 1; level <= 3; ++level) season()->onLevelUp();
    }

    void showScreen() {
        Stage::pushScene(TreasureSeasonMainLayer::scene());
        ASSERT_NE(waitForScreen(), nullptr);
    }
    void showTip() {
        showScreen();
        // Level 4 is the first locked one after the set-up, so a tap on its card opens the bubble
        // and not a claim.
        player::tap(*card(4, false));
        player::wait(0.5);
    }
    void showLeftovers() {
        // Borrows the free rewards of level 5 as sample leftovers. The season itself is not
        // finished here and no card is claimed.
        ClaimRewardsLayer* leftovers = ClaimRewardsLayer::create(season()->getRewards(5, false));
        leftovers->setSubtitle(gameText("TreasureSeason.finished"));
        open(leftovers);
    }
    void showHelp() {
        open(TreasureSeasonHelpAlert::create());
        player::wait(0.6);
    }

    // Pairs the name a picture is saved under with the method that brings up its subject, so that
    // one table serves both the shapes and the languages. A new look needs just a method and a
    // row.
    struct Shot {
        const char* name;
        void (SeasonPassLooks::*show)();
    };
    void showLocked() { open(TreasureSeasonLockedAlert::create()); }
    void showOpen() { open(TreasureSeasonOpenAlert::create()); }
    void showTicket() { open(TreasureSeasonActivateAlert::create()); }
    void showMedals() { open(TreasureSeasonMedalHelpAlert::create()); }

    static constexpr Shot kShots[] = {
        {"season", &SeasonPassLooks::showScreen},        {"season-tip", &SeasonPassLooks::showTip},
        {"season-locked", &SeasonPassLooks::showLocked}, {"season-open", &SeasonPassLooks::showOpen},
        {"season-ticket", &SeasonPassLooks::showTicket}, {"season-help", &SeasonPassLooks::showHelp},
        {"season-medals", &SeasonPassLooks::showMedals}, {"season-leftovers", &SeasonPassLooks::showLeftovers},
    };
};

TEST_F(SeasonPassLooks, ACardOfSeveralRewardsOpensItsBox) {
    // Together with the medal left from the set-up this makes seven. The loop spends them until
    // onLevelUp() returns false, and the assertion confirms that level 5 is reached.
    season()->addNewMedal(6);
    season()->clearNewMedalCount();
    while (season()->onLevelUp()) {
    }
    ASSERT_GE(season()->getLevelID(), 5);
    showScreen();
    // Row 5 has to be in view before the tap: card() gives nullptr for a row that is not, and the
    // tap dereferences it.
    screen()->setScrollContentOffserWithLevel(5, false);
    const int coins = user()->getCoinCount();
    player::tap(*card(5, false));
    ASSERT_NE(waitForClaim(), nullptr);
    player::wait(1);
    shoot("season-box");
    tap(gameText("Common.Claim"));
    EXPECT_EQ(user()->getCoinCount(), coins + 80);
    EXPECT_TRUE(season()->isClaimReward(5, false));
}

TEST_F(SeasonPassLooks, InEveryShape) {
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        shootAtEveryShape(shot.name, [this, &shot] { (this->*shot.show)(); });
    }
    // And the phones between 9:16 and 9:21.
    setWindow({720, 1560});
    // The window of 720 by 1560 has the ratio 9:19.5, since 1560 / 720 equals 19.5 / 9, hence the
    // ending of the pictures' names.
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        // Goes back to an empty screen before each subject, so that one dialog does not lie over
        // the one before.
        showBareScreen();
        (this->*shot.show)();
        shoot(std::string(shot.name) + "-9x19.5");
    }
}

TEST_F(SeasonPassLooks, InEveryScript) {
    constexpr std::pair<VTLanguageType, const char*> kLanguages[] = {
        {VTLanguageType::German, "De"},   {VTLanguageType::Russian, "Ru"}, {VTLanguageType::SimpleChinese, "Zh"},
        {VTLanguageType::Japanese, "Ja"}, {VTLanguageType::Thai, "Th"},    {VTLanguageType::Hindi, "Hi"},
    };
    for (const auto& [language, code] : kLanguages) {
        // Set before anything is shown, because each subject is created afresh below and takes its
        // words from the language in force. The two-letter code merely keeps the pictures' names
        // apart.
        setLanguage(language);
        for (const Shot& shot : kShots) {
            SCOPED_TRACE(std::string(shot.name) + " " + code);
            showBareScreen();
            (this->*shot.show)();
            shoot(std::string(shot.name) + "-" + code);
        }
    }
}

}  // namespace
}  // namespace plumvale
