/*
 * Launches one release and then a newer one, so that the update gift falls due, and shows the hub
 * with the new-version check alone in its chain. Coming from the level map, the chain ends without
 * the gift being claimed. Coming from no layer, it waits on the alert until Claim pays unlimited
 * lives.
 */
#include "app/records/AppInfo.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/UpdateRewardAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class UpdateRewardEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeUpdateRewardEntry);
        // A launch of a newer release than the one that ran before.
        for (const char* version : {"2.10.0", "2.11.0"}) {
            ASSERT_TRUE(java_->configure(R"({"device": {"version": ")" + std::string(version) + "\"}}"));
            relaunch();
        }
    }
    void showHubFrom(LayerType from) {
        showHub(from, [](TestHub& hub) { hub.order = {PopupCheck::NewVersion}; });
    }
};

TEST_F(UpdateRewardEntryTest, TheGiftComesOnTheFirstScreenAndOnce) {
    ASSERT_TRUE(DataManager::sharedAppInfo()->shouldClaimUpdateReward());
    showHubFrom(LayerType::LevelMap);
    EXPECT_TRUE(chainFinished());

    showHubFrom(LayerType::None);
    ASSERT_TRUE(dynamic_cast<UpdateRewardAlert*>(waitForAlert()));
    tap(gameText("Common.Claim"));
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    // The claim has to clear the due flag as well as pay, or the next first screen would offer the
    // gift again.
    EXPECT_FALSE(DataManager::sharedAppInfo()->shouldClaimUpdateReward());
    EXPECT_GT(user()->getUnlimitedLifeRemainSeconds(), 0);
}

}  // namespace
}  // namespace plumvale
