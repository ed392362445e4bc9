/*
 * Checks the pieces that stand on the level map: the stones with their lock, number, stars and
 * unlock effects, and the avatar with its frame. Stones are built from the current user's levels,
 * so the user's state is set before a stone is created. Effects are observed by counting a stone's
 * animated children before and after waits, and pictures by searching the scene for their names.
 */
#include "app/user/ProfileData.h"
#include "core/events/VTEventCenter.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Stage.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/PlayMenuItem.h"
#include "hub/map/PortalMenuItem.h"
#include "hub/map/ProfileNode.h"
#include "level/Level.h"
#include "level/goals/LevelStar.h"
#include "support/UiTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class LevelMenuItemTest : public UiTest {
protected:
    // Level 21 is the newest one reached, so 20 is open behind it and 22 is still locked.
    LevelMenuItemTest() { reachLevel(21); }

    static LevelMenuItem* stone(int levelID) { return LevelMenuItem::createWithLevel(user()->getLevelWithID(levelID)); }

    /// The effects that the stone carries now.
    static int effects(const Node& node) {
        // Only direct children are counted. The local list keeps both iterators of the count on
        // one and the same list.
        const NodeList children = node.getChildren();
        return static_cast<int>(
            std::ranges::count_if(children, [](const Node* child) { return dynamic_cast<const Armature*>(child); }));
    }

    ScopedSheet sheet_{"Common/CommonLevel"};
};

TEST_F(LevelMenuItemTest, LooksClosedUntilItsUnlockHasBeenShown) {
    // The pending id must be set before the stones are created. Stone 21 is then reached but still
    // waits for its unlock to be shown, which is a state apart from the lock of stone 22.
    user()->setUnlockLevelID(21);
    LevelMenuItem* pending = show(stone(21));
    LevelMenuItem* locked = show(stone(22));
    LevelMenuItem* open = show(stone(20));
    EXPECT_TRUE(locked->getIsLock());
    EXPECT_TRUE(pending->getIsUnlockLevel() && !pending->getIsLock());
    EXPECT_FALSE(open->getIsLock() || open->getIsUnlockLevel());
    EXPECT_EQ(dynamic_cast<LevelMenuItemHard*>(open) != nullptr, true) << "level 20 is hard";
    EXPECT_EQ(open->getMenuItemZOrder(), 2);
    EXPECT_NE(player::find("CommonLevel/Level/LevelBg_2.png"), nullptr);

    // Clearing the user's id neither starts an effect nor changes the stone; the stone keeps its
    // own pending flag until runUnlockAction() has done its work.
    user()->clearUnlockLevelID();
    EXPECT_EQ(effects(*pending), 0);
    pending->runUnlockAction();
    EXPECT_EQ(effects(*pending), 1) << "the burst";
    player::wait(0.6);
    EXPECT_EQ(effects(*pending), 2) << "the burst and the mark of the current level";
    EXPECT_FALSE(pending->getIsUnlockLevel());
    EXPECT_EQ(player::find("CommonLevel/Level/LevelBg_2.png") != nullptr, true) << "level 22 is still locked";
}

TEST_F(LevelMenuItemTest, NumbersShrinkWithTheirDigitsAndNewStarsWaitToBeShown) {
    // The pairs sit on both sides of each change in digit count: 99 keeps full size, 100 drops to
    // 0.75, 999 stays there and 1000 drops to 0.65.
    for (const auto& [level, scale] : {std::pair{9, 1.f}, {99, 1.f}, {100, 0.75f}, {999, 0.75f}, {1000, 0.65f}}) {
        LevelMenuItem* item = stone(level);
        const NodeList children = item->getChildren();
        const auto found = std::ranges::find_if(
            children, [](const Node* child) { return dynamic_cast<const VTLabelSpriteFrame*>(child); });
        ASSERT_NE(found, children.end());
        const auto* label = static_cast<const VTLabelSpriteFrame*>(found->get());
        EXPECT_EQ(label->getString(), std::to_string(level));
        EXPECT_FLOAT_EQ(label->getScale(), scale) << level;
    }

    Level* level = user()->getLevelWithID(5);
    // Set before the stone is created, so that it is built with two stars still waiting to be
    // shown.
    level->getLevelStar()->setNewStar(2);
    LevelMenuItem* item = show(stone(5));
    // Positions can be asked for before the stars are shown. Star 2 stands 120 units straight
    // above the stone's centre, star 1 stands 65 to the left and 100 up.
    EXPECT_TRUE(near(item->getStarSpritePosition(2) - item->getContentSize().center(), units(0, 120)));
    EXPECT_TRUE(near(item->getStarSpritePosition(1), item->getContentSize().center() + units(-65, 100)));
    item->showStarSprite(2);
    item->showStarSprite(3);
    player::wait(0.5);
    // A star number out of range gives the zero vector instead of failing.
    EXPECT_EQ(item->getStarSpritePosition(4), Vec2());
    EXPECT_EQ(LevelMenuItem::starRotation(2, 1), -15);
    EXPECT_EQ(LevelMenuItem::starOffset(2, 2), Vec2(35, 115));
}

TEST_F(LevelMenuItemTest, AnUnlockBurstThatHasPlayedIsForgotten) {
    LevelMenuItem* item = show(stone(21));
    item->showUnlockLevelEffect();
    EXPECT_EQ(effects(*item), 1);
    player::wait(3);
    // The effect is gone from the children without any call to hide it.
    EXPECT_EQ(effects(*item), 0);
    // It has removed itself: hiding it now must touch nothing, and it shows only once.
    item->hiddenUnlockLevelEffect();
    item->showUnlockLevelEffect();
    EXPECT_EQ(effects(*item), 0);
}

TEST_F(LevelMenuItemTest, TheAvatarFollowsTheProfileUnlessItIsGivenItsOwn) {
    ProfileData* profile = user()->getProfileData();
    profile->setAvatarID(3);
    profile->setFrameID(1001);
    // Ids of 0 make the node follow the profile; the other node keeps the ids 5 and 1001 that it
    // is given.
    ProfileNode* following = show(ProfileNode::create(0, 0));
    ProfileNode* own = show(ProfileNode::create(5, 1001));
    // The frame is recognised by its z-order of 2, so it has to be the first child with that
    // order. The element is returned by value and does not depend on the local list.
    const auto frameOf = [](const ProfileNode& node) {
        const NodeList children = node.getChildren();
        return *std::ranges::find_if(children, [](const Node* child) { return child->getZOrder() == 2; });
    };
    const auto sparkleOf = [](const Node& frame) {
        const NodeList children = frame.getChildren();
        return *std::ranges::find_if(children, [](const Node* child) { return dynamic_cast<const Skeleton*>(child); });
    };
    // The map's own frame is drawn to size, the profile's is not; the sparkle is drawn for the profile's.
    EXPECT_FLOAT_EQ(frameOf(*following)->getScale(), 1);
    // Frame and sparkle scales multiply: 1 x 0.61 here and 0.6 x 1 below, so the sparkle comes out
    // at nearly the same size on both nodes.
    EXPECT_FLOAT_EQ(sparkleOf(*frameOf(*following))->getScale(), 0.61f);
    EXPECT_FLOAT_EQ(frameOf(*own)->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(sparkleOf(*frameOf(*own))->getScale(), 1);

    // After the event the following node swaps picture 3 for 4, while picture 5 stays because the
    // other node does not follow the profile.
    profile->setAvatarID(4);
    VTEventCenter::post(kCustomEvent_UpdatedProfile);
    EXPECT_EQ(following->getAvatarID(), 4);
    EXPECT_NE(player::find("Profile/Avatar/Avatar_4.webp"), nullptr);
    EXPECT_NE(player::find("Profile/Avatar/Avatar_5.webp"), nullptr);
    EXPECT_EQ(player::find("Profile/Avatar/Avatar_3.webp"), nullptr);
}

TEST_F(LevelMenuItemTest, Looks) {
    // Stars and the pending unlock are prepared first, since the stones are created later, inside
    // the lambda.
    user()->getLevelWithID(12)->getLevelStar()->setStar(1);
    user()->getLevelWithID(13)->getLevelStar()->setStar(2);
    user()->setUnlockLevelID(21);
    const ScopedSheet town("MergeLayer/MergeCommon/MergeCommon");
    shootAtEveryShape("map-pieces", [this] {
        // The stones cover one star, two stars, no star set, the pending 21, the hard 20, and 22,
        // 25 and 30 beyond the reached level.
        const std::pair<int, Vec2> stones[] = {{12, {300, 1900}},  {13, {600, 1900}}, {15, {900, 1900}},
                                               {30, {1200, 1900}}, {21, {300, 1500}}, {22, {600, 1500}},
                                               {25, {900, 1500}},  {20, {1200, 1500}}};
        for (const auto& [level, at] : stones) place(stone(level), screen_->getMenu(), {at.x, at.y});
        place(PlayMenuItem::createWithLevel(user()->getLevelWithID(10)), screen_->getMenu(), {300, 900});
        place(PlayMenuItem::createWithLevel(user()->getLevelWithID(15)), screen_->getMenu(), {810, 900});
        place(PlayMenuItem::createWithLevel(user()->getLevelWithID(30)), screen_->getMenu(), {1320, 900});
        place(PortalMenuItem::create(2), screen_->getMenu(), {400, 2400});
        place(ProfileNode::create(0, 0), screen_, {900, 2400});
        place(ProfileNode::create(0, 1002), screen_, {1300, 2400});
        place(MatchMapMenuItem::create(), screen_->getMenu(), {810, 500});
        player::wait(0.7);
    });
}

}  // namespace
}  // namespace plumvale
