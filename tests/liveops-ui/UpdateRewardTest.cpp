/*
 * Opens the update alert directly, without the hub, after launches of two successive releases have
 * made its gift due. Back and a tap outside must leave it open, and only Claim pays and closes it.
 */
#include "app/records/AppInfo.h"
#include "host/player/Player.h"
#include "liveops-ui/UpdateRewardAlert.h"
#include "liveops/Reward.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class UpdateRewardTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        launchVersion("2.10.0");
        launchVersion("2.11.0");
    }

    void launchVersion(const std::string& version) {
        ASSERT_TRUE(java_->configure(R"({"device": {"version": ")" + version + "\"}}"));
        relaunch();
    }
    static bool isGiftDue() { return DataManager::sharedAppInfo()->shouldClaimUpdateReward(); }
};

TEST_F(UpdateRewardTest, TheGiftIsClaimedOnceEvenAcrossAKill) {
    ASSERT_TRUE(isGiftDue());
    int flown = 0;
    // A closed dialog may already be gone.
    const Weak<UpdateRewardAlert> alert = open(UpdateRewardAlert::create());
    alert->collectRewardCallback = [&](Vec2, Reward* reward) {
        // The comparison adds 1 for a reward of 30 minutes of unlimited lives and 0 for anything
        // else, so a total of 1 means exactly one such reward flew.
        flown += reward->getType() == RewardType::UnlimitedLives && reward->getCount() == 30;
    };
    player::pressBack();
    player::tap(View::center() + Vec2(0, View::size().height * 0.45f));
    player::wait(1);
    ASSERT_TRUE(alert && alert->isOnStage()) << "Only Claim closes it";

    tap(gameText("Common.Claim"));
    EXPECT_TRUE(!alert || !alert->isOnStage());
    EXPECT_EQ(flown, 1);

    relaunch();
    EXPECT_FALSE(isGiftDue());
    // Slightly less than the 30 minutes paid, as the span is already running down: more than 1,740
    // of its 1,800 seconds must remain.
    EXPECT_GT(user()->getUnlimitedLifeRemainSeconds(), 29 * 60);
}

TEST_F(UpdateRewardTest, Looks) {
    shootAtEveryShape("update-reward", [this] { open(UpdateRewardAlert::create()); });
}

}  // namespace
}  // namespace plumvale
