/*
 * Checks how the win streak popup takes part in the hub's chain of checks. A second entry runs
 * after it and writes its name to a shared list, so the list tells whether the chain went on or
 * was cut short. The streak's own canAutoShow() tells whether the one automatic showing is still
 * to come.
 */
#include "game/dialogs/start/GameStartAlert.h"
#include "game/dialogs/streak/WinStreakAlert.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/entries/HubEntries.h"
#include "liveops/bonuses/WinStreakData.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class WinStreakEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeWinStreakEntry);
        // Stands behind the win streak in the order set by showLevelMap(); an empty shown_ means
        // that the chain never got this far.
        addEntry({.check = PopupCheck::UnlockBooster, .shown = &shown_, .name = "after"});
    }

    void showLevelMap(int level = kWinStreakUnlockLevel + 1) {
        reachLevel(level);
        showHub(LayerType::LevelScene, [](TestHub& hub) {
            hub.order = {PopupCheck::WinStreak, PopupCheck::UnlockBooster};
        });
    }
    static WinStreakData* streak() { return user()->getWinStreakData(); }

    std::vector<std::string> shown_;
};

TEST_F(WinStreakEntryTest, PlayEndsTheChainAndStartsTheNextLevel) {
    showLevelMap();
    ASSERT_TRUE(dynamic_cast<WinStreakAlert*>(waitForAlert()));
    shoot("hub-win-streak");
    tap(gameText("Common.Play"));
    player::wait(1.5);
    EXPECT_TRUE(hub_->isAutoPopupDone());
    EXPECT_TRUE(shown_.empty()) << "the checks after it are left out";
    ASSERT_NE(player::find<GameStartAlert>(), nullptr);
    EXPECT_FALSE(streak()->canAutoShow());
}

TEST_F(WinStreakEntryTest, ClosingItLetsTheChainGoOnAndItNeverComesBack) {
    showLevelMap();
    closeAlert();
    EXPECT_EQ(shown_, std::vector<std::string>{"after"});
    // This closes the alert of the "after" entry, which the chain opened once the win streak was
    // closed.
    closeAlert();
    EXPECT_TRUE(chainFinished());
    EXPECT_EQ(player::find<GameStartAlert>(), nullptr);

    showLevelMap();
    EXPECT_EQ(player::find<WinStreakAlert>(), nullptr);
    // The list is kept across both hubs: one "after" from each, so the second chain ran on without
    // the win streak.
    EXPECT_EQ(shown_.size(), 2u);
}

TEST_F(WinStreakEntryTest, AStreakUnderWayUsesTheIntroductionUp) {
    reachLevel(kWinStreakUnlockLevel + 1);
    // One completed level is enough to use up the automatic showing, before any hub has been
    // shown.
    streak()->levelCompleted();
    showLevelMap();
    EXPECT_EQ(player::find<WinStreakAlert>(), nullptr);
    EXPECT_FALSE(streak()->canAutoShow());
}

TEST_F(WinStreakEntryTest, BeforeItsLevelItWaits) {
    // At the unlock level itself nothing shows and nothing is used up; the default argument is one
    // level higher.
    showLevelMap(kWinStreakUnlockLevel);
    EXPECT_EQ(player::find<WinStreakAlert>(), nullptr);
    EXPECT_TRUE(streak()->canAutoShow());
}

}  // namespace
}  // namespace plumvale
