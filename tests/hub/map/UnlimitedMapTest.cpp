/*
 * Checks the content behind the unlimited map: the number and size of its pages, and the road
 * positions that DataConfig gives for fifteen levels and three gift boxes. One test asserts
 * numbers, the other builds the same map with level plates and a profile node on it for
 * screenshots. Positions from DataConfig are in design units, so they go through units() before
 * they place a node.
 */
#include "app/config/DataConfig.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "hub/map/ProfileNode.h"
#include "support/UiTest.h"
#include "ui-lib/map/VTMapLayer.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using UnlimitedMapTest = UiTest;

/// The map of the unlimited levels is content for their screen: its pages, and a place on its road for each level and
/// each gift box.
TEST_F(UnlimitedMapTest, HasThreePagesWithEveryLevelAndGiftOnThem) {
    VTMapLayer* map = VTMapLayer::create("Config/Unlimited/UnlimitedMap.plist");
    ASSERT_EQ(map->getNumberOfPage(), 3);
    EXPECT_NEAR(map->getPageSize().width, units(1620), 1);
    EXPECT_NEAR(map->getPageSize().height, units(3888), 1);

    DataConfig* config = DataConfig::shareInstance();
    // Each level must lie strictly higher than the one before; starting from 0 also keeps level 1
    // off the bottom edge.
    float lastHeight = 0;
    for (int index = 1; index <= 15; ++index) {
        const Vec2 position = config->getUnlimitedLevelPosition(index);
        EXPECT_GT(position.y, lastHeight) << index;
        EXPECT_GT(position.x, 0) << index;
        EXPECT_LT(position.x, 1620) << index;
        lastHeight = position.y;
        // Levels 5, 10 and 15 are followed by gifts 1, 2 and 3.
        if (index % 5 == 0) {
            const Vec2 gift = config->getUnlimitedTreasurePosition(index / 5);
            EXPECT_GT(gift.y, position.y) << "gift " << index / 5 << " comes after level " << index;
            EXPECT_LT(gift.y, 3 * 3888);
        }
    }
}

TEST_F(UnlimitedMapTest, Looks) {
    const ScopedSheet levels("Common/CommonLevel");
    shootAtEveryShape("unlimited-map", [this] {
        VTMapLayer* map = VTMapLayer::create("Config/Unlimited/UnlimitedMap.plist");
        for (int index = 1; index <= 15; ++index) {
            place(index < 4 ? "CommonLevel/Level/LevelBg_1.png" : "CommonLevel/Level/LevelBg_2.png", map, kCentered, 2)
                ->setPosition(units(DataConfig::shareInstance()->getUnlimitedLevelPosition(index)));
        }
        // The 225 is added before units() scales it, so the gap above level 3 grows with the map.
        place(ProfileNode::create(0, 0), map, kCentered, 3)
            ->setPosition(units(DataConfig::shareInstance()->getUnlimitedLevelPosition(3) + Vec2{0, 225}));
        map->showInNode(screen_, units(DataConfig::shareInstance()->getUnlimitedLevelPosition(3)));
        player::wait(0.5);
    });
}

}  // namespace
}  // namespace plumvale
