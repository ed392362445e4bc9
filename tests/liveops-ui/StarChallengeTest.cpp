/*
 * Plays the star challenge through the hub: stars go into the shared user data, a popup chain
 * runs, the button or a table row is tapped, and coins, row order and saved state are read back.
 * The fixture registers the challenge's entry and activates the challenge before each test body,
 * since the button, the dialog and the data helpers all work on that one active challenge. Where
 * saving matters, a test relaunches and reads the user data afresh.
 */
#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/events/StarChallengeCell.h"
#include "liveops-ui/events/StarChallengeItem.h"
#include "liveops/events/StarChallengeData.h"
#include "support/HubTest.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/Kit.h"
#include "ui/buttons/StoreItems.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

// The first challenge: its stages need 3, 8, 14, 21 ... stars and pay 480, 600, 720 ... coins.
constexpr int kStage1Coins = 480;
constexpr int kStage2Coins = 600;
constexpr int kStage3Coins = 720;
// Skipping this long carries the clock past the end of a challenge that has just been activated.
constexpr double kWeek = 7 * kSecondsPerDay;

class StarChallengeTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeStarChallengeEntry);
        // A second entry whose alert openDialog() waits for and closes, so that the chain is
        // through before the challenge's button is tapped.
        addEntry({.check = PopupCheck::UnlockBooster, .shown = &shown_, .name = "after"});
        reachLevel(kStarChallengeUnlockLevel + 1);
        challenge()->checkActive();
        ASSERT_TRUE(challenge()->isActive());
        // The row lists below depend on ten stages: rows 0 and 11 frame stages 1 to 10, which
        // makes twelve rows.
        ASSERT_EQ(challenge()->getMaxStage(), 10);
    }

    static StarChallengeData* challenge() { return user()->getStarChallengeData(); }
    // collectStars() alone leaves the stars waiting to fly to the button. didAddStars() settles
    // them at once, so the dialog opens on the full count.
    static void collect(int stars) {
        challenge()->collectStars(stars);
        challenge()->didAddStars();
    }
    static void claimStages(std::initializer_list<int> stages) {
        for (const int stage : stages) challenge()->claimReward(stage);
    }
    StarChallengeItem* button() const {
        return dynamic_cast<StarChallengeItem*>(hub_->getMenuItem(HubButtonSlot::StarChallenge));
    }
    static StarChallengeAlert* dialog() { return player::find<StarChallengeAlert>(); }
    /// The cell of a stage in view.
    static StarChallengeCell* cellOf(int stage) {
        // The table has cells just for the rows near its view, so a stage that is scrolled away
        // gives null.
        for (StarChallengeCell* cell : player::findAll<StarChallengeCell>()) {
            if (cell->getStage() == stage) return cell;
        }
        return nullptr;
    }
    static void tapStage(int stage) {
        StarChallengeCell* cell = cellOf(stage);
        ASSERT_NE(cell, nullptr) << "stage " << stage;
        // Aims 400 units left of the cell's middle. A failed assertion above leaves this helper
        // alone, and the calling test goes on.
        player::tap(cell->toWorld(cell->getContentSize().center() - units(400, 0)));
    }
    StarChallengeAlert* openDialog() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster}; });
        waitForAlert();
        closeAlert();
        player::tap(*button());
        // An ASSERT cannot stand in a function that returns a value, so this one expects, and
        // callers that use the pointer assert it themselves.
        EXPECT_NE(waitForAlert(), nullptr);
        return dialog();
    }
    static void buyTheLadder() {
        buy(challenge()->getProductID());
        player::wait(2);
        tap(gameText("Common.OK"));
        player::wait(2);
    }

    // The entry added in SetUp() holds this vector's address.
    std::vector<std::string> shown_;
};

// With stages 2 and 4 claimed, the order is row 0, then 1, 3 and 5 to 10, then the claimed 2 and
// 4, then row 11.
TEST_F(StarChallengeTest, TheRowsShowUnclaimedStagesFirstAndTheTableOpensAtItsTop) {
    collect(40);
    challenge()->didPurchased();
    claimStages({2, 4});
    StarChallengeAlert* alert = openDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getCellItems(), (std::vector<int>{0, 1, 3, 5, 6, 7, 8, 9, 10, 2, 4, 11}));
    // Offsets count from the bottom, so the top shows at view height less content height: a view
    // of 800 over content of 2000 would give -1200.
    EXPECT_FLOAT_EQ(alert->getTableLayer()->getContentOffset().y,
                    alert->getTableLayer()->getBoundSize().height - alert->getTableLayer()->getScrollSize().height);
}

// The bar counts from zero stars, not from the stage before: 6 of 8 gives 547.5 of 730 units,
// where counting from stage 1's 3 stars would give 3 of 5, or 438.
TEST_F(StarChallengeTest, AStageShowsItsLookAndAPartBarWhileItsStarsAreShort) {
    collect(6);
    claimStages({1});
    StarChallengeAlert* alert = openDialog();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(cellOf(2), nullptr);
    EXPECT_EQ(cellOf(2)->getLook(), StarChallengeCell::Look::Collect);
    // 6 of 8 stars: three quarters of the bar.
    EXPECT_NEAR(cellOf(2)->getProgressWidth(), units(730) * 0.75f, 0.01f);
    EXPECT_TRUE(cellOf(2)->isLockShown()) << "until the ladder is bought";
    collect(2);
    // The open cell is reloaded by hand to take up the new total. At 8 of 8 stars the stage turns
    // from Collect to Claim.
    cellOf(2)->reload(cellOf(2)->getRow(), 2);
    EXPECT_EQ(cellOf(2)->getLook(), StarChallengeCell::Look::Claim);

    // The claimed stage stands last; a cell reused for it shows its stamp alone.
    alert->getTableLayer()->scrollRowToTop(static_cast<int>(alert->getCellItems().size()) - 2, false);
    // Gives the table time to place cells for the rows scrolled into view. Row 12 - 2 = 10 is the
    // last stage row, just above the closing row 11.
    player::wait(0.1);
    StarChallengeCell* claimed = cellOf(1);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->getLook(), StarChallengeCell::Look::Claimed);
    // The ladder is still not bought here, so it is the claimed look that takes the lock away.
    EXPECT_FALSE(claimed->isLockShown());
}

TEST_F(StarChallengeTest, BeforeTheLadderIsBoughtAReachedStageExplainsItselfInABubble) {
    collect(3);
    StarChallengeAlert* alert = openDialog();
    ASSERT_NE(alert, nullptr);
    const int coins = user()->getCoinCount();
    tapStage(1);
    TipNode* tip = alert->getTipNode();
    ASSERT_NE(tip, nullptr);
    player::wait(0.5);
    shoot("star-challenge-tip");
    tapStage(1);
    // Compares the node itself: a bubble closed and made anew would fail even if it looked the
    // same.
    EXPECT_EQ(alert->getTipNode(), tip) << "a second tap keeps the bubble";
    // Stage 2 needs 8 stars and the player has 3, so this tap explains nothing and takes the old
    // bubble away. A tip row of -1 stands for no bubble.
    tapStage(2);
    EXPECT_EQ(alert->getTipNode(), nullptr) << "a stage not reached hides it";
    EXPECT_EQ(alert->getTipRow(), -1);
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_FALSE(challenge()->isClaimedReward(1));
    shootAtEveryShape("star-challenge", [this] { open(StarChallengeAlert::create()); });
}

TEST_F(StarChallengeTest, BoughtEachReachedStagePaysOnceAndSavesAtOnce) {
    collect(8);
    StarChallengeAlert* alert = openDialog();
    ASSERT_NE(alert, nullptr);
    buyTheLadder();
    ASSERT_TRUE(challenge()->isPurchased());
    EXPECT_EQ(lastPayScene(), TAPayScene::StarChallenge);
    EXPECT_FALSE(alert->getBuyMenuItem()->isVisible());
    EXPECT_NE(player::find(gameText("StarChallenge.info3")), nullptr);

    // Read after the purchase, so that the sums below hold nothing but stage coins.
    const int coins = user()->getCoinCount();
    tapStage(1);
    EXPECT_EQ(user()->getCoinCount(), coins + kStage1Coins);
    EXPECT_FALSE(alert->isEnabled()) << "for a second after a claim";
    tapStage(2);
    EXPECT_EQ(user()->getCoinCount(), coins + kStage1Coins) << "taps wait";
    // Outlasts the second in which the dialog ignores taps. Without this wait the next tap on
    // stage 2 would be lost like the one before.
    player::wait(1.2);
    const std::vector<int>& rows = alert->getCellItems();
    EXPECT_EQ(rows[rows.size() - 2], 1) << "the claimed stage has moved below";
    tapStage(2);
    player::wait(1.2);
    // Calls the row's action directly, past the cell's look. With stages 1 and 2 both claimed, the
    // row before the last is stage 2, and asking again must pay nothing.
    alert->clickCellAction(static_cast<int>(rows.size()) - 2, 1);
    player::wait(1.2);
    EXPECT_EQ(user()->getCoinCount(), coins + kStage1Coins + kStage2Coins) << "never twice";

    // Nothing is saved by hand before the relaunch, so the claims must have saved themselves.
    relaunch();
    EXPECT_TRUE(user()->getStarChallengeData()->isClaimedReward(2));
    EXPECT_EQ(user()->getCoinCount(), coins + kStage1Coins + kStage2Coins);
}

TEST_F(StarChallengeTest, APurchasePaidWhileNothingCouldShowItIsCreditedAsTheDialogAppears) {
    leavePending(challenge()->getProductID(), "earlier");
    openDialog();
    player::wait(3);
    EXPECT_TRUE(challenge()->isPurchased());
    // The predicate accepts any product, so null means that no purchase at all is left pending.
    EXPECT_EQ(DataManager::sharedAppPurchase()->findPending([](IAPProductCfg*) { return true; }), nullptr);
}

TEST_F(StarChallengeTest, NewStarsFlyToTheButtonAndItsBadgeCountsTheStagesReady) {
    // Marks the dialog's own opening as done, so that the chain's challenge step does not open it
    // over the flying stars.
    challenge()->didAutoShow();
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::StarChallenge}; });
    const ReminderNode* badge = button()->getReminderNode();
    EXPECT_TRUE(!badge || !badge->isVisible());
    // didAddStars() is left out on purpose: the stars must still be waiting when the next hub is
    // shown, or nothing would fly.
    challenge()->collectStars(3);
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::StarChallenge}; });
    EXPECT_NE(player::find("MainMenuLayer/StarChallenge/star.png"), nullptr) << "the star is on its way";
    player::wait(2);
    EXPECT_EQ(challenge()->getCollectedStars(), 3);
    EXPECT_EQ(challenge()->getAddStars(), 0);
    ASSERT_NE(button()->getReminderNode(), nullptr);
    // Three stars reach stage 1, while stage 2 needs 8, so one stage is ready.
    EXPECT_EQ(button()->getReminderNode()->getNum(), 1);
    button()->collectStars(0);
    EXPECT_EQ(player::find("MainMenuLayer/StarChallenge/star.png"), nullptr);
}

// 14 stars reach stages 1, 2 and 3, which owe 480 + 600 + 720 = 1800 coins. The week runs out
// while the dialog is open, and closing it brings up the claim. The coins are added as the claim
// appears, so its button adds nothing.
TEST_F(StarChallengeTest, ABoughtChallengeThatEndsOwingCoinsPaysThemInOneClaimWhenItsDialogCloses) {
    collect(14);
    challenge()->didPurchased();
    challenge()->didAutoShow();
    openDialog();
    skip(kWeek);
    const int coins = user()->getCoinCount();
    closeAlert();
    ClaimRewardsLayer* claim = player::find<ClaimRewardsLayer>();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + kStage1Coins + kStage2Coins + kStage3Coins) << "credited as it shows";
    EXPECT_EQ(challenge()->getUnclaimedCoins(), 0);
    player::wait(2);
    shoot("star-challenge-leftovers");
    tap(gameText("Common.Claim"));
    player::wait(3);
    EXPECT_EQ(player::find<ClaimRewardsLayer>(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + kStage1Coins + kStage2Coins + kStage3Coins);
    EXPECT_FALSE(button()->isVisible()) << "the challenge is over";
}

TEST_F(StarChallengeTest, TheValueReadsAsAShareInTheLanguagesOfEastAsia) {
    constexpr char kTimes[] = "StarChallengeAlert/ValueNumber/x.png";
    constexpr char kShare[] = "StarChallengeAlert/ValueNumber/%.png";
    for (const auto& [language, shown, notShown] : {std::tuple{VTLanguageType::English, kTimes, kShare},
                                                    {VTLanguageType::Japanese, kShare, kTimes},
                                                    {VTLanguageType::TraditionalChinese, kShare, kTimes}}) {
        setLanguage(language);
        StarChallengeAlert* alert = open(StarChallengeAlert::create());
        EXPECT_NE(player::find(shown), nullptr) << shown;
        EXPECT_EQ(player::find(notShown), nullptr) << notShown;
        alert->dismiss(false);
        // Lets the dismissed dialog go before the next language, or its picture could be found in
        // place of the new dialog's.
        player::wait(0.5);
    }
}

/// Before the purchase the description stands between the panel's rim and the buy button: the first letter of its
/// widest line, as German's J with its hook, keeps its outline off the dark rule at the face's edge.
TEST_F(StarChallengeTest, TheDialogFitsBeforeThePurchaseInEveryLanguageAndWindow) {
    inEveryLanguageAndWindow([this] {
        StarChallengeAlert* alert = open(StarChallengeAlert::create());
        ASSERT_NE(alert->getBuyMenuItem(), nullptr);
        // Adds a failure for each misfit instead of stopping at the first, so one run lists them
        // all.
        for (const player::Misplacement& misfit : player::findMisfits()) ADD_FAILURE() << player::describe(misfit);
        alert->dismiss(false);
        player::wait(0.5);
    });
}

}  // namespace
}  // namespace plumvale
