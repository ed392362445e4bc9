/*
 * Checks the scrolling map of one section: drags, flings and zoom, taps on stones and portals, the
 * layout of the roads and the avatar's walk to a new level. showMap() connects the map's callbacks
 * to lists and a finger counter, so tests read what the map reported after a gesture. Positions
 * are turned into screen coordinates before a tap, which means that the target has to be scrolled
 * into view first. Other tests read the section data directly and need no map.
 */
#include <cmath>
#include "app/GameConstants.h"

#include "app/config/DataConfig.h"
#include "core/values/VTDictionary.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/MatchMapLayer.h"
#include "hub/map/PortalMenuItem.h"
#include "hub/map/ProfileNode.h"
#include "level/Level.h"
#include "level/config/SectionCfg.h"
#include "support/UiTest.h"
#include "ui-lib/scroll/VTClipLayer.h"
#include "ui/layout/Units.h"
#include "ui/pictures/LocalizationSprite.h"

namespace plumvale {
namespace {

class MatchMapLayerTest : public UiTest {
protected:
    // Gives null for a section that does not exist, so callers assert on the result. The callbacks
    // are set before the map joins the scene, and one frame passes before it is returned.
    MatchMapLayer* showMap(int sectionID, float zoom = 1) {
        map_ = MatchMapLayer::create(sectionID, zoom);
        if (!map_) return nullptr;
        map_->levelCallback = [this](Level* level) { tappedLevels_.push_back(level->getLevelID()); };
        map_->portalCallback = [this](int section) { tappedPortals_.push_back(section); };
        map_->touchDownCallback = [this] { ++fingersDown_; };
        map_->touchUpCallback = [this] { --fingersDown_; };
        screen_->addChild(map_);
        Stage::step();
        return map_;
    }

    /// Where a node of the map is on screen.
    static Vec2 onScreen(const Node& node) { return node.toWorld(node.getContentSize().center()); }

    // Keeps the map alive after it has been taken off the screen; the next showMap() lets go of
    // it.
    Retained<MatchMapLayer> map_;
    std::vector<int> tappedLevels_;
    std::vector<int> tappedPortals_;
    // Goes up on touch down and back on touch up. It has to be 0 after every finished gesture, or
    // the map has lost track of a finger.
    int fingersDown_ = 0;
};

TEST_F(MatchMapLayerTest, DragsFlingsAndZoomsUnderTheFinger) {
    ASSERT_TRUE(showMap(2));
    map_->scrollLayerToCenter(200);
    const Vec2 start = map_->getContentOffset();

    player::drag({240, 400}, {140, 300}, 0.3, 0.2);
    // At zoom 1 the content moves exactly with the finger: from (240, 400) to (140, 300) is (-100,
    // -100).
    EXPECT_TRUE(near(map_->getContentOffset(), start + Vec2{-100, -100}, 1));
    EXPECT_EQ(fingersDown_, 0);

    const Vec2 beforeFling = map_->getContentOffset();
    player::drag({240, 500}, {240, 400}, 0.1);
    // Read at the moment of release, to tell the part dragged by the finger from the glide after
    // it.
    const Vec2 released = map_->getContentOffset();
    player::wait(2);
    EXPECT_LT(map_->getContentOffset().y, released.y - 20) << "a fling glides on";
    EXPECT_LT(released.y, beforeFling.y);

    // The zoom follows the ratio of the finger distances: 140 / 100 gives 1.4. The next pinch asks
    // for a tenth of that, 0.14, and is held at the minimum of 0.5.
    player::pinch(View::center(), 100, 140);
    EXPECT_NEAR(map_->getZoomScale(), 1.4f, 0.02f);
    player::pinch(View::center(), 200, 20);
    EXPECT_FLOAT_EQ(map_->getZoomScale(), map_->getMinZoomScale());
    EXPECT_FLOAT_EQ(map_->getMinZoomScale(), 0.5f);
    EXPECT_FLOAT_EQ(map_->getMaxZoomScale(), 1.5f);
}

TEST_F(MatchMapLayerTest, TapsReachTheHostOnlyForOpenLevelsAndPortals) {
    reachLevel(5);
    ASSERT_TRUE(showMap(1));
    map_->scrollLayerToCenter(5);
    player::tap(onScreen(*map_->getLevelMenuItem(5)));
    // Level 6 has not been reached. Its tap is swallowed without a report, but the finger is still
    // counted down and up.
    player::tap(onScreen(*map_->getLevelMenuItem(6)));
    EXPECT_EQ(tappedLevels_, std::vector<int>{5});
    EXPECT_EQ(fingersDown_, 0);

    EXPECT_EQ(map_->getPreviousPortal(), nullptr);
    // The portal to section 2 stands just past the end of section 1, and scrolling to level 50
    // brings it into view.
    map_->scrollLayerToCenter(50);
    player::tap(onScreen(*map_->getNextPortal()));
    // The callback is given the section that the portal leads to, not the one it stands in.
    EXPECT_EQ(tappedPortals_, std::vector<int>{2});
    EXPECT_TRUE(tappedLevels_.size() == 1);
}

TEST_F(MatchMapLayerTest, PortalsLeadToTheNeighbouringSections) {
    for (const int section : {2, 11, kMaxScctionID}) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(showMap(section));
        const SectionCfg* cfg = map_->getSection();
        ASSERT_NE(map_->getPreviousPortal(), nullptr);
        EXPECT_EQ(map_->getPreviousPortal()->getSectionID(), section - 1);
        if (section == kMaxScctionID) {
            EXPECT_EQ(map_->getNextPortal(), nullptr);
            // Clouds close the top, and the sign among them stands over the last level, as far as the edges allow.
            const NodeList children = map_->getContainer()->getChildren();
            // The clouds take the z-orders from 100 up to and including 123, and 24 children must
            // fall into that range.
            EXPECT_EQ(
                std::ranges::count_if(
                    children, [](const Node* child) { return child->getZOrder() >= 100 && child->getZOrder() < 124; }),
                24);
            const auto sign = std::ranges::find_if(
                children, [](const Node* child) { return dynamic_cast<const LocalizationSprite*>(child); });
            ASSERT_NE(sign, children.end());
            // The sign keeps this distance from both sides. With an edge of 300 and a scroll width
            // of 1000, a last level at x = 100 puts the sign at 300, and one at 900 puts it at
            // 700.
            const float edge = map_->getMaxBounceDistanceX() + View::size().width / 2;
            EXPECT_FLOAT_EQ((*sign)->getPosition().x, std::clamp(map_->getLevelMenuItem(kMaxLevelID)->getPosition().x,
                                                                 edge, map_->getScrollSize().width - edge));
        } else {
            EXPECT_EQ(map_->getNextPortal()->getSectionID(), section + 1);
        }
        // The portals stand at the ends of the road.
        EXPECT_LT(map_->getPreviousPortal()->getPosition().y,
                  map_->getLevelMenuItem(cfg->getStartLevelID())->getPosition().y);
        // The y coordinate grows along the road, so the next portal must stand higher than the
        // last stone. The last section has no such portal.
        if (map_->getNextPortal()) {
            EXPECT_GT(map_->getNextPortal()->getPosition().y,
                      map_->getLevelMenuItem(cfg->getEndLevelID())->getPosition().y);
        }
        // Taken off before the next round, so that two maps never share the screen.
        screen_->removeChild(map_);
    }
    EXPECT_EQ(MatchMapLayer::create(kMaxScctionID + 1, 1), nullptr);
}

TEST_F(MatchMapLayerTest, EveryLevelStandsOnItsSectionsRoad) {
    DataConfig* config = DataConfig::shareInstance();
    // Carries the level at which the next section has to start: a section that ends at 50 must be
    // followed by one that starts at 51.
    int expectedStart = 1;
    for (int id = 1; id <= kMaxScctionID; ++id) {
        SCOPED_TRACE(id);
        const SectionCfg* section = config->getSectionCfg(id);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->getStartLevelID(), expectedStart);
        EXPECT_GE(section->getMapSize(), 2);
        expectedStart = section->getEndLevelID() + 1;
        // The road begins at the portal, so the first stride is measured from there and the later
        // ones from stone to stone.
        Vec2 previous = config->getPrePortalPosition(id);
        for (int level = section->getStartLevelID(); level <= section->getEndLevelID(); ++level) {
            const Vec2 position = config->getLevelPosition(level);
            ASSERT_GT(position.x, 0) << level;
            ASSERT_LT(position.x, units(4974)) << level;
            // Stones follow one another along the road, a stride apart.
            const float stride = position.distanceTo(previous);
            // The first stone must keep more than 200 units from the portal, later stones more
            // than 150 from each other. A failed assertion ends the whole test at that level.
            ASSERT_GT(stride, units(level == section->getStartLevelID() ? 200 : 150)) << level;
            ASSERT_LT(stride, units(450)) << level;
            previous = position;
        }
        // Here previous holds the last stone of the section, and the portal must stand well clear
        // of it.
        EXPECT_GT(config->getNextPortalPosition(id).distanceTo(previous), units(300));
    }
    // Together with the start checks this proves that the sections cover levels 1 to kMaxLevelID
    // without a gap or an overlap.
    EXPECT_EQ(expectedStart, kMaxLevelID + 1);
}

TEST_F(MatchMapLayerTest, APendingUnlockStartsOneLevelBackAndWalksOver) {
    reachLevel(8);
    // Set before the map is created, which then puts the avatar at level 7 although 8 has been
    // reached.
    user()->setUnlockLevelID(8);
    ASSERT_TRUE(showMap(1));
    LevelMenuItem* stone = map_->getLevelMenuItem(8);
    EXPECT_TRUE(stone->getIsUnlockLevel());
    EXPECT_TRUE(near(map_->getProfileNode()->getPosition(), map_->getProfilePosition(7), 1));
    // Level 7 was won, so the avatar stands higher, above its stars.
    EXPECT_TRUE(near(map_->getProfilePosition(7) - map_->getLevelMenuItem(7)->getPosition(), units(0, 275)));

    // The id is cleared first; the stone keeps its own pending flag until the action has run.
    user()->clearUnlockLevelID();
    map_->unlockLevelAction(8);
    player::wait(1);
    // The tolerance is 16 units here, much wider than for the avatar at rest before the walk.
    EXPECT_TRUE(near(map_->getProfileNode()->getPosition(), map_->getProfilePosition(8), units(16)));
    // Level 8 has no stars yet, so the avatar stands 215 units above the stone, 60 lower than at
    // level 7.
    EXPECT_TRUE(near(map_->getProfilePosition(8) - stone->getPosition(), units(0, 215)));
    EXPECT_FALSE(stone->getIsUnlockLevel());
}

TEST_F(MatchMapLayerTest, ASectionWithoutPicturesStillShowsItsStones) {
    VTDictionary* section = VTDictionary::create();
    for (const auto& [key, value] :
         {std::pair{"SectionID", 1}, {"StartLevelID", 1}, {"EndLevelID", 50}, {"MapSize", 0}}) {
        section->setValueForKey(value, key);
    }
    VTDictionary* sections = VTDictionary::create();
    sections->set(section, "1");
    // This changes the shared configuration, so it has to happen before the map is created from
    // it.
    DataConfig::shareInstance()->parseSectionConfig(sections);

    ASSERT_TRUE(showMap(1));
    const Size area = map_->getScrollSize();
    // isfinite() rejects NaN as well as infinity, either of which a division by an empty size
    // could bring into the area.
    EXPECT_TRUE(std::isfinite(area.width) && area.width > 0 && std::isfinite(area.height) && area.height > 0);
    map_->scrollLayerToCenter(1);
    player::tap(onScreen(*map_->getLevelMenuItem(1)));
    EXPECT_EQ(tappedLevels_, std::vector<int>{1});
}

TEST_F(MatchMapLayerTest, ATouchThatAClipHidesNeverReachesTheMap) {
    VTClipLayer* clip = VTClipLayer::create({200, 200});
    screen_->addChild(clip);
    // Built without showMap(), which would add the map to the screen instead of the clip. Only the
    // touch down is counted here, so the counter stays at 1 after a finished drag.
    map_ = MatchMapLayer::create(1, 1);
    map_->touchDownCallback = [this] { ++fingersDown_; };
    clip->addChild(map_);
    Stage::step();
    const Vec2 start = map_->getContentOffset();
    // This drag runs wholly outside the clip of 200 by 200, the last one wholly inside it.
    player::drag({300, 300}, {300, 200});
    EXPECT_EQ(fingersDown_, 0);
    EXPECT_EQ(map_->getContentOffset(), start);
    player::drag({100, 150}, {100, 50}, 0.2, 0.2);
    EXPECT_EQ(fingersDown_, 1);
}

TEST_F(MatchMapLayerTest, AnItemRemovedWhilePressedIsNeverActivated) {
    ASSERT_TRUE(showMap(1));
    int activated = 0;
    auto* item = MenuItem::create({100, 100}, [&] { ++activated; });
    item->setPosition(View::center());
    // The item is a child of the screen, above the map, and becomes part of the map's touch
    // handling only through addMenuItem().
    screen_->addChild(item, 10);
    map_->addMenuItem(item);

    // Press and release are sent separately, with frames in between, so that the item can be
    // removed while the finger is down.
    Input::touchDown(1, View::center());
    Stage::step();
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(fingersDown_, 1);
    // Leaving the scene and leaving the map's list of items are two steps, and both are done
    // before the release.
    item->removeFromParent();
    map_->removeMenuItem(item);
    Stage::step();
    Input::touchUp(1, View::center());
    player::wait(0.1);
    EXPECT_EQ(activated, 0);
    // The map still hears the release, though the pressed item is gone.
    EXPECT_EQ(fingersDown_, 0);

    // A press that becomes a drag is no tap either; a plain tap is one, and the next one again.
    auto* other = MenuItem::create({100, 100}, [&] { ++activated; });
    other->setPosition(View::center());
    screen_->addChild(other, 10);
    map_->addMenuItem(other);
    // The finger starts on the item and moves 40 along y, which makes the gesture a drag and not a
    // press.
    player::drag(View::center(), View::center() + Vec2{0, 40});
    player::wait(1);
    EXPECT_EQ(activated, 0);
    player::tap(View::center());
    player::tap(View::center());
    EXPECT_EQ(activated, 2);
}

TEST_F(MatchMapLayerTest, Looks) {
    reachLevel(12);
    // Level 12 is pending, so the first view shows its stone before the unlock.
    user()->setUnlockLevelID(12);
    const std::pair<int, int> views[] = {
        {1, 12}, {2, 51}, {3, 200}, {4, 300}, {8, 900}, {14, 1790}, {kMaxScctionID, 3050}};
    for (const auto& [section, level] : views) {
        // The bindings are copied into variables of the lambda, since C++17 does not let a lambda
        // capture structured bindings directly.
        shootAtEveryShape("map-" + std::to_string(section), [&, level = level, section = section] {
            // A failed assertion returns from the lambda only, so the remaining views are still
            // taken.
            ASSERT_TRUE(showMap(section));
            map_->scrollLayerToCenter(level);
            player::wait(0.5);
        });
    }
}

}  // namespace
}  // namespace plumvale
