/*
 * Plays the treasure's chain of reward steps from the hub as a player would and checks what the
 * save holds after each act. The fixture opens an edition and registers the hub entry and the
 * route. A typical test then moves the data to a step with claimUpTo(), enters through the hub's
 * button with openScreen(), taps or buys a step, and compares the coins and the current step with
 * what they were. The node helpers read the screen now on stage, so a screen has to be open before
 * they are called.
 */
#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "engine/scene/Stage.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/EndlessTreasuerMenuItem.h"
#include "liveops-ui/events/EndlessTreasureLayer.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops-ui/events/TreasureNode.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "platform/purchases/PurchaseGuard.h"
#include "store/Purchase.h"
#include "support/HubTest.h"
#include "support/PixelOffLayouts.h"
#include "support/SellingButton.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

// The first steps: 30 coins free, a free booster, then a paid step of 1000 coins, a booster and a rocket.
constexpr int kStep1Coins = 30;
constexpr int kStep3Coins = 1000;
constexpr int kPaidStep = 3;
// Skipping this many seconds after SetUp() is enough to end the edition; the tests that need an
// ended one rely on it.
constexpr double kEdition = 5 * kSecondsPerDay;

/// A player past level 45 with an edition of the treasure just opened, and the treasure's entry on the hub.
class EndlessTreasureTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Both registrations come before a hub is shown: the entry gives the hub its button, the
        // route gives the treasure its screen.
        HubEntry::add(makeEndlessTreasureEntry);
        SceneRouter::add<route::EndlessTreasure>(
            [](const route::EndlessTreasure&) { return EndlessTreasureLayer::scene(); });
        reachLevel(kEndlessTreasureUnlockLevel + 1);
        treasure()->openNew();
        // Marks the edition's own showing of the screen as done, so that it does not come up by
        // itself over a hub. The test of that showing calls openNew() again to get it back.
        treasure()->didAutoPopReminder();
    }

    // Looked up at each call, so no test has to hold the data across a relaunch().
    static EndlessTreasureData* treasure() { return user()->getEndlessTreasureData(); }
    static IAPProductID paidProduct() { return treasure()->getReward(kPaidStep)->getProductID(); }
    // Takes steps through the data alone, without screen or store, until `step` is the current one
    // and still untaken: on a new edition claimUpTo(3) takes 1 and 2. If the step is already
    // reached, nothing changes. Tests read their starting coins after this call, so that whatever
    // these steps pay is not counted.
    static void claimUpTo(int step) {
        while (treasure()->getRewardID() < step) treasure()->claimReward();
    }
    static EndlessTreasureLayer* screen() { return player::find<EndlessTreasureLayer>(); }
    // Keeps the order in which the layer holds its nodes, so a comparison checks both which steps
    // are shown and how they follow each other.
    static std::vector<int> shownSteps() {
        std::vector<int> steps;
        for (TreasureNode* node : screen()->getTreasureNodes()) steps.push_back(node->getTreatureReward()->getID());
        return steps;
    }
    // Null when the step is outside the window, either because the chain has moved past it or has
    // not come to it yet. Look a node up again after the chain moves.
    static TreasureNode* nodeOf(int step) {
        for (TreasureNode* node : screen()->getTreasureNodes()) {
            if (node->getTreatureReward()->getID() == step) return node;
        }
        return nullptr;
    }
    void openScreen() {
        showHub();
        MainMenuItem* button = hub_->getMenuItem(HubButtonSlot::EndlessTreasure);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(button, nullptr);
        player::tap(*button);
        player::wait(2);
        ASSERT_NE(screen(), nullptr);
    }
    static void tapButtonOf(int step) {
        TreasureNode* node = nodeOf(step);
        ASSERT_NE(node, nullptr) << "step " << step;
        // Aims at a fixed spot of the card, halfway across and 130 units up, and not at a button
        // object, so the same tap can be made on an open, a locked or an already taken step.
        player::tap(node->toWorld({node->width() / 2, units(130)}));
    }
    static void closeResult() {
        player::wait(1);
        tap(gameText("Common.OK"));
        player::wait(2);
    }
};

TEST_F(EndlessTreasureTest, AWindowAPixelOffNineBySixteenShowsTheChainAsNineBySixteenDoes) {
    // The callback builds the screen afresh for each window it is given, straight on the stage
    // without a hub. Differences come back as text, so an empty text means that nothing changed.
    EXPECT_EQ(changesAtPixelOffWindows([this](Size window) {
                  setWindow(window);
                  Stage::pushScene(EndlessTreasureLayer::scene());
                  player::wait(2);
                  ASSERT_NE(screen(), nullptr);
              }),
              "");
}

TEST_F(EndlessTreasureTest, TheWindowShowsSixStepsWithOnlyTheCurrentOneOpen) {
    openScreen();
    EXPECT_EQ(shownSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(nodeOf(1)->isLocked());
    EXPECT_EQ(nodeOf(1)->getCardFrame(), "EndlessTreasureLayer/cellBg_1.png");
    EXPECT_TRUE(nodeOf(2)->isLocked());
    EXPECT_EQ(nodeOf(2)->getCardFrame(), "EndlessTreasureLayer/cellBg_2.png");
    // A paid step shows its price before its turn comes: the current step is still 1 here.
    EXPECT_EQ(nodeOf(kPaidStep)->getButtonText(), priceOf(findProduct(paidProduct())));
    // The snake: left to right, then back, then on again.
    const EndlessTreasureLayer* layer = screen();
    // Positions count from 0, steps from 1. Two cards fill a row: 0 and 1 run to the right, 2
    // stands straight below 1, and 3 lies to the left of 2.
    EXPECT_LT(layer->getTreasureNodePosition(0).x, layer->getTreasureNodePosition(1).x);
    EXPECT_GT(layer->getTreasureNodePosition(2).x, layer->getTreasureNodePosition(3).x);
    EXPECT_EQ(layer->getTreasureNodePosition(1).x, layer->getTreasureNodePosition(2).x);
    EXPECT_GT(layer->getTreasureNodePosition(1).y, layer->getTreasureNodePosition(2).y);
    shootAtEveryShape("endless-treasure", [this] {
        showHub();
        player::tap(*hub_->getMenuItem(HubButtonSlot::EndlessTreasure));
        player::wait(2);
    });
}

/// A locked free step says Free in the language now spoken, laid out anew beside its lock, where the longest word for
/// it (Russian "Бесплатно") takes the room beside the lock at the smallest size that reads.
TEST_F(EndlessTreasureTest, ALockedFreeStepSaysFreeClearOfItsLockInTheLanguageNowSpoken) {
    openScreen();
    ASSERT_TRUE(nodeOf(2)->isLocked());
    for (const VTLanguageType language : {VTLanguageType::Russian, VTLanguageType::English}) {
        setLanguage(language);
        SCOPED_TRACE(VTLanguageManager::getLanguageCode(language));
        EXPECT_EQ(nodeOf(2)->getButtonText(), gameText("Common.Free"));
        // Gathered into one text, so that a failure lists all the misplaced nodes at once.
        std::string misfits;
        for (const player::Misplacement& misfit : player::findMisfits()) misfits += describe(misfit) + "\n";
        EXPECT_EQ(misfits, "");
    }
}

TEST_F(EndlessTreasureTest, NearTheEndTheLastWindowStaysAndShowsTheStepsTaken) {
    // Steps 1 to 46 are taken and 47 is current. Earlier in the chain the window starts at the
    // current step, but six steps from 47 would run to 52, so the window stays at 45 to 50 with
    // two taken steps in it.
    claimUpTo(47);
    openScreen();
    EXPECT_EQ(shownSteps(), (std::vector<int>{45, 46, 47, 48, 49, 50}));
    EXPECT_EQ(nodeOf(45)->getButtonText(), "") << "a stamp in place of a button";
    EXPECT_FALSE(nodeOf(47)->isLocked());
    EXPECT_TRUE(nodeOf(48)->isLocked());
}

TEST_F(EndlessTreasureTest, TakingTheLastStepEndsTheEditionAndItsButtonGoesOnTheWayBack) {
    // Leaves just the last step untaken, so the tap below ends the edition while its clock still
    // has time on it.
    claimUpTo(EndlessTreasureData::kStepCount);
    openScreen();
    tapButtonOf(EndlessTreasureData::kStepCount);
    player::wait(1);
    EXPECT_FALSE(treasure()->isEnable());
    player::pressBack();
    player::wait(2);
    EXPECT_FALSE(hub_->getMenuItem(HubButtonSlot::EndlessTreasure)->isVisible());
}

TEST_F(EndlessTreasureTest, AFreeStepPaysOnceSavesAndTheChainMovesOn) {
    openScreen();
    const int coins = user()->getCoinCount();
    tapButtonOf(1);
    EXPECT_EQ(user()->getCoinCount(), coins + kStep1Coins);
    EXPECT_EQ(treasure()->getRewardID(), 2);
    // Comes without a wait, while the card of step 1 is still among the nodes. After the wait
    // below the window starts at 2, and tapButtonOf(1) would find no node.
    tapButtonOf(1);
    player::wait(1.5);
    EXPECT_EQ(user()->getCoinCount(), coins + kStep1Coins) << "taken once";
    EXPECT_EQ(shownSteps(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(nodeOf(2)->isLocked());

    relaunch();
    EXPECT_EQ(user()->getEndlessTreasureData()->getRewardID(), 2);
    EXPECT_EQ(user()->getCoinCount(), coins + kStep1Coins);
}

TEST_F(EndlessTreasureTest, ALockedStepSaysWhyAndPaysNothing) {
    openScreen();
    const int coins = user()->getCoinCount();
    tapButtonOf(2);
    ASSERT_NE(screen()->getLockedInfoLabel(), nullptr);
    EXPECT_TRUE(screen()->getLockedInfoLabel()->isVisible());
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_EQ(treasure()->getRewardID(), 1);
}

TEST_F(EndlessTreasureTest, APaidStepIsBoughtThenPaidAndTheChainMovesOn) {
    claimUpTo(kPaidStep);
    openScreen();
    const int coins = user()->getCoinCount();
    // No separate claim follows: the purchase itself has to mark the step claimed, pay its 1000
    // coins and make step 4 current.
    buy(paidProduct());
    EXPECT_EQ(lastPayScene(), TAPayScene::EndlessTreasure);
    closeResult();
    EXPECT_TRUE(treasure()->getReward(kPaidStep)->isClaimed());
    EXPECT_EQ(user()->getCoinCount(), coins + kStep3Coins);
    EXPECT_EQ(treasure()->getRewardID(), kPaidStep + 1);
}

TEST_F(EndlessTreasureTest, APaidStepGreysFromTheTapAndStaysGreyWhileTheStoreIsSilent) {
    claimUpTo(kPaidStep);
    java_->configure(R"({"store": {"purchases": ["silent"]}})");
    openScreen();
    // Can be kept across the waits, as the chain stays on this step while the store gives no
    // answer.
    const MenuItem* button = nodeOf(kPaidStep)->getBuyButton();
    expectSells(button, true);
    tapButtonOf(kPaidStep);
    expectSells(button, false);
    // Past the time after which the game no longer waits for the store's answer, which may still come.
    player::wait(PurchaseGuard::kLongestAnswerSeconds);
    expectSells(button, false);
    tapButtonOf(kPaidStep);
    // Two taps were made, but the journal may hold one request to the store.
    EXPECT_EQ(journal("staticPurchaseProduct ").size(), 1u) << "no second payment asked";
}

TEST_F(EndlessTreasureTest, AStepBoughtAfterTheTimeHasRunOutIsStillHadAndNeverBoughtTwice) {
    claimUpTo(kPaidStep);
    openScreen();
    // The clock passes the edition's end while the screen is open, so the purchase below is made
    // from a screen whose edition is over.
    skip(kEdition);
    ASSERT_FALSE(treasure()->isEnable());
    const int coins = user()->getCoinCount();
    // Two answers are scripted though one purchase is expected: a second one would succeed too,
    // and show up as 2000 coins instead of 1000.
    scriptPurchases(R"("completed", "completed")");
    buy(paidProduct());
    closeResult();
    player::wait(2);
    EXPECT_TRUE(treasure()->getReward(kPaidStep)->isPurchased());
    EXPECT_TRUE(treasure()->getReward(kPaidStep)->isClaimed());
    EXPECT_EQ(user()->getCoinCount(), coins + kStep3Coins) << "the goods of one purchase, once";
    EXPECT_EQ(player::find("PurchaseAlert"), nullptr) << "no second purchase";
}

TEST_F(EndlessTreasureTest, APurchaseLeftPendingIsCreditedOnceAtTheNextEntry) {
    claimUpTo(kPaidStep);
    leavePending(paidProduct(), "killed");
    // Read once the purchase is pending and before the screen is entered, so the 1000 coins
    // checked below have to come from that entry.
    const int coins = user()->getCoinCount();
    openScreen();
    closeResult();
    EXPECT_TRUE(treasure()->getReward(kPaidStep)->isClaimed());
    EXPECT_EQ(user()->getCoinCount(), coins + kStep3Coins);
    // The predicate accepts any product, so null means that no purchase at all is still waiting.
    EXPECT_EQ(DataManager::sharedAppPurchase()->findPending([](IAPProductCfg*) { return true; }), nullptr);
    player::pressBack();
    player::wait(2);
    openScreen();
    player::wait(1);
    EXPECT_EQ(user()->getCoinCount(), coins + kStep3Coins) << "credited once";
}

TEST_F(EndlessTreasureTest, TheScreenComesByItselfOncePerEditionAndWhatIsLeftIsOfferedOnceAtTheEnd) {
    user()->getEndlessTreasureData()->openNew();
    // The hub's order holds just these two checks, so no other popup takes their turn.
    showHub(LayerType::LevelScene, [](TestHub& hub) {
        hub.order = {PopupCheck::EndlessTreasureOpen, PopupCheck::EndlessTreasureFinished};
    });
    player::wait(2);
    ASSERT_NE(screen(), nullptr);
    tapButtonOf(1);
    player::wait(1.5);
    tapButtonOf(2);
    player::wait(1.5);
    player::pressBack();
    player::wait(2);
    EXPECT_FALSE(treasure()->shouldAutoPopReminder());

    // Past the paid step, the free steps up to the next one are what is left.
    claimUpTo(kPaidStep + 1);
    skip(kEdition);
    const int coins = user()->getCoinCount();
    showHub(LayerType::LevelScene, [](TestHub& hub) {
        hub.order = {PopupCheck::EndlessTreasureOpen, PopupCheck::EndlessTreasureFinished};
    });
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_NE(player::find<ClaimRewardsLayer>(), nullptr);
    // Compared before closeAlert(), so the payment cannot depend on the player closing the alert.
    EXPECT_GT(user()->getCoinCount(), coins) << "credited as they show";
    player::wait(2);
    shoot("endless-treasure-leftovers");
    closeAlert();
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::EndlessTreasureFinished}; });
    player::wait(2);
    EXPECT_EQ(player::find<ClaimRewardsLayer>(), nullptr) << "once";
}

}  // namespace
}  // namespace plumvale
