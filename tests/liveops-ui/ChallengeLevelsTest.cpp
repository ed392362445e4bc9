/*
 * Plays through the challenge's own screen: walking to a chest, unlocking levels, losing, running
 * out of energy and the strip that shows progress. The fixture starts an edition, and build or
 * enter then wins levels and claims gifts in the user's data before it creates the screen, so each
 * test begins as if the player had just come back from a level. Levels 1 to 3 form the first stage
 * and 4 to 8 the second. A screen may replace itself during a test, which is why layer_, the one
 * entered, is kept apart from shown().
 */
#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "game/dialogs/leave/QuitLevelAlert.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/map/MainMenuLayer.h"
#include "hub/map/ProfileNode.h"
#include "level/boosters/Booster.h"
#include "liveops-ui/EnergyOfferMenuItem.h"
#include "liveops-ui/EventCoinsMenuItem.h"
#include "liveops-ui/EventEnergyAlert.h"
#include "liveops-ui/EventEnergyMenuItem.h"
#include "liveops-ui/EventPosterAlert.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/challenge/ChallengeLevelsLayer.h"
#include "liveops-ui/challenge/ChallengeProgressNode.h"
#include "liveops-ui/challenge/FantasyForestAlert.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "support/Levels.h"
#include "support/UiTest.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

/// A player of level 101 in the first days of an edition, who comes back to the challenge's screen as from a level.
class ChallengeLevelsTest : public UiTest {
protected:
    ChallengeLevelsTest() {
        // Routes for leaving the screen and for coming back to it, so the button on the poster
        // after a chest has somewhere to lead.
        SceneRouter::add<route::LevelMap>([](const route::LevelMap& to) { return MainMenuLayer::scene(to.from); });
        SceneRouter::add<route::ChallengeLevels>(
            [](const route::ChallengeLevels& to) { return ChallengeLevelsLayer::scene(to.levelID); });
        java_->configure(R"({"adverts": {"available": false}})");
        addChallengeLevels();
        // The level is reached before the check for a new edition, so the edition is looked for
        // with the mode already unlocked.
        reachLevel(kChallengeLevelsUnlockLevel + 1);
        mode().checkNewChallengeLevels();
    }

    /// Having won the levels before `current` and claimed the gifts up to `claimedUpTo`; built, before its entrance.
    ChallengeLevelsLayer* build(int current, int unlockLevel, int claimedUpTo = 0) {
        while (mode().getCurrentLevelID() < current) mode().levelDidFinished();
        // Claimed gifts decide which stage is shown: with level 4 current and gift 1 unclaimed the
        // screen stays at stage 1, with it claimed the screen opens at stage 2. The loop above
        // only moves forward and does nothing if `current` is already reached.
        for (int gift = 1; gift <= claimedUpTo; ++gift) mode().cliamReward(gift);
        screen_ = layer_ = ChallengeLevelsLayer::create(unlockLevel);
        Stage::replaceScene(LayerBoard::builtSceneWith(layer_));
        return layer_;
    }
    // As build, but lets the entrance begin. Tests that check the state before any animation call
    // build instead.
    ChallengeLevelsLayer* enter(int current, int unlockLevel, int claimedUpTo = 0) {
        build(current, unlockLevel, claimedUpTo);
        player::wait(0.1);
        return layer_;
    }

    /// The screen that is on stage now, which may have replaced the one entered.
    static ChallengeLevelsLayer* shown() { return player::find<ChallengeLevelsLayer>(); }
    // Fetched from the current user each time, so it stays right after relaunch().
    static ChallengeLevelsData& mode() { return *DataManager::currentUser()->getChallengeLevelsData(); }
    static int coins() { return DataManager::currentUser()->getCoinCount(); }
    static int firstBoosters() { return user()->getBoosterWithType(BoosterType::StripesAndBomb)->getCount(); }
    // The text of the first label among the direct children, or an empty string if there is none.
    static std::string numberOn(const ChallengeLevelMenuItem* button) {
        for (Node* child : button->getChildren()) {
            if (auto* label = dynamic_cast<LabelExt*>(child)) return label->getString();
        }
        return {};
    }
    /// The pictures of that frame on the strip.
    static int countOn(const Node& strip, const std::string& frame) {
        int count = 0;
        for (Node* child : strip.getChildren()) {
            auto* sprite = dynamic_cast<SpriteExt*>(child);
            // The chain gives true or false, which adds 1 or 0. Children that aren't sprites, and
            // sprites without a frame, drop out before the name is read. Only direct children are
            // looked at.
            count += sprite && sprite->getFrame() && sprite->getFrame()->name() == frame;
        }
        return count;
    }
    /// Once the dialog on the screen takes input.
    bool dialogReady() const {
        // The order matters: the dialog is only asked whether it is enabled once there is one. It
        // looks at the screen that was entered, not at one that has replaced it.
        return player::waitUntil([this] { return layer_->hasAlert() && layer_->getAlert()->isEnabled(); }, 10);
    }

    // Held strongly, so its address can't be reused by the next screen and comparing it with
    // shown() tells the two apart.
    Retained<ChallengeLevelsLayer> layer_;
};

TEST_F(ChallengeLevelsTest, AWonStageWalksToItsChestWhichPaysOnceAndIsSavedAtOnce) {
    build(4, 4);
    EXPECT_EQ(layer_->getStage(), 1) << "its chest is still shut";
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(layer_->getLevelMenuItem(level)->getStatus(), ChallengeLevelMenuItem::Status::Passed);
    }
    // Before the entrance the avatar still stands on level 3, the last one won, and not at the
    // chest.
    EXPECT_NEAR(layer_->getProfileNode()->getPosition().x, layer_->getProfilePosition(3).x, 1);
    const int before = coins();
    const int boosters = firstBoosters();

    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 5)) << "the avatar walks there";
    ASSERT_TRUE(dialogReady());
    tap("Claim");
    EXPECT_TRUE(mode().isGiftClaimed(1));
    EXPECT_EQ(coins(), before + 100);
    EXPECT_EQ(firstBoosters(), boosters + 1);
    // Saved at once: a kill now keeps the chest paid and the coins.
    relaunch();
    EXPECT_TRUE(mode().isGiftClaimed(1));
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(ChallengeLevelsTest, ThePosterAfterAChestLeadsToLevelsFourToEightNumberedOneToFive) {
    enter(4, 4);
    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 5));
    ASSERT_TRUE(dialogReady());
    tap("Claim");
    ASSERT_TRUE(player::waitUntil([] { return player::find("EventPosterAlert"); }, 5));
    EXPECT_FALSE(player::find("Common/button_close_1.png")) << "its only way out is its button";
    player::wait(1);
    tap("Continue");
    // Waits for a different screen that also takes input, since the old one may still be found
    // while the change is under way.
    ASSERT_TRUE(
        player::waitUntil([this] { return shown() && shown() != layer_.get() && shown()->isLayerEnabled(); }, 10));

    ChallengeLevelsLayer* next = shown();
    EXPECT_EQ(next->getStage(), 2);
    for (int level = 4; level <= 8; ++level) {
        ChallengeLevelMenuItem* button = next->getLevelMenuItem(level);
        ASSERT_NE(button, nullptr);
        // Numbers start again at each stage: level 4 shows 1 and level 8 shows 5.
        EXPECT_EQ(numberOn(button), std::to_string(level - 3));
        EXPECT_EQ(button->isEnabled(), level == 4);
    }
    EXPECT_FALSE(next->getLevelMenuItem(3));
}

TEST_F(ChallengeLevelsTest, AWonLevelOpensTheNextOneAndItsStartDialogComesByItself) {
    build(5, 5, 1);
    ChallengeLevelMenuItem* opened = layer_->getLevelMenuItem(5);
    EXPECT_EQ(opened->getStatus(), ChallengeLevelMenuItem::Status::Locked);
    // It bobs up and down.
    EXPECT_NEAR(layer_->getProfileNode()->getPosition().x, layer_->getProfilePosition(4).x, 1);

    // Lies between two moments: the level is already unlocked, but the start dialog, due after a
    // second, must not be there yet.
    player::wait(0.8);
    EXPECT_EQ(opened->getStatus(), ChallengeLevelMenuItem::Status::Current);
    EXPECT_FALSE(player::find("GameStartAlert")) << "not before a second";
    ASSERT_TRUE(player::waitUntil([] { return player::find("GameStartAlert"); }, 2));
    EXPECT_NEAR(layer_->getProfileNode()->getPosition().x, layer_->getProfilePosition(5).x, 1);
    EXPECT_TRUE(layer_->isLayerEnabled());
}

TEST_F(ChallengeLevelsTest, ALostLevelComesBackToTheStagesFirstLevelWithoutAnUnlock) {
    enter(6, 6, 1);
    // Losing at level 6 takes the player back to level 4, so the following enter(4, -1, 1) has no
    // level to win.
    mode().levelDidFailed();
    enter(4, -1, 1);
    // Longer than the second after which an unlocked level would open its start dialog, so having
    // no dialog here means that none is coming.
    player::wait(2);
    EXPECT_EQ(layer_->getStage(), 2);
    EXPECT_EQ(layer_->getLevelMenuItem(4)->getStatus(), ChallengeLevelMenuItem::Status::Current);
    EXPECT_EQ(layer_->getLevelMenuItem(5)->getStatus(), ChallengeLevelMenuItem::Status::Locked);
    EXPECT_FALSE(layer_->hasAlert());
    EXPECT_TRUE(layer_->isLayerEnabled());
}

TEST_F(ChallengeLevelsTest, WithoutEnergyALevelOpensTheEnergyDialog) {
    enter(1, 0);
    player::wait(1);
    player::tap(*layer_->getLevelMenuItem(1));
    ASSERT_TRUE(dialogReady());
    EXPECT_TRUE(dynamic_cast<GameStartAlert*>(layer_->getAlert()));
    player::pressBack();
    player::wait(1);

    // Uses up the whole meter, so the same tap that opened the start dialog a moment ago must now
    // open the energy dialog.
    mode().costEnergy(kChallengeEnergyMaxCount, true);
    player::tap(*layer_->getLevelMenuItem(1));
    ASSERT_TRUE(dialogReady());
    EXPECT_TRUE(dynamic_cast<EventEnergyAlert*>(layer_->getAlert()));
}

TEST_F(ChallengeLevelsTest, TheEnergyButtonAndDialogFollowTheRefillAndAPointBackIsNeverSold) {
    mode().costEnergy(1, true);
    enter(1, 0);
    player::wait(1);
    EventEnergyMenuItem* energy = layer_->getEnergyMenuItem();
    EXPECT_EQ(energy->getShownCount(), kChallengeEnergyMaxCount - 1);
    player::tap(*energy);
    ASSERT_TRUE(dialogReady());
    auto* alert = dynamic_cast<EventEnergyAlert*>(layer_->getAlert());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->getRefillMenuItem()->isEnabled());

    // The point comes back while the game is in the background: the dialog has not yet looked.
    user()->addCoins(1000 - coins(), TACoinBonus::None, true);
    // One second more than a point takes to come back, so the meter is full although the dialog's
    // button was enabled for a missing point.
    skip(kChallengeEnergyTime + 1);
    player::tap(*alert->getRefillMenuItem());
    player::wait(0.5);
    EXPECT_EQ(coins(), 1000) << "a full meter is not paid for";
    EXPECT_EQ(mode().getEnergyCount(), kChallengeEnergyMaxCount);
    EXPECT_FALSE(alert->getRefillMenuItem()->isEnabled());
    EXPECT_EQ(energy->getShownCount(), kChallengeEnergyMaxCount);

    // The dialog stays open; the pause lets it notice the missing point and enable its button
    // again. This time the refill is really paid for, exactly once.
    mode().costEnergy(1, true);
    player::wait(0.5);
    player::tap(*alert->getRefillMenuItem());
    player::wait(0.5);
    EXPECT_EQ(coins(), 1000 - kChallengeEnergyRefillCoins);
    EXPECT_EQ(mode().getEnergyCount(), kChallengeEnergyMaxCount);
}

TEST_F(ChallengeLevelsTest, AChestWithoutRewardsStillOpensIsClaimedAndLeadsOn) {
    // The table has a row for gift 2 only, which leaves the first chest without rewards.
    DataConfig::shareInstance()->parseChallengeLevelsRewardConfig(
        dictionaryFromJson(R"({"rows": [{"ID": 2, "Coins": 250}]})")->get<VTArray>("rows"));
    ASSERT_TRUE(challengeStageRewards(1).empty());
    enter(4, 4);
    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 5));
    ASSERT_TRUE(dialogReady());
    tap("Claim");
    EXPECT_TRUE(mode().isGiftClaimed(1));
    EXPECT_TRUE(player::waitUntil([] { return player::find("EventPosterAlert"); }, 5));
}

TEST_F(ChallengeLevelsTest, TheChestShowsAndHidesItsRewardsAndATouchElsewhereHidesThem) {
    enter(2, 0);
    player::wait(1);
    const auto tipShown = [] { return player::find("TipNode") != nullptr; };
    player::tap(*layer_->getTreasureMenuItem());
    player::wait(0.5);
    EXPECT_TRUE(tipShown());
    player::tap(*layer_->getTreasureMenuItem());
    player::wait(0.5);
    EXPECT_FALSE(tipShown()) << "a second tap closes it";
    player::tap(*layer_->getTreasureMenuItem());
    player::wait(0.5);
    player::tap({100, 300});
    player::wait(0.5);
    EXPECT_FALSE(tipShown());
}

TEST_F(ChallengeLevelsTest, TheProgressStripFillsUpToItsLevelWithTicksBeforeAndACrossOnIt) {
    struct Case {
        int levelID;
        float width;
        int ticks;
    };
    // Ticks count the levels before this one within its stage. Level 1 has none, level 6 has two
    // (4 and 5), and level 13 has four (9 to 12), as the third stage begins at 9. The first
    // stage's strip is narrower, having fewer levels.
    for (const Case& c : {Case{1, 750, 0}, Case{6, 950, 2}, Case{13, 950, 4}}) {
        ChallengeProgressNode* strip = show(ChallengeProgressNode::create(c.levelID, true, true));
        EXPECT_NEAR(inUnits(strip->getContentSize().width), c.width, 0.5f) << c.levelID;
        EXPECT_EQ(countOn(*strip, "ChallengeLevelMenuItem/check.png"), c.ticks) << c.levelID;
        EXPECT_EQ(countOn(*strip, "ChallengeLevelMenuItem/cross.png"), 1) << c.levelID;
        // Removed so that the next case's strip stands alone on the screen.
        strip->removeFromParent();
    }
}

TEST_F(ChallengeLevelsTest, TheStartDialogTicksTheLevelsPassedAndTheQuitDialogAlsoCrossesTheOneAtStake) {
    enter(6, 0, 1);
    player::wait(1);
    player::tap(*layer_->getLevelMenuItem(6));
    ASSERT_TRUE(dialogReady());
    ASSERT_TRUE(player::find<GameStartAlert>());
    const auto* strip = player::find<ChallengeProgressNode>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(countOn(*strip, "ChallengeLevelMenuItem/check.png"), 2);
    EXPECT_EQ(countOn(*strip, "ChallengeLevelMenuItem/cross.png"), 0);

    // Clears the start dialog away first, or the search below could find its strip instead of the
    // quit dialog's.
    showBareScreen();
    open(QuitLevelAlert::createWithLevel(mode().getLevelWithID(6)));
    strip = player::find<ChallengeProgressNode>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(countOn(*strip, "ChallengeLevelMenuItem/check.png"), 2);
    EXPECT_EQ(countOn(*strip, "ChallengeLevelMenuItem/cross.png"), 1);
}

TEST_F(ChallengeLevelsTest, EveryStateAndDialogFitsEveryShape) {
    // All the pictures share one edition, and enter can only win further levels, so the cases run
    // in rising order: 6, 7, 7, 9. The point spent here gives the energy dialog a meter that isn't
    // full.
    mode().costEnergy(1, true);
    shootAtEveryShape("challenge-stage-2", [this] {
        enter(6, 0, 1);
        player::wait(1);
    });
    shootAtEveryShape("challenge-unlock", [this] {
        enter(7, 7, 1);
        ASSERT_TRUE(player::waitUntil([] { return player::find("GameStartAlert"); }, 3));
        player::wait(0.5);
    });
    shootAtEveryShape("challenge-energy", [this] {
        enter(7, 0, 1);
        player::wait(1);
        player::tap(*layer_->getEnergyMenuItem());
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("challenge-chest", [this] {
        // Level 8 is won and gift 2 is still unclaimed, so the avatar walks to the second stage's
        // chest.
        enter(9, 9, 1);
        ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 6));
        ASSERT_TRUE(dialogReady());
    });
    for (const auto type : {FantasyForestAlert::AlertType::Locked, FantasyForestAlert::AlertType::Start,
                            FantasyForestAlert::AlertType::NextStage, FantasyForestAlert::AlertType::Finished}) {
        shootAtEveryShape("challenge-poster-" + std::to_string(static_cast<int>(type)),
                          [&] { open(FantasyForestAlert::create(type)); });
    }
    shootAtEveryShape("challenge-quit-node", [this] { show(ChallengeQuitNode::createWithLevelID(6)); });
}

}  // namespace
}  // namespace plumvale
