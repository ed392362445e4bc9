/*
 * Follows the balloon that offers a reward video, from its flight over a hub to the claim of the
 * gift it leads to. Some tests open the gift dialog directly with openGift and play the video with
 * watchVideo; others put a hub on stage and tap or follow the balloon itself, mostly through
 * flyOver. The dialog under test is kept in alert_, and flown_ collects the rewards that
 * openGift's callback receives. The balloon only sets off once the hub's chain of popups has
 * ended, so tests wait for that before they look for it.
 */
#include "app/user/AdData.h"
#include "app/user/VideoAdData.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/MainMenuLayer.h"
#include "hub/map/MatchMapLayer.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/balloon/BalloonVideoAlert.h"
#include "liveops-ui/challenge/ChallengeLevelsLayer.h"
#include "liveops-ui/dreamland/DreamlandLayer.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandData.h"
#include "platform/ads/AdManager.h"
#include "support/HubTest.h"
#include "support/TemporaryFolder.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownBuildingBuildItem.h"
#include "town-ui/TownBuildingLayer.h"
#include "town-ui/TownLayer.h"
#include "ui/Kit.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

// Looked up through the current user on each call, so after relaunch() it reads the reloaded data
// and not an object kept from before.
VideoAdData* balloonCounter() {
    return DataManager::currentUser()->getAdData()->getVideoAdData(VideoAdType::Balloon);
}

class BalloonGiftTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        reachLevel(30);
        AdManager::prepareAdVideo();
        player::wait(1);
    }

    // The callback is set before any video is watched, so flown_ gains one entry for each reward
    // the dialog hands over, and its size counts the payouts.
    BalloonVideoAlert* openGift() {
        alert_ = open(BalloonVideoAlert::create());
        alert_->collectRewardCallback = [this](Vec2, Reward* reward) { flown_.push_back(reward); };
        return alert_;
    }
    /// Up to the moment when the gift has begun to open.
    void watchVideo() {
        // Must come before the tap on the Open button, since that tap starts the video whose
        // outcome is configured here.
        java_->configure(R"({"adverts": {"videos": ["completed"]}})");
        player::tap(*player::find(gameText("Common.Open")));
        // Short on purpose: with its opening animation the gift still has no shown reward at this
        // moment, without the animation it already has one. Tests rely on both.
        player::wait(0.8);
    }
    // Counts only visible balloons, because one that has finished its flight is hidden but can
    // still be in the scene. Finding a balloon is therefore no proof that one is flying.
    static int balloonsOnStage() {
        int flying = 0;
        for (const BalloonVideoAdMenuItem* balloon : player::findAll<BalloonVideoAdMenuItem>()) {
            flying += balloon->isVisible() ? 1 : 0;
        }
        return flying;
    }

    /// The hub, once its chain has ended and the balloon has set off over it.
    BalloonVideoAdMenuItem* flyOver(MainLayerBoard* hub) {
        // std::exchange returns the old flag and sets it, so the entry is added on the first call
        // only. A test that calls this twice still has one balloon entry, which matters because
        // the wait below wants exactly one balloon.
        if (!std::exchange(balloonAdded_, true)) HubEntry::add(makeBalloonEntry);
        screen_ = hub;
        Stage::replaceScene(LayerBoard::builtSceneWith(hub));
        // Gives null if the chain has not ended or no single balloon is visible within 10 seconds,
        // so callers assert on the result before they use it.
        if (!player::waitUntil([hub] { return hub->isAutoPopupDone() && balloonsOnStage() == 1; }, 10)) {
            return nullptr;
        }
        return player::find<BalloonVideoAdMenuItem>();
    }
    BalloonVideoAdMenuItem* flyOverTheTown() {
        town_ = TownLayer::create(LayerType::None, false);
        return flyOver(town_);
    }
    /// Until it is in the middle half of the screen.
    static bool waitUntilOnScreen(const BalloonVideoAdMenuItem* balloon) {
        return player::waitUntil(
            [balloon] {
                // Taken from the world box, so scrolling and zooming of the balloon's parent are
                // counted in. On a screen 800 wide the centre must lie strictly between 200 and
                // 600.
                const float x = balloon->getWorldBox().center().x;
                return x > View::size().width / 4 && x < View::size().width * 3 / 4;
            },
            60);
    }
    /// Puts the balloon where the button is on screen and taps it there: the gift opens, and the button does nothing.
    static void tapBalloonOver(BalloonVideoAdMenuItem* balloon, const MenuItem& button) {
        // The balloon and the button have different parents, and setPosition works in the parent's
        // space. The button's centre is therefore taken to world space first and then into the
        // space of the balloon's parent.
        balloon->setPosition(balloon->getParent()->toLocal(button.toWorld(button.getContentSize().center())));
        player::tap(*balloon);
    }

    /// Watched weakly: a claimed gift closes and is freed.
    Weak<BalloonVideoAlert> alert_;
    // In the order of the claims. Stays empty in tests that reach the gift by tapping the balloon,
    // as those never go through openGift.
    RewardList flown_;
    // A strong reference, so a test can go on asking the town for its building layer and scroll
    // size.
    Retained<TownLayer> town_;
    bool balloonAdded_ = false;
};

TEST_F(BalloonGiftTest, AWatchedVideoOpensTheGiftAndItsClaimPaysAndSavesOnce) {
    const int coins = user()->getCoinCount();
    openGift();
    watchVideo();
    EXPECT_EQ(alert_->getShownReward(), nullptr) << "the gift is still opening";
    player::wait(2);
    // Retained because the claim closes the dialog and alert_ then goes null, while the reward is
    // still compared further down.
    const Retained<Reward> reward = alert_->getShownReward();
    ASSERT_NE(reward, nullptr);
    shoot("balloon-gift-opened");
    player::pressBack();
    player::wait(0.5);
    EXPECT_TRUE(alert_->isOnStage()) << "the gift waits to be claimed";

    tap(gameText("Common.Claim"));
    player::wait(1);
    ASSERT_EQ(flown_.size(), 1u);
    EXPECT_EQ(flown_[0], reward);
    relaunch();
    EXPECT_EQ(balloonCounter()->getWatchCount(), 1) << "the video's count is saved with its gift";
    // The test doesn't fix which reward comes out, so the coins are compared only when it is
    // coins. From 500 coins and a reward of 50 the reloaded user must have 550; a second payment
    // would show as 600.
    if (reward->getType() == RewardType::Coins) {
        EXPECT_EQ(user()->getCoinCount(), coins + reward->getCount());
    }
}

TEST_F(BalloonGiftTest, WithoutItsOpeningTheGiftShowsAtOnce) {
    // A broken skeleton ahead of the package's.
    Log::setMissingContentWatcher(nullptr);
    // Lives to the end of the test, so the broken files are still there when the dialog looks for
    // its skeleton.
    TemporaryFolder overlay;
    overlay.write("Spine/BalloonVideoAdReward/BalloonVideoAdReward.skel", "broken");
    overlay.write("Spine/BalloonVideoAdReward/BalloonVideoAdReward.json", "broken");
    std::vector<std::string> paths = Files::searchPaths();
    // Goes in front because the search paths are tried in order, and the broken files have to be
    // found before the real ones.
    paths.insert(paths.begin(), overlay.path());
    Files::setSearchPaths(paths);

    openGift();
    watchVideo();
    // The reward is there straight after watchVideo, at the point where the gift with a working
    // animation still shows none.
    ASSERT_NE(alert_->getShownReward(), nullptr);
    player::wait(1);
    tap(gameText("Common.Claim"));
    player::wait(1);
    // The weak pointer is null once the dialog is freed, so the check holds both for a freed
    // dialog and for one that has merely left the stage.
    EXPECT_FALSE(alert_ && alert_->isOnStage());
    EXPECT_EQ(flown_.size(), 1u);
}

TEST_F(BalloonGiftTest, TheBalloonFliesOnceTheChainHasEndedAndWaitsAMinuteAfterAGift) {
    HubEntry::add(makeBalloonEntry);
    // A chain with a single check, so it comes to its end quickly and the balloon may set off.
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster}; });
    player::wait(1);
    ASSERT_TRUE(chainFinished());
    ASSERT_EQ(balloonsOnStage(), 1);
    shoot("balloon-flying");

    tap("BalloonVideoAdMenuItem");
    alert_ = dynamic_cast<BalloonVideoAlert*>(waitForAlert());
    ASSERT_NE(alert_, nullptr);
    EXPECT_EQ(balloonsOnStage(), 0);
    watchVideo();
    player::wait(2);
    tap(gameText("Common.Claim"));
    // The two waits lie on either side of the minute: after 30 seconds there must be no balloon,
    // after 62 there must be one.
    player::wait(30);
    EXPECT_EQ(balloonsOnStage(), 0) << "the next balloon waits a minute after a gift";
    player::wait(32);
    EXPECT_EQ(balloonsOnStage(), 1);
}

TEST_F(BalloonGiftTest, NoBalloonCrossesTheScreensOfTheModesWhichHaveNoChainOfTheirOwn) {
    HubEntry::add(makeBalloonEntry);
    reachLevel(kDreamlandLevelsUnlockLevel + 1);
    user()->getChallengeLevelsData()->checkNewChallengeLevels();
    DreamlandData* ladder = user()->getDreamlandData();
    ladder->checkNewDreamland();
    ladder->didAutoPopHelpAlert();
    // Retained, since the second screen has to outlive its turn of waiting while the first one is
    // on stage.
    const Retained<MainLayerBoard> modes[] = {DreamlandLayer::create(), ChallengeLevelsLayer::create(-1)};
    for (const Retained<MainLayerBoard>& mode : modes) {
        SCOPED_TRACE(player::className(*mode));
        screen_ = mode;
        Stage::replaceScene(LayerBoard::builtSceneWith(mode));
        ASSERT_TRUE(player::waitUntil([&mode] { return mode->isAutoPopupDone(); }, 10));
        player::wait(12);
        EXPECT_EQ(balloonsOnStage(), 0);
    }
    // Where a chain has run, the same video sends one off.
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster}; });
    // The limit equals the 12 seconds waited on each mode above, which shows that a balloon had
    // time enough to appear there.
    EXPECT_TRUE(player::waitUntil([] { return balloonsOnStage() == 1; }, 12));
}

TEST_F(BalloonGiftTest, OverTheTownItSetsOffBesideTheScreenTowardsMoreOfTheTownAndItsTapOpensTheGiftAlone) {
    BalloonVideoAdMenuItem* balloon = flyOverTheTown();
    ASSERT_NE(balloon, nullptr);
    const TownBuildingLayer* map = town_->getBuildingLayer();
    EXPECT_EQ(balloon->getParent()->getParent(), map->getContainer()) << "it scrolls and zooms with the town";

    const float townWidth = map->getScrollSize().width;
    // The screen's left and right edges in the town's own coordinates, so they can be compared
    // with the balloon's position and the town's width.
    const float screenLeft = map->convertToContainerNodeSpace({0, 0}).x;
    const float screenRight = map->convertToContainerNodeSpace({View::size().width, 0}).x;
    const float start = balloon->getPosition().x;
    // The balloon flies towards the side with more town beyond the screen. In a town 3000 wide
    // with 500 to 1300 on screen, 500 is left to the west and 1700 to the east, so it starts below
    // 500 and flies east. A tie counts as east.
    const bool eastwards = screenLeft <= townWidth - screenRight;
    EXPECT_TRUE(eastwards ? start < screenLeft : start > screenRight) << start;
    player::wait(1);
    EXPECT_EQ(balloon->getPosition().x > start, eastwards);
    ASSERT_TRUE(waitUntilOnScreen(balloon));
    shoot("balloon-over-the-town");

    player::tap(*balloon);
    EXPECT_TRUE(player::waitUntil([] { return player::find<BalloonVideoAlert>() != nullptr; }, 2));
    EXPECT_EQ(player::find<TownBuildingAlert>(), nullptr);
    EXPECT_EQ(balloonsOnStage(), 0);
}

TEST_F(BalloonGiftTest, ATapOnTheBalloonOpensNothingThatItFliesOver) {
    BalloonVideoAdMenuItem* balloon = flyOverTheTown();
    ASSERT_NE(balloon, nullptr);
    const TownBuildingBuildItem* build = town_->getBuildingLayer()->getBuildingBuildItem(1);
    ASSERT_NE(build, nullptr);
    tapBalloonOver(balloon, *build);
    EXPECT_TRUE(player::waitUntil([] { return player::find<BalloonVideoAlert>() != nullptr; }, 2));
    // Gives a dialog opened by the button underneath time to appear, as its absence would prove
    // little right after the tap.
    player::wait(1);
    EXPECT_EQ(player::find<TownBuildingAlert>(), nullptr) << "the build button under it";

    auto* map = MainMenuLayer::createWithLevelID(LayerType::None, user()->getCurrentLevelID());
    // The pointer is replaced here because the earlier balloon belonged to the town's scene, which
    // flyOver takes off the stage.
    balloon = flyOver(map);
    ASSERT_NE(balloon, nullptr);
    const LevelMenuItem* stone = map->getMapLayer()->getLevelMenuItem(user()->getCurrentLevelID());
    ASSERT_NE(stone, nullptr);
    tapBalloonOver(balloon, *stone);
    EXPECT_TRUE(player::waitUntil([] { return player::find<BalloonVideoAlert>() != nullptr; }, 2));
    player::wait(1);
    // The first dialog of any kind must be the gift itself, so a start dialog opened by the stone
    // would fail this.
    EXPECT_EQ(player::find<AlertBoard>(), player::find<BalloonVideoAlert>()) << "the level's stone under it";
}

TEST_F(BalloonGiftTest, WhileAFingerIsOnTheTownTheBalloonTakesNoTap) {
    BalloonVideoAdMenuItem* balloon = flyOverTheTown();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(waitUntilOnScreen(balloon));
    // Well below the balloon, on the town.
    const Vec2 elsewhere{balloon->getWorldBox().center().x, View::size().height / 5};
    // A touch of its own, so this finger stays down while the tap on the balloon comes and goes.
    constexpr int kOtherFinger = 7;
    Input::touchDown(kOtherFinger, elsewhere);
    // Lets the town receive the finger before the balloon is tapped.
    Stage::step();
    player::tap(*balloon);
    Input::touchUp(kOtherFinger, elsewhere);
    player::wait(1);
    EXPECT_EQ(player::find<BalloonVideoAlert>(), nullptr);

    // The same tap works once the finger is lifted, so it was the finger that held it back before.
    player::tap(*balloon);
    EXPECT_TRUE(player::waitUntil([] { return player::find<BalloonVideoAlert>() != nullptr; }, 2));
}

TEST_F(BalloonGiftTest, OverTheTownItFliesOnToTheFarEndOfTheTown) {
    const BalloonVideoAdMenuItem* balloon = flyOverTheTown();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(player::waitUntil([balloon] { return !balloon->isVisible(); }, 600));
    const float end = balloon->getPosition().x;
    // Either end will do, because the direction depends on where the town is scrolled at the
    // start. The position is read after the balloon has hidden itself.
    EXPECT_TRUE(end < 0 || end > town_->getBuildingLayer()->getScrollSize().width) << end;
}

TEST_F(BalloonGiftTest, ShowsInEveryShapeAndLanguage) {
    for (const VTLanguageType language :
         {VTLanguageType::English, VTLanguageType::German, VTLanguageType::Russian, VTLanguageType::SimpleChinese,
          VTLanguageType::Japanese, VTLanguageType::Thai, VTLanguageType::Hindi}) {
        setLanguage(language);
        // The language's number goes into the name, so the pictures of one language don't
        // overwrite those of another.
        shootAtEveryShape("balloon-gift-" + std::to_string(static_cast<int>(language)), [this] {
            openGift();
            EXPECT_NE(player::find(gameText("BalloonVideoAd.info")), nullptr);
            EXPECT_NE(player::find(gameText("Common.Open")), nullptr);
        });
    }
}

}  // namespace
}  // namespace plumvale
