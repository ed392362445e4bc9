/*
 * Moves, taps and unlocks things on the town map and checks what it shows or opens. A tap is
 * judged by its result: the dialog that is found afterwards, and whose building it holds. Tests
 * that touch a building first centre the map on it at zoom 1, then ask for its place on screen,
 * since any later scroll makes that place stale. The map treats its build buttons, buildings and
 * locked clouds as separate nodes for the same building, so the tests look at each.
 */
#include "core/text/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/View.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownBuildingBuildItem.h"
#include "town-ui/TownBuildingNode.h"
#include "town-ui/TownBuildingRes.h"
#include "town-ui/TownUiTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/layout/Units.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

class TownBuildingLayerTest : public TownUiTest {
protected:
    // Null when no dialog is open, which is how the tests see that a touch opened nothing.
    TownBuildingAlert* openedAlert() const { return player::find<TownBuildingAlert>(); }

    /// A finger that lands on the point, wanders that far and lifts.
    static void press(Vec2 point, Vec2 wander = {}) {
        Input::touchDown(1, point);
        player::wait(0.05);
        // Without a wander the finger sends no move at all, as in a plain tap.
        if (wander != Vec2()) {
            Input::touchMove(1, point + wander);
            player::wait(0.05);
        }
        Input::touchUp(1, point + wander);
        // Gives a dialog time to open, and a wrong one time to show itself.
        player::wait(0.3);
    }
};

TEST_F(TownBuildingLayerTest, DragsFlingsAndPinchesBetweenHalfAndTwiceItsZoom) {
    showMap();
    EXPECT_FLOAT_EQ(map_->getMinZoomScale(), 0.5f);
    EXPECT_FLOAT_EQ(map_->getMaxZoomScale(), 2);
    // Starts from the middle at zoom 1, so that the drag has room and no edge of the map cuts it
    // short.
    map_->scrollAndZoomContainerPositionToCenter(map_->getScrollSize().center(), 1, 0);
    const Vec2 start = map_->getContentOffset();
    player::drag({240, 300}, {140, 200}, 0.3, 0.2);
    EXPECT_TRUE(near(map_->getContentOffset(), start + Vec2{-100, -100}, 1));

    // The comma runs the drag first and then reads the offset, so this is where the map stood as
    // the finger lifted.
    const Vec2 released = (player::drag({240, 500}, {240, 400}, 0.1), map_->getContentOffset());
    player::wait(2);
    // The drag lowers y, and the glide must lower it by more than 20 points again after the finger
    // has gone.
    EXPECT_LT(map_->getContentOffset().y, released.y - 20) << "a fling glides on";

    // Spreading from 100 to 400 asks for four times the zoom, which stops at 2. Closing from 300
    // to 20 then asks for a fifteenth of that, about 0.13, which stops at 0.5.
    player::pinch(View::center(), 100, 400);
    EXPECT_FLOAT_EQ(map_->getZoomScale(), 2);
    player::pinch(View::center(), 300, 20);
    EXPECT_FLOAT_EQ(map_->getZoomScale(), 0.5f);
}

TEST_F(TownBuildingLayerTest, ATapOpensTheBuildingUnderItAndAMoveOfFivePointsOpensNothing) {
    showMap();
    TownBuildingNode* bakery = map_->getBuildingNode(kBakery);
    map_->scrollAndZoomContainerPositionToCenter(bakery->getPosition(), 1, 0);
    const Vec2 middle = onScreen(*bakery);

    // Just under the limit; the press below moves exactly 5 points, which already counts as a
    // drag.
    press(middle, {4.9f, 0});
    ASSERT_NE(openedAlert(), nullptr) << "a finger that wanders less than 5 points still taps";
    EXPECT_EQ(openedAlert()->getBuildingData(), building(kBakery));
    openedAlert()->dismiss(false);

    // The dialog brought its building into view.
    const Vec2 moved = onScreen(*bakery);
    press(moved, {0, 5});
    EXPECT_EQ(openedAlert(), nullptr);

    // A touch that the system takes away still opens what it pressed.
    Input::touchDown(1, moved);
    player::wait(0.05);
    // This differs from TownBuildindMenu, where a cancelled touch activates nothing.
    Input::cancelTouches();
    player::wait(0.3);
    ASSERT_NE(openedAlert(), nullptr);
    openedAlert()->dismiss(false);

    // The build button stands over the picture, and comes first.
    TownBuildingBuildItem* button = map_->getBuildingBuildItem(kBakery);
    press(onScreen(*button));
    ASSERT_NE(openedAlert(), nullptr);
    // The button opens the same dialog as the picture, so the building is what can be checked
    // here.
    EXPECT_EQ(openedAlert()->getBuildingData(), building(kBakery));
}

TEST_F(TownBuildingLayerTest, OnlyWhatLiesInsideABuildingsOutlineTakesItsTap) {
    showMap();
    TownBuildingNode* bakery = map_->getBuildingNode(kBakery);
    map_->scrollAndZoomContainerPositionToCenter(bakery->getPosition(), 1, 0);
    // The outline is a house: the corners beside its roof and under its plot are the picture's, not the building's.
    const Vec2 corner = bakery->toWorld(units(20, 530));
    // Asked of the outline directly as well as by a tap, so that a failure tells whether the shape
    // or the map's handling of the touch is at fault.
    EXPECT_FALSE(bakery->isTouchInside(corner));
    EXPECT_TRUE(bakery->isTouchInside(bakery->toWorld(units(320, 300))));
    press(corner);
    EXPECT_EQ(openedAlert(), nullptr);

    // A vertex at the point's height counts once, and the edge that runs through it not at all.
    const std::vector<Vec2> diamond{{0, 5}, {5, 0}, {10, 5}, {5, 10}};
    // The side corners lie at height 5, like most of the points. To the right of {5, 5} there is
    // one corner, an odd count, so it is inside; to the right of {-1, 5} there are two, an even
    // count, so it is outside. The last point lies just above the top corner at 10.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {{{5, 5}, true}, {{1, 5}, true}, {{-1, 5}, false}, {{9.9f, 5}, true}, {{5, 10.1f}, false}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(isInsidePolygon(diamond, point), inside) << point.x;
}

TEST_F(TownBuildingLayerTest, ABuildingRemovedUnderTheFingerOpensNothingAndTheNextTapWorks) {
    showMap();
    TownBuildingNode* bakery = map_->getBuildingNode(kBakery);
    map_->scrollAndZoomContainerPositionToCenter(bakery->getPosition(), 1, 0);
    TownBuildingBuildItem* button = map_->getBuildingBuildItem(kBakery);
    const Vec2 at = onScreen(*button);

    Input::touchDown(1, at);
    player::wait(0.05);
    // The button is pressed when it leaves both the map's items and the tree. Nothing reads the
    // pointer after that, as leaving the tree may free the button.
    map_->removeMenuItem(button);
    button->removeFromParent();
    Input::touchUp(1, at);
    player::wait(0.3);
    EXPECT_EQ(openedAlert(), nullptr);

    // A press left over from the removed button would block this one.
    press(onScreen(*bakery));
    EXPECT_NE(openedAlert(), nullptr) << "the map waits for a new press";
}

TEST_F(TownBuildingLayerTest, ABuildButtonShowsHowMuchOfTheNextStepThePlayerCanPay) {
    showMap();
    TownBuildingBuildItem* button = map_->getBuildingBuildItem(kBakery);
    // The next step costs 10, so 5 held is half of it.
    for (const auto& [held, shown] : {std::pair{0, "0%"}, std::pair{5, "50%"}, std::pair{10, "100%"}}) {
        earn(held - cash());
        // The button is told to work out its share again after each change of cash.
        button->updateItem();
        std::string percent;
        for (const Node* child : button->getChildren()) {
            // If the button had no such label, the text would stay empty and match none of the
            // cases.
            if (const auto* label = dynamic_cast<const VTLabelSpriteFrame*>(child)) percent = label->getString();
        }
        EXPECT_EQ(percent, shown);
    }
}

TEST_F(TownBuildingLayerTest, LockedBuildingsLieUnderCloudsWithTheLevelThatOpensThem) {
    showMap();
    EXPECT_TRUE(map_->getBuildingNode(kBakery)->isEnabled());
    EXPECT_EQ(map_->getLockedNode(kBakery), nullptr);
    ASSERT_NE(map_->getLockedNode(kHenhouse), nullptr);
    // The building and its button are still on the map beneath the clouds, but take no touch.
    EXPECT_FALSE(map_->getBuildingNode(kHenhouse)->isEnabled());
    EXPECT_FALSE(map_->getBuildingBuildItem(kHenhouse)->isEnabled());
    const int opensAt = building(kHenhouse)->getUnlockLevel();
    EXPECT_NE(player::find(mergeText("TownBuilding.UnlockLevel", opensAt)), nullptr);
}

TEST_F(TownBuildingLayerTest, AnOpenedBuildingLosesItsCloudsAndItsButtonTakesTapsAfterItsPopIn) {
    showMap();
    // The level alone opens nothing here: the clouds go when checkUnlockBuilding finds a building
    // that is due, and it returns true for that.
    reachTownLevel(building(kHenhouse)->getUnlockLevel());
    EXPECT_TRUE(map_->checkUnlockBuilding());
    EXPECT_EQ(map_->getLockedNode(kHenhouse), nullptr);
    TownBuildingBuildItem* button = map_->getBuildingBuildItem(kHenhouse);
    // The button must still be off at 1.8 s and on by 1.9 s, while the clouds have gone at once.
    player::wait(1.8);
    EXPECT_FALSE(button->isEnabled());
    player::wait(0.1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(map_->getBuildingNode(kHenhouse)->isEnabled());
    // A second call finds the building already open, so it must not open it again.
    EXPECT_FALSE(map_->checkUnlockBuilding()) << "nothing more to open";
}

TEST_F(TownBuildingLayerTest, EveryLevelOfEveryBuildingShowsItsPictureFromTheSheetOfThatLevel) {
    for (int id : TownData::getBuildingIDs()) {
        for (int level = 1; level <= building(id)->getMaxLevel(); ++level) {
            // Names the building and level in a failure, which the loops would otherwise hide.
            SCOPED_TRACE(util::Format("building {0} at level {1}", id, level));
            auto* node = TownBuildingNode::create(TownBuildingData::create(id, level, 1), [](MenuItem*) {});
            ASSERT_NE(node, nullptr);
            // The picture is expected to be the node's first child.
            const auto* picture = dynamic_cast<const SpriteExt*>(node->getChildren().front().get());
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(picture->getTexture(), nullptr);
            // Only the end of the path is compared, so the folder that holds the sheet does not
            // matter.
            EXPECT_TRUE(picture->getTexture()->path().ends_with(TownBuildingRes::getBuildingSheet(level) + ".webp"));
        }
    }
}

}  // namespace
}  // namespace plumvale
