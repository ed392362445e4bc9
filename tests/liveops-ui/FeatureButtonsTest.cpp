#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MainMenuItem.h"
#include "hub/entries/HubEntries.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/sales/PiggyBankData.h"
#include "store/offers/LuckyCoupon.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using FeatureButtonsTest = HubTest;

TEST_F(FeatureButtonsTest, EveryOfferStandsInTheRightColumnInItsOrder) {
    addLiveOpsEntries();
    addHubEntries();
    fetchServerTime();
    startCoupon();
    luckyCoupon()->didAutoShow();
    startSpecialOffer();
    fillPiggyBank()->didAutoShow();
    user()->getStarChestData()->addNewStars(9);

    shootAtEveryShape("hub-feature-buttons", [this] {
        showHub(LayerType::LevelMap);
        player::wait(1);
    });
    std::vector<std::string> shown;
    for (const auto& item : hub_->getMenuItems(DirectionType::Right)) {
        EXPECT_TRUE(item->isVisible());
        shown.push_back(player::className(*item));
    }
    // The coupon's player is past the level from which the mysterious treasure opens, and the clock stands on a
    // Saturday in the Christmas sale's days.
    EXPECT_EQ(shown, (std::vector<std::string>{"StarChestMenuItem", "PiggyBankMenuItem", "SpecialOfferMenuItem",
                                               "HolidaySaleItem", "WeekendSaleItem", "EndlessTreasuerMenuItem",
                                               "LuckyCouponMenuItem"}));
    std::vector<std::string> left;
    for (const auto& item : hub_->getMenuItems(DirectionType::Left)) left.push_back(player::className(*item));
    // A new save runs the crown rush; the coupon needs a player past the level of the missions, at which a season
    // pass runs, the challenge shows its preview and the day's submarine tower runs.
    EXPECT_EQ(left, (std::vector<std::string>{"DailyBonusMenuItem", "VaridAridMenuItem", "VideoSpinMenuItem",
                                              "TreasureSeasonMenuItem", "ChallengeMenuItem", "SubmarineItem",
                                              "MissionItem"}));
}

}  // namespace
}  // namespace plumvale
