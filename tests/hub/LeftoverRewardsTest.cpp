/*
 * Pays out rewards that an ended feature left behind, through a test entry that answers one check
 * of the popup chain with claimLeftoverRewards. The goods and the `finished` callback take effect
 * when the layer opens, and `closed` runs when it goes. The entry reports that moment to the
 * fixture's Closings, from which a test measures how long the chain waits before its next check.
 * Leftovers must be added before the hub is shown, since the hub builds its entries then.
 */
#include "engine/scene/Stage.h"
#include "liveops/bonuses/StarChestData.h"
#include "settings/QuitGameAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

/// When the rewards went, and how often.
struct Closings {
    int count = 0;
    // Counted in stage steps, so that the pause can be measured in game time and not by a real
    // clock.
    std::uint64_t step = 0;
};

/// A feature that has ended with rewards left over, paid from the chain. Its record counts a star when it finishes.
class LeftoverEntry : public HubEntry {
public:
    // Keeps a bare pointer, so `closed` has to outlive the entry; the fixture's member does.
    LeftoverEntry(MainLayerBoard& hub, RewardList rewards, Closings* closed)
        : HubEntry(hub), rewards_(std::move(rewards)), closed_(closed) {}

    bool checkPopup(PopupCheck check) override {
        // The order of the two conditions matters. Another check, such as Rate, ends at the first
        // and leaves `paid_` untouched. The first matching check finds false, sets it to true and
        // pays; a later one finds true and returns false, so the rewards go out once.
        if (check != PopupCheck::EndlessTreasureFinished || std::exchange(paid_, true)) return false;
        return hub_.claimLeftoverRewards({.rewards = rewards_,
                                          .source = TACoinBonus::EndlessTreasure,
                                          .subtitle = "Common.UnclaimedRewards",
                                          .finished = [] { chest()->addNewStars(1); },
                                          .closed =
                                              [this] {
                                                  ++closed_->count;
                                                  closed_->step = Stage::stepCount();
                                              }});
    }

    static StarChestData* chest() { return DataManager::currentUser()->getStarChestData(); }

private:
    RewardList rewards_;
    Closings* closed_;
    bool paid_ = false;
};

class LeftoverRewardsTest : public HubTest {
protected:
    void addLeftovers(RewardList rewards) {
        // The rewards are captured by value, because the entry is made after this method has
        // returned.
        HubEntry::add(
            [rewards, this](MainLayerBoard& hub) { return std::make_unique<LeftoverEntry>(hub, rewards, &closed_); });
    }
    void showHubAsking(std::vector<PopupCheck> order) {
        // Captures by reference and moves the order out, which works as long as showHub runs the
        // lambda once and before it returns.
        showHub(LayerType::None, [&](TestHub& hub) { hub.order = std::move(order); });
    }

    Closings closed_;
};

TEST_F(LeftoverRewardsTest, AreMergedPaidAndSavedWithTheFeaturesEndBeforeTheyShow) {
    setCoins(100);
    const int stars = LeftoverEntry::chest()->getStars();
    addLeftovers({Reward::create(RewardType::Booster4, 1), Reward::create(RewardType::Coins, 50),
                  Reward::create(RewardType::Coins, 70)});
    showHubAsking({PopupCheck::EndlessTreasureFinished});

    auto* layer = dynamic_cast<ClaimRewardsLayer*>(waitForAlert());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSubtitle(), gameText("Common.UnclaimedRewards"));
    EXPECT_NE(player::find(gameText("Common.UnclaimedRewards")), nullptr);
    // 100 to start with, plus 50 and 70 from the two coin rewards, while the layer is still up.
    EXPECT_EQ(user()->getCoinCount(), 220);
    player::wait(1);
    shoot("hub-leftover-rewards");

    // Killed while the rewards show: the goods and the feature's end came in one save.
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 220);
    // One star more and not two: the relaunch neither lost the feature's end nor repeated it.
    EXPECT_EQ(LeftoverEntry::chest()->getStars(), stars + 1);
}

TEST_F(LeftoverRewardsTest, TheChainGoesOnASecondAfterTheyHaveGone) {
    std::vector<std::string> shown;
    addLeftovers({Reward::create(RewardType::Coins, 50)});
    addEntry({.check = PopupCheck::Rate, .shown = &shown});
    showHubAsking({PopupCheck::EndlessTreasureFinished, PopupCheck::Rate});

    ASSERT_NE(waitForAlert(), nullptr);
    tap("Claim");
    // The callback has run by the time the tap returns, so the recorded step marks the start of
    // the pause.
    ASSERT_EQ(closed_.count, 1);
    ASSERT_TRUE(shown.empty());
    const std::uint64_t gone = closed_.step;
    ASSERT_TRUE(player::waitUntil([&] { return !shown.empty(); }, 3));
    // Steps divided by steps per second give seconds: the next check comes one second after
    // closing, give or take 0.05.
    EXPECT_NEAR(static_cast<double>(Stage::stepCount() - gone) / Stage::kStepsPerSecond, 1, 0.05)
        << "the chain waits for what flies";
    EXPECT_NE(player::find<QuitGameAlert>(), nullptr);
}

TEST_F(LeftoverRewardsTest, NothingLeftShowsNothingAndEndsNothing) {
    const int stars = LeftoverEntry::chest()->getStars();
    addLeftovers({});
    showHubAsking({PopupCheck::EndlessTreasureFinished});
    EXPECT_TRUE(chainFinished());
    // With an empty list `finished` is not called either, so the star count stays as it was.
    EXPECT_EQ(LeftoverEntry::chest()->getStars(), stars);
}

}  // namespace
}  // namespace plumvale
