/*
 * Checks how level and portal items on the editor's map react to a finger: a touch that begins on
 * one drags it and is kept from the menu, while a touch that begins elsewhere leaves it in place.
 * The items share one press counter, which shows whether the menu got a touch.
 */
#include <gtest/gtest.h>

#include "editor/dialogs/EditerMapMenuItems.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class MapItems : public UiTest {
protected:
    /// The screen's menu has each item pressed by a tap.
    template <class Item>
    Item* showPressable(Item* item, Vec2 at) {
        // One counter serves whatever items a test shows, so a count of 0 rules out a press on
        // each of them.
        item->setCallback([this](MenuItem*) { ++presses_; });
        place(item, screen_->getMenu(), {at.x, at.y});
        return item;
    }

    ScopedSheet sheet_{"Common/CommonLevel"};
    int presses_ = 0;
};

TEST_F(MapItems, AFingerDragsTheItemInsteadOfPressingItAndLeavesItWhereItIsLetGo) {
    Node* items[] = {
        showPressable(EditerLevelMenuItem::createWithLevel(user()->getLevelWithID(3)), {500, 1500}),
        showPressable(EditerPortalMenuItem::create(2), {1100, 1500}),
    };
    for (Node* item : items) {
        const Vec2 start = item->getPosition();
        // The finger is aimed in world points while positions are read in the parent's space; the
        // checks expect a move of 40 and -120 to come out the same in both, give or take 1.
        const Vec2 from = item->toWorld(item->center());
        player::drag(from, from + Vec2{40, -120});
        EXPECT_NEAR(item->getPosition().x, start.x + 40, 1);
        EXPECT_NEAR(item->getPosition().y, start.y - 120, 1);
        // A tap without movement must not press the item either.
        player::tap(item->toWorld(item->center()));
        EXPECT_EQ(presses_, 0) << "the map's menu never sees the finger";
    }
}

TEST_F(MapItems, ATouchThatBeginsBesideTheItemIsNotItsAndAnItemWithoutParentStays) {
    EditerPortalMenuItem* portal = showPressable(EditerPortalMenuItem::create(2), {400, 1500});
    MenuItem* below = showPressable(MenuItem::create({200, 200}, nullptr), {1200, 800});
    const Vec2 start = portal->getPosition();
    // The touch begins on the plain item, so the menu takes it and the portal does not move. This
    // drag and the tap after it give the two presses expected below.
    player::drag(below->toWorld(below->center()), portal->toWorld(portal->center()));
    player::tap(below->toWorld(below->center()));
    EXPECT_EQ(portal->getPosition(), start);
    EXPECT_EQ(presses_, 2) << "the map's menu has both: released on the portal, the drag presses it";

    // Held here because no parent keeps the item alive.
    Retained<EditerPortalMenuItem> loose = EditerPortalMenuItem::create(3);
    loose->setPosition({7, 9});
    Touch touch(0, {10, 10});
    touch.moveTo({300, 300});
    // Called directly, since an item outside the scene is not reached by simulated touches. The
    // finger has moved 290 both ways, yet the position must not change.
    loose->onTouchMoved(touch);
    EXPECT_EQ(loose->getPosition(), (Vec2{7, 9}));
}

}  // namespace
}  // namespace plumvale
