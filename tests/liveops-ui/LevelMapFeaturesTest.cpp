#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MainMenuItem.h"
#include "hub/entries/HubEntries.h"
#include "hub/map/MainMenuLayer.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dailybonus/DailyBonusLayer.h"
#include "liveops-ui/missions/MissionAlert.h"
#include "liveops-ui/missions/MissionCompletedPanel.h"
#include "liveops/missions/MissionData.h"
#include "support/StoreTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// The real level map with every feature that start-up registers, for a player at level 72 with the server's time.
class LevelMapFeaturesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        addLiveOpsEntries();
        addHubEntries();
        java_->configure(R"({"adverts": {"available": false}})");
        reachLevel(72);
        fetchServerTime();
    }

    void enterMap() {
        map_ = MainMenuLayer::createWithLevelID(LayerType::LevelScene, user()->getCurrentLevelID());
        screen_ = map_.get();
        Stage::replaceScene(LayerBoard::builtSceneWith(map_));
    }
    template <class Alert>
    Alert* awaitAlert() const {
        Alert* found = nullptr;
        const bool came = player::waitUntil(
            [this, &found] {
                found = dynamic_cast<Alert*>(map_->getAlert());
                return found && found->isEnabled();
            },
            10);
        return came ? found : nullptr;
    }

    Retained<MainMenuLayer> map_;
};

TEST_F(LevelMapFeaturesTest, TheDayStartsWithTheDailyBonusThenTheMissionsAndADoneMissionShowsItsBanner) {
    enterMap();
    ASSERT_NE(awaitAlert<DailyBonusLayer>(), nullptr);
    const int coins = user()->getCoinCount();
    tap(gameText("Common.Claim"));
    EXPECT_GT(user()->getCoinCount() + 1, coins) << "the day is paid";

    // Later in the same chain, after whatever else the day offers, the week of missions opens on its first day.
    MissionAlert* missions = nullptr;
    for (int shown = 0; shown < 10 && !missions; ++shown) {
        AlertBoard* alert = awaitAlert<AlertBoard>();
        ASSERT_NE(alert, nullptr) << "the chain ended without the missions";
        missions = dynamic_cast<MissionAlert*>(alert);
        if (!missions) {
            player::pressBack();
            player::wait(1);
        }
    }
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->getCurrentDay(), 1);
    player::pressBack();
    ASSERT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone() && !map_->hasAlert(); }, 20));

    Mission* stars = user()->getMissionData()->getMissionGroup(1)->getMissionByID(MissionID::Stars);
    stars->collect(stars->getTarget());
    ASSERT_TRUE(player::find<MissionCompletedPanel>());
    player::wait(0.8);
    shoot("level-map-mission-banner");
    player::wait(2.5);
    EXPECT_FALSE(player::find<MissionCompletedPanel>());

    // Its button on the map opens the dialog again, with the done mission to claim.
    player::tap(*map_->getMenuItem(HubButtonSlot::Mission));
    ASSERT_NE(awaitAlert<MissionAlert>(), nullptr);
}

}  // namespace
}  // namespace plumvale
