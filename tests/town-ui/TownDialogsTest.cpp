/*
 * Opens the town's level-up and help dialogs by themselves and drives them as a player would. A
 * claim has to raise the town level, save it, hand each configured reward to the callback once and
 * dismiss the dialog. Progress is set on the current town before the dialog opens, and the counter
 * in the fixture records what the callback was given.
 */
#include "app/config/DataConfig.h"
#include "liveops/Reward.h"
#include "town-ui/TownHelpAlert.h"
#include "town-ui/TownLevelUpAlert.h"
#include "town-ui/TownUiTest.h"
#include "town/TownConfig.h"

namespace plumvale {
namespace {

class TownDialogsTest : public TownUiTest {
protected:
    /// The dialog, counting the rewards that it flies.
    TownLevelUpAlert* openLevelUp() {
        TownLevelUpAlert* alert = TownLevelUpAlert::create();
        alert->collectRewardCallback = [this](Vec2, Reward*) { ++flown_; };
        return open(alert);
    }

    static void claim() { player::tap(*player::find(gameText("Common.Claim"))); }

    int flown_ = 0;
};

TEST_F(TownDialogsTest, TheClaimRaisesTheLevelSavesAndFliesEachRewardOnce) {
    reachTownLevel(4);
    town()->getTownLevel()->addXP(DataConfig::shareInstance()->getTownLevelCfg(4)->getXP());
    TownLevelUpAlert* alert = openLevelUp();
    EXPECT_NE(player::find("TownLevelUpAlert/LevelNumber/5.png"), nullptr);
    EXPECT_EQ(player::find("Common/button_close_1.png"), nullptr);
    claim();
    // Reads a newly created TownData, not the current one, so a level raised only in memory would
    // not pass.
    EXPECT_EQ(TownData::create()->getTownLevel()->getLevel(), 5);
    EXPECT_EQ(flown_, static_cast<int>(DataConfig::shareInstance()->getTownLevelCfg(4)->getRewards().size()));
    EXPECT_TRUE(alert->isDidDismiss());
}

TEST_F(TownDialogsTest, AClaimThatRaisesNothingFliesNothingAndStillCloses) {
    TownLevelUpAlert* alert = openLevelUp();
    // Guards the premise: with XP enough for a level, the claim would raise it and the zero below
    // would mean nothing.
    ASSERT_FALSE(town()->getTownLevel()->canLevelUp());
    claim();
    EXPECT_EQ(town()->getTownLevel()->getLevel(), 1);
    EXPECT_EQ(flown_, 0);
    EXPECT_TRUE(alert->isDidDismiss());
}

TEST_F(TownDialogsTest, TheBackKeyLeavesTheLevelUpOpen) {
    TownLevelUpAlert* alert = openLevelUp();
    player::pressBack();
    player::wait(0.5);
    EXPECT_FALSE(alert->isDidDismiss());
}

TEST_F(TownDialogsTest, Looks) {
    shootAtEveryShape("town-level-up", [this] {
        openLevelUp();
        player::wait(1);
    });
    shootAtEveryShape("town-help", [this] { open(TownHelpAlert::create()); });
}

}  // namespace
}  // namespace plumvale
