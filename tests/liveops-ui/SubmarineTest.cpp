/*
 * Follows the daily submarine tower from the hub button through the video to the coins and the
 * saved stage. A completed video raises the stage and pays at once, then a claim layer hands the
 * coins over without paying again, and a cool-down holds back the next video. The fixture
 * activates the day's tower before each test, and climbTo() raises the stage in the data without
 * showing a dialog. Later tests check the tower's geometry and the texts at its top.
 */
#include <limits>

#include "app/DataManager.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops-ui/events/SubmarineItem.h"
#include "liveops-ui/events/SubmarineLayer.h"
#include "liveops-ui/events/TowerNode.h"
#include "liveops-ui/events/TowerProgressNode.h"
#include "liveops/events/SubmarineData.h"
#include "support/HubTest.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/video/CommonVideoItem.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

constexpr int kFirstStageCoins = 10;
// In seconds: the wait between two videos, which tests skip to make the next one available.
constexpr double kCoolDown = 120;

/// A player past level 30 on the day's submarine tower, with the submarine's entry on the hub.
class SubmarineTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeSubmarineEntry);
        // The level is raised before checkActive(), so that the tower is started for a player who
        // has unlocked its videos.
        reachLevel(kSubmarineVideoUnlockLevel + 2);
        submarine()->checkActive();
        ASSERT_TRUE(submarine()->isActive());
    }

    static SubmarineData* submarine() { return user()->getSubmarineData(); }
    SubmarineItem* button() const { return dynamic_cast<SubmarineItem*>(hub_->getMenuItem(HubButtonSlot::Submarine)); }
    static SubmarineLayer* dialog() { return player::find<SubmarineLayer>(); }
    bool badgeShown() const {
        // The button must be on the hub when this is called. Its reminder may not have been made
        // yet, and that counts as no badge.
        const ReminderNode* reminder = button()->getReminderNode();
        return reminder && reminder->isVisible();
    }
    void openFromTheButton() {
        showHub();
        ASSERT_NE(button(), nullptr);
        player::tap(*button());
        ASSERT_NE(waitForAlert(), nullptr);
        ASSERT_NE(dialog(), nullptr);
    }
    /// Watches the video to its end and waits until its coins are offered.
    static void watch() {
        // The tower's video button and the claim layer share this caption. The first tap starts
        // the video, and tests that tap it again after watch() are handing over the coins.
        tap(gameText("Common.Claim"));
        player::wait(4);
    }
    /// The stages before the last, as if watched earlier in the day.
    static void climbTo(int stage) {
        while (submarine()->getCurrentStage() < stage) submarine()->onVideoAdDidCompleted();
        DataManager::saveUserData();
        // The last completion started a cool-down, which would keep the next video from being
        // watched.
        skip(kCoolDown);
    }
};

TEST_F(SubmarineTest, AWatchedVideoRaisesOneStageAndPaysItOnceSavedAtOnceThenTheCoolDownRuns) {
    java_->configure(R"({"adverts": {"videos": ["completed"]}})");
    openFromTheButton();
    const int coins = user()->getCoinCount();
    watch();
    EXPECT_EQ(submarine()->getCurrentStage(), 1);
    // Paid before the claim layer is tapped, so a player who leaves at this point keeps the coins.
    EXPECT_EQ(user()->getCoinCount(), coins + kFirstStageCoins);
    ASSERT_NE(player::find<ClaimRewardsLayer>(), nullptr) << "the stage's coins are handed over";
    tap(gameText("Common.Claim"));
    player::wait(3);
    EXPECT_EQ(user()->getCoinCount(), coins + kFirstStageCoins) << "handing over pays nothing more";
    EXPECT_TRUE(dialog()->getTowerNode()->getTowerProgressNode()->getRewardNode(1)->isCollected());
    EXPECT_FALSE(dialog()->getVideoMenuItem()->isEnabled()) << "the cool-down runs";
    EXPECT_GT(submarine()->getVideoRemainSeconds(), 0);

    // No save is made by hand, so stage and coins must have been stored when the video ended.
    relaunch();
    EXPECT_EQ(user()->getSubmarineData()->getCurrentStage(), 1);
    EXPECT_EQ(user()->getCoinCount(), coins + kFirstStageCoins);
}

TEST_F(SubmarineTest, ASkippedVideoChangesNothing) {
    java_->configure(R"({"adverts": {"videos": ["skipped"]}})");
    openFromTheButton();
    const int coins = user()->getCoinCount();
    watch();
    EXPECT_EQ(submarine()->getCurrentStage(), 0);
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_EQ(player::find<ClaimRewardsLayer>(), nullptr);
    // The dialog must take taps again after a skipped video, or the player could not try another.
    EXPECT_TRUE(dialog()->isEnabled());
}

TEST_F(SubmarineTest, TheDialogOpensByItselfOnceADay) {
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Submarine}; });
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_NE(dialog(), nullptr);
    closeAlert();
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Submarine}; });
    player::wait(2);
    EXPECT_EQ(dialog(), nullptr) << "not twice on one day";
}

TEST_F(SubmarineTest, TheButtonTappedAMomentAfterMidnightOpensTheNewDaysTower) {
    // Two stages up, so that the new day's stage 0 can be told from the old tower's.
    climbTo(2);
    showHub();
    ASSERT_NE(button(), nullptr);
    // The hub turns its day within a second; the tap comes first.
    skip(SubmarineData::calEndTime() + 1 - deviceNow());
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(submarine()->isActive());
    // More than 86400 - 60 = 86340 seconds left can belong to nothing but a tower that began
    // within the last minute.
    EXPECT_GT(submarine()->getRemainSeconds(), kSecondsPerDay - kSecondsPerMinute);
    EXPECT_EQ(submarine()->getCurrentStage(), 0) << "the new tower starts at the bottom";
    player::wait(1);
    EXPECT_EQ(player::find(gameText("Common.Finished")), nullptr) << "yesterday's tower, ended";
}

TEST_F(SubmarineTest, TheBadgeShowsOnlyWhileAVideoMayBeWatchedAndOneHasLoaded) {
    java_->configure(R"({"adverts": {"available": false}})");
    showHub();
    EXPECT_FALSE(badgeShown()) << "no video has loaded";
    java_->configure(R"({"adverts": {"available": true}})");
    climbTo(1);
    // climbTo() has skipped its own cool-down, so this further completion starts a fresh one. A
    // video is available now, which leaves the cool-down as the reason for the hidden badge.
    submarine()->onVideoAdDidCompleted();
    player::wait(6);
    EXPECT_FALSE(badgeShown()) << "during the cool-down";
    skip(kCoolDown);
    // Time for the button to look at the video and the cool-down again, as the badge does not
    // change at the moment of the skip.
    player::wait(6);
    EXPECT_TRUE(badgeShown());
}

TEST_F(SubmarineTest, AtTheTopTheDialogSaysSoWithoutAVideoButtonAndTheDayIsDone) {
    climbTo(submarine()->getMaxStage());
    showHub();
    EXPECT_EQ(button(), nullptr) << "nothing is left to watch for today";
    // Opened directly, because a finished tower has no button on the hub to tap.
    open(SubmarineLayer::create());
    EXPECT_NE(player::find(gameText("SubmarineLayer.info")), nullptr);
    EXPECT_EQ(player::find<CommonVideoItem>(), nullptr);
    EXPECT_FALSE(dialog()->getTowerNode()->getCoinsTip()->isVisible());
    TowerProgressNode* bar = dialog()->getTowerNode()->getTowerProgressNode();
    EXPECT_FLOAT_EQ(bar->getFillHeight(), bar->height());
    EXPECT_TRUE(bar->getStageNode(submarine()->getMaxStage())->isHighlighted());
    EXPECT_FALSE(bar->getStageNode(1)->isLocked());
    shootAtEveryShape("submarine-top", [this] { open(SubmarineLayer::create()); });
}

TEST_F(SubmarineTest, TheEndedWordKeepsClearOfItsStoppedClockInEveryLanguage) {
    climbTo(submarine()->getMaxStage());
    inEveryLanguageAndWindow([this] {
        open(SubmarineLayer::create());
        const auto* word = dynamic_cast<const Label*>(player::find(gameText("Common.Finished")));
        const Node* plate = player::find("SubmarineLayer/timerBg.png");
        ASSERT_TRUE(word && plate);
        const Node* clock = nullptr;
        for (const Node* child : plate->ownChildren()) {
            // The clock is the plate's animated child. It stands to the left of the word.
            if (dynamic_cast<const UISpineAnimation*>(child)) clock = child;
        }
        ASSERT_TRUE(clock);
        const std::optional<Rect> clockInk = player::InkReader(*clock).bounds();
        ASSERT_TRUE(clockInk);
        float wordLeft = std::numeric_limits<float>::max();
        // Finds the left edge of the drawn word, not of its label's box, and sets it against the
        // clock's drawn right edge. At least 1 must lie between them.
        for (const Label::GlyphInk& glyph : word->glyphInks())
            wordLeft = std::min(wordLeft, word->toWorldTransform().applyToRect(glyph.box).left());
        EXPECT_GE(wordLeft - clockInk->right(), 1) << word->getString();
        dialog()->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(SubmarineTest, TheLastVideoEndsInTheCollectedTextOnceItsCoinsAreHandedOver) {
    java_->configure(R"({"adverts": {"videos": ["completed"]}})");
    // One stage short of the top, so the single video watched below is the last.
    climbTo(submarine()->getMaxStage() - 1);
    openFromTheButton();
    watch();
    // The tower counts as collected when the video ends, while the text that says so waits until
    // the claim layer has gone.
    EXPECT_TRUE(submarine()->isTotalCollected());
    tap(gameText("Common.Claim"));
    player::wait(2);
    EXPECT_NE(player::find(gameText("SubmarineLayer.info")), nullptr);
    EXPECT_TRUE(dialog()->isEnabled());
}

TEST_F(SubmarineTest, TheViewOpensAtTheSubmarinesStageAndScrollsWithinTheTower) {
    openFromTheButton();
    TowerNode* tower = dialog()->getTowerNode();
    // The lowest offset the view can take, negative for a tower taller than its view: 900 over
    // 2500 would give -1600. Offset 0 shows the bottom, and this one the top.
    const float k = tower->getTowerBoundHeight() - tower->getTowerScrollHeight();
    ASSERT_LT(k, 0) << "the tower is taller than the view";
    EXPECT_FLOAT_EQ(dialog()->getScrollLayer()->getContentOffset().y, tower->getTowerOffsetY(0));
    EXPECT_FLOAT_EQ(tower->getTowerOffsetY(0), 0) << "the bottom of the tower";
    EXPECT_FLOAT_EQ(tower->getTowerOffsetY(submarine()->getMaxStage()), k) << "the top, clamped";
    // Stages below 0 or above the highest give position 0 and no error.
    EXPECT_FLOAT_EQ(tower->getTowerPositionY(-1), 0);
    EXPECT_FLOAT_EQ(tower->getTowerPositionY(submarine()->getMaxStage() + 1), 0);
    // Equal offsets, a short way and the whole tower.
    EXPECT_FLOAT_EQ(dialog()->getTowerScrollTime(k, k), 0.1f);
    EXPECT_FLOAT_EQ(dialog()->getTowerScrollTime(0, units(100)), 0.5f);
    // The time grows with the distance: 0.1 s for none, 0.5 s for 100 units and 2 s for the whole
    // tower.
    EXPECT_FLOAT_EQ(dialog()->getTowerScrollTime(0, k), 2.0f);
    EXPECT_FLOAT_EQ(tower->getSubmarineMoveTime(), 0.5f) << "a move of no distance";

    TowerProgressNode* bar = tower->getTowerProgressNode();
    EXPECT_FLOAT_EQ(bar->getFillHeight(), 0);
    EXPECT_TRUE(bar->getStageNode(0)->isHighlighted());
    EXPECT_TRUE(bar->getStageNode(1)->isLocked());
    EXPECT_FALSE(bar->getRewardNode(1)->isCollected());
    // Stage 0 is the start and pays nothing, so it has a stage node but no reward node, and
    // callers must expect null for it.
    EXPECT_EQ(bar->getRewardNode(0), nullptr);
    shootAtEveryShape("submarine", [this] { open(SubmarineLayer::create()); });
}

}  // namespace
}  // namespace plumvale
