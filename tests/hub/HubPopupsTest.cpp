/*
 * Runs the hub's chain of automatic popups and checks which dialogs it opens and how it ends. A
 * test hub's `order` lists the checks. They are answered by test entries, which note their names
 * in `shown`, or by real features that read the player's state and the remote config. All of that
 * has to be set up before showHub, because the first check has already been answered when it
 * returns. From there closeAlert moves the chain on, and chainFinished tells that nothing is left
 * to ask.
 */
#include "game/dialogs/notices/UnlockBoosterAlert.h"
#include "game/dialogs/notices/UpdateReminderAlert.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "settings/QuitGameAlert.h"
#include "settings/rating/GoogleRateAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using HubPopupsTest = HubTest;

TEST_F(HubPopupsTest, ShowsOneAtATimeInItsOrderAndEndsEnabled) {
    std::vector<std::string> shown;
    // Added in the opposite order to `hub.order`, so the result proves that the order decides and
    // not the registration.
    addEntry({.check = PopupCheck::NewVersion, .shown = &shown, .name = "second"});
    addEntry({.check = PopupCheck::UnlockBooster, .shown = &shown, .name = "first"});
    showHub(LayerType::None, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster, PopupCheck::NewVersion}; });

    EXPECT_EQ(shown, std::vector<std::string>{"first"});
    EXPECT_FALSE(hub_->isLayerEnabled());
    closeAlert();
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    // One dialog, not two: the first has left the scene before the second comes up.
    EXPECT_EQ(player::findAll<QuitGameAlert>().size(), 1u);
    EXPECT_FALSE(hub_->isLayerEnabled());
    closeAlert();
    EXPECT_TRUE(chainFinished());
    EXPECT_FALSE(hub_->hasAlert());

    // A later restart only enables the screen again.
    hub_->disableLayer();
    hub_->checkAutoPopup();
    EXPECT_TRUE(hub_->isLayerEnabled());
    // Still two names, so a chain that has finished asks no entry again.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(HubPopupsTest, AHubWithoutAnOrderIsEnabledAtOnce) {
    // This entry would answer its check, but with no order the check is not asked.
    addEntry({.check = PopupCheck::UnlockBooster});
    showHub();
    EXPECT_TRUE(chainFinished());
    EXPECT_FALSE(hub_->hasAlert());
}

TEST_F(HubPopupsTest, AnUnlockedBoosterIsShownOnce) {
    reachLevel(6);
    user()->unlockNextLevel();
    ASSERT_EQ(user()->getUnlockBoosterType(), BoosterType::Hammer);
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster}; });
    EXPECT_NE(player::find<UnlockBoosterAlert>(), nullptr);
    // Showing the notice clears the waiting booster, so a later visit has nothing to announce.
    EXPECT_EQ(user()->getUnlockBoosterType(), BoosterType{});
    closeAlert();

    EXPECT_TRUE(chainFinished());
}

TEST_F(HubPopupsTest, TheNextLevelStartsOnceTheChainHasRun) {
    reachLevel(3);
    user()->setStartLevelID(3);
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster}; });
    EXPECT_TRUE(chainFinished());
    EXPECT_NE(player::find<GameStartAlert>(), nullptr);
    // The start level is used up when its dialog opens, so it cannot open a second time.
    EXPECT_EQ(user()->getStartLevel(), nullptr);
}

TEST_F(HubPopupsTest, ARatingPromptAfterALevelEndsTheChain) {
    fetchRemoteConfig(R"({"Rating_Launchs": 1, "Rating_Events": 0, "Rating_InstallDays": 0, "Rating_Levels": 0})");
    // A launch of its own, which the prompt counts.
    relaunch();
    std::vector<std::string> shown;
    addEntry({.check = PopupCheck::UnlockBooster, .shown = &shown});
    const auto enter = [this](LayerType from) {
        reachLevel(3);
        user()->setStartLevelID(3);
        showHub(from, [](TestHub& hub) { hub.order = {PopupCheck::Rate, PopupCheck::UnlockBooster}; });
    };

    // From the town there is no prompt: the chain goes on to the next check.
    enter(LayerType::Town);
    EXPECT_EQ(shown.size(), 1u);
    closeAlert();

    shown.clear();
    enter(LayerType::LevelScene);
    EXPECT_TRUE(chainFinished());
    EXPECT_NE(player::find<GoogleRateAlert>(), nullptr);
    EXPECT_TRUE(shown.empty()) << "Nothing after the prompt";
    EXPECT_EQ(player::find<GameStartAlert>(), nullptr);
    // The prompt also drops the start level: its dialog is neither opened now nor kept for later.
    EXPECT_EQ(user()->getStartLevel(), nullptr);
}

TEST_F(HubPopupsTest, ANewVersionIsAnnouncedOnTheFirstScreenOnly) {
    fetchRemoteConfig(R"({"latest_client_version2": "99.0"})");
    // The layer passed here is the one that the player comes from; None means that no screen came
    // before.
    showHub(LayerType::LevelMap, [](TestHub& hub) { hub.order = {PopupCheck::NewVersion}; });
    EXPECT_TRUE(chainFinished());
    EXPECT_EQ(player::find<UpdateReminderAlert>(), nullptr);

    showHub(LayerType::None, [](TestHub& hub) { hub.order = {PopupCheck::NewVersion}; });
    EXPECT_NE(player::find<UpdateReminderAlert>(), nullptr);
    closeAlert();
    EXPECT_TRUE(chainFinished());
}

}  // namespace
}  // namespace plumvale
