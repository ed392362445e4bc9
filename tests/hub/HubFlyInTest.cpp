/*
 * Checks how collected rewards fly from the middle of the screen to the top bar, and when the
 * counters there change. The helpers read the scene itself, because the user's data is credited at
 * once while the display waits for the icons. The tests pause for set times between launch and
 * landing, so a change to the flight's timing means changing those waits as well.
 */
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/rewards/RewardNode.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

class HubFlyInTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        showHub();
    }

    /// What the counter of the top bar shows.
    int shownOn(MainPanelType type) const {
        MainBasePanel* panel = hub_->getTopCommonPanel()->getMainPanel(type);
        for (AnimateLabel* label : player::findAll<AnimateLabel>()) {
            if (label->getParent() == panel) return label->getShownNumber();
        }
        ADD_FAILURE() << "No number on the panel";
        return -1;
    }

    /// The number on the heart of the top bar.
    std::string heartCount() const {
        const Node* panel = hub_->getTopCommonPanel()->getMainPanel(MainPanelType::Life);
        for (LabelExt* label : player::findAll<LabelExt>()) {
            if (label->getParent() && label->getParent()->getParent() == panel) return label->getString();
        }
        return {};
    }

    /// The nodes flying over the hub.
    template <class T>
    int flying() const {
        int count = 0;
        for (T* node : player::findAll<T>()) count += node->getParent() == hub_.get() ? 1 : 0;
        return count;
    }

    /// Everything in flight, whatever it is.
    int inFlight() const {
        int count = 0;
        for (Node* child : hub_->getChildren()) count += child->getZOrder() == 2000 ? 1 : 0;
        return count;
    }

    Vec2 from() const { return Vec2(View::size().width / 2, View::size().height / 2); }
};

TEST_F(HubFlyInTest, CountersMoveOnlyWhenTheFirstIconArrives) {
    struct Case {
        RewardType type;
        MainPanelType panel;
    };
    for (const Case& c :
         {Case{RewardType::Coins, MainPanelType::Coins}, Case{RewardType::MergeEnergy, MainPanelType::Energy}}) {
        const int before = shownOn(c.panel);
        Retained<Reward> reward = Reward::create(c.type, 30);
        // The account gets its 30 before the flight starts, so the old number still shown after
        // half a second proves that the counter waits for the icon.
        user()->addReward(reward, true);
        hub_->collectRewardAction(from(), reward);

        player::wait(0.5);
        EXPECT_EQ(shownOn(c.panel), before) << static_cast<int>(c.type);
        player::wait(2.5);
        EXPECT_EQ(shownOn(c.panel), before + 30) << static_cast<int>(c.type);
        EXPECT_EQ(inFlight(), 0) << "Every icon and burst removes itself";
    }
}

TEST_F(HubFlyInTest, LargerRewardsSendMoreCoins) {
    struct Case {
        int count;
        int icons;
    };
    // The pairs stand on both sides of each step: 5 coins send 4 icons and 6 send 5, while 80 send
    // 9 and 81 send 10. Even a count of 0 sends 4.
    const Case cases[] = {{0, 4},  {5, 4},  {6, 5},  {10, 5}, {11, 6}, {20, 6},
                          {21, 8}, {50, 8}, {51, 9}, {80, 9}, {81, 10}};
    for (const Case& c : cases) {
        hub_->collectRewardAction(from(), Reward::create(RewardType::Coins, c.count));
        // The last icon leaves 0.54 s in; the first cannot land before 0.6 s.
        player::wait(0.57);
        EXPECT_EQ(flying<UISpineAnimation>(), c.icons) << c.count;
        // Lets this case's icons land and go, or the next case would count them too.
        player::wait(2);
    }
}

TEST_F(HubFlyInTest, ALifeFliesToTheHeart) {
    // Makes room for the life added back below.
    user()->costLife(2, true);
    player::wait(0.1);
    const std::string before = heartCount();
    EXPECT_EQ(before, std::to_string(user()->getLifeCount()));
    // Unlike the loss above, this gain must not show on the heart until the icon lands.
    user()->addLife(1, false);
    hub_->collectRewardAction(from(), Reward::create(RewardType::Life, 1));
    player::wait(0.05);
    ASSERT_EQ(flying<RewardNode>(), 1);
    EXPECT_EQ(heartCount(), before);
    player::wait(1.5);
    EXPECT_EQ(flying<RewardNode>(), 0);
    EXPECT_EQ(heartCount(), std::to_string(user()->getLifeCount()));
}

TEST_F(HubFlyInTest, OnlyRewardsWithACounterFly) {
    for (const RewardType type :
         {RewardType::FiveMoves, RewardType::ThreeMoves, RewardType::TownXP, RewardType::None}) {
        hub_->collectRewardAction(from(), Reward::create(type, 5));
    }
    // A null reward must be accepted and launch nothing.
    hub_->collectRewardAction(from(), nullptr);
    player::wait(0.2);
    EXPECT_EQ(inFlight(), 0);
    // Shows that the hub does launch a reward that has a place to go, so the zero above means
    // something. Two boosters still fly as one node.
    hub_->collectRewardAction(from(), Reward::create(RewardType::Booster4, 2));
    player::wait(0.2);
    EXPECT_EQ(flying<RewardNode>(), 1);
}

TEST_F(HubFlyInTest, IconsAimWhereTheBarComesToRest) {
    // Read before the bar is set moving. A target that followed the bar on its way would differ
    // from this by more than the half unit allowed.
    const Vec2 resting = hub_->getCollectCoinPosition();
    hub_->hiddenUILayer(*hub_, true, true);
    player::wait(0.5);
    EXPECT_TRUE(near(hub_->getCollectCoinPosition(), resting, 0.5f));
}

}  // namespace
}  // namespace plumvale
