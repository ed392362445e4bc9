#include "engine/animation/Armature.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/StarChestMenuItem.h"
#include "level/Level.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/StarChestAlert.h"
#include "liveops-ui/StarChestClaimAlert.h"
#include "liveops/bonuses/StarChestData.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

class StarChestEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeStarChestEntry);
        java_->configure(R"({"adverts": {"available": false}})");
    }

    StarChestMenuItem* button() const {
        return dynamic_cast<StarChestMenuItem*>(hub_->getMenuItem(HubButtonSlot::StarChest));
    }
    static StarChestData* chest() { return user()->getStarChestData(); }
    static void setStars(int stars) { chest()->addNewStars(stars - chest()->getStars()); }
    /// The level that the player has reached, won with three stars: the map is to fly them to the chest.
    static void winThreeStars() {
        Level* level = user()->getCurrentLevel();
        level->reset();
        level->addScore(10'000'000);
        level->updateLevelStatus();
        ASSERT_EQ(user()->getNewStarLevel()->getNewStar(), 3);
    }
    /// A chain that finds nothing, and so ends as on a map.
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::UnlockBooster}; });
    }
    std::string progress() const { return button()->getProgressLabel()->getString(); }
    float barWidth() const { return inUnits(button()->getProgressBar()->getContentSize().width); }
};

TEST_F(StarChestEntryTest, TheButtonFillsUntilTheChestGlows) {
    struct Case {
        int stars;
        const char* progress;
        float barWidth;
        bool full;
        /// Where the end would stop on the count's first figure, it goes to the nearer side of the figure.
        float slack = 0.01f;
    };
    // The first chest opens with 15.
    ASSERT_EQ(chest()->getChestNeedStars(), 15);
    for (const Case& c : {Case{0, "0/15", 56, false}, Case{5, "5/15", 56 + 1.84f * 33, false, 12},
                          Case{15, "15/15", 240, true}, Case{22, "15/15", 240, true}}) {
        setStars(c.stars);
        showHub();
        ASSERT_NE(button(), nullptr);
        EXPECT_EQ(hub_->getMenuItems(DirectionType::Right).front().get(), button());
        EXPECT_EQ(progress(), c.progress);
        EXPECT_NEAR(barWidth(), c.barWidth, c.slack) << c.stars;
        EXPECT_EQ(button()->getChestSprite() && button()->getChestSprite()->isVisible(), !c.full) << c.stars;
        EXPECT_EQ(button()->getChestArmature() && button()->getChestArmature()->isVisible(), c.full) << c.stars;
    }
    shoot("hub-star-chest-full");
}

TEST_F(StarChestEntryTest, NewStarsCountAsTheyArrive) {
    setStars(10);
    winThreeStars();
    showHub();
    EXPECT_EQ(progress(), "10/15");
    shoot("hub-star-chest-button");
    for (const char* expected : {"11/15", "12/15", "13/15", "13/15"}) {
        hub_->chestStarActionDone();
        EXPECT_EQ(progress(), expected);
    }
}

TEST_F(StarChestEntryTest, StarsThatCannotFlyShowAtOnce) {
    setStars(10);
    winThreeStars();
    showHub();
    // The level had no button on the map, so nothing flies.
    hub_->settleChestStars();
    EXPECT_EQ(progress(), "13/15");
    hub_->chestStarActionDone();
    EXPECT_EQ(progress(), "13/15");
}

TEST_F(StarChestEntryTest, TheChainSettlesStarsThatNeverFlew) {
    setStars(10);
    winThreeStars();
    showLevelMap();
    ASSERT_TRUE(chainFinished());
    EXPECT_EQ(progress(), "13/15");
}

TEST_F(StarChestEntryTest, ATapShowsHowFarTheChestIsOrOpensIt) {
    setStars(12);
    showLevelMap();
    player::tap(*button());
    ASSERT_TRUE(dynamic_cast<StarChestAlert*>(waitForAlert()));
    shoot("hub-star-chest");
    closeAlert();
    EXPECT_FALSE(hub_->hasAlert());

    setStars(19);
    button()->updateMenuItem();
    player::tap(*button());
    const Retained<StarChestClaimAlert> claim = dynamic_cast<StarChestClaimAlert*>(waitForAlert());
    ASSERT_NE(claim, nullptr);
    // The chest drops in before it can be opened, and every card turns over before Claim.
    player::wait(1.5);
    tap(gameText("Common.Open"));
    player::wait(3);
    shoot("hub-star-chest-claim");
    tap(gameText("Common.Claim"));
    player::wait(1.5);
    EXPECT_FALSE(hub_->hasAlert());
    int paid = 0;
    for (const Reward* reward : claim->getRewards()) {
        if (reward->getType() == RewardType::Coins) paid += reward->getCount();
    }
    EXPECT_GT(paid, 0);
    EXPECT_EQ(user()->getCoinCount(), paid);
    EXPECT_EQ(progress(), "4/" + std::to_string(chest()->getChestNeedStars()));
    EXPECT_TRUE(chainFinished());
}

}  // namespace
}  // namespace plumvale
