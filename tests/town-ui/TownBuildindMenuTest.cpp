/*
 * Sends raw touches to a menu and checks which of its items they activate. Each item's callback
 * adds its name to one shared list, so a test sees both what was activated and how often. The
 * fixture puts a new menu on the bare screen before each test, and a test clears the list before
 * it starts on a new case. Some checks read an item's selected state between touch events, before
 * anything is activated.
 */
#include "engine/input/Input.h"
#include "engine/scene/View.h"
#include "town-ui/TownBuildindMenu.h"
#include "town-ui/TownBuildingNode.h"
#include "town-ui/TownUiTest.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

class TownBuildindMenuTest : public TownUiTest {
protected:
    void SetUp() override {
        TownUiTest::SetUp();
        menu_ = TownBuildindMenu::create();
        screen_->addChild(menu_);
    }

    MenuCallback counting(const std::string& name) {
        return [this, name] { activated_.push_back(name); };
    }

    /// A plain item over the rectangle, in world space.
    MenuItem* addItem(const std::string& name, Rect area, int zOrder = 0) {
        MenuItem* item = MenuItem::create(area.size, counting(name));
        item->setPosition(area.center());
        menu_->addMenuItem(item, zOrder);
        return item;
    }

    /// A finger that lands at the first x, slides through the others at that height and lifts.
    static void slide(const std::vector<float>& xs, float y = kRowY) {
        Input::touchDown(1, {xs.front(), y});
        // The first move repeats the landing point, so it covers no distance.
        for (float x : xs) Input::touchMove(1, {x, y});
        Input::touchUp(1, {xs.back(), y});
        // Time for a late callback to reach the list, as several tests expect it to stay empty.
        player::wait(0.1);
    }

    /// Two items side by side, from x 100 to 200 and from 200 to 300.
    static constexpr float kRowY = 550;
    // They share the edge at x 200, so a slide of a few points passes from one to the other.
    static constexpr Rect kLeft{{100, 500}, {100, 100}}, kRight{{200, 500}, {100, 100}};

    TownBuildindMenu* menu_ = nullptr;
    std::vector<std::string> activated_;
};

TEST_F(TownBuildindMenuTest, TriesItsItemsInTheOrderAddedAndABuildingOnlyInsideItsOutline) {
    auto* bakery = TownBuildingNode::create(building(kBakery), counting("bakery"));
    bakery->setPosition(View::center());
    menu_->addMenuItem(bakery, 0);
    auto* henhouse = TownBuildingNode::create(building(kHenhouse), counting("henhouse"));
    auto* clouds = TownBuildingLockedNode::create(building(kHenhouse));
    // Both belong to a building that is still locked, so they let the tap through to the ground
    // behind them.
    for (MenuItem* locked : {static_cast<MenuItem*>(henhouse), static_cast<MenuItem*>(clouds)}) {
        locked->setPosition(View::center() + Vec2(0, 300));
        menu_->addMenuItem(locked, 0);
    }
    // Drawn over everything, yet tried last.
    addItem("ground", {{}, View::size()}, 100);

    const struct {
        Vec2 point;
        const char* item;
    } taps[] = {
        {bakery->toWorld(units(320, 300)), "bakery"},
        // The picture's corner beside the roof lies outside the outline.
        {bakery->toWorld(units(20, 530)), "ground"},
        {henhouse->toWorld(henhouse->getContentSize().center()), "ground"},
        {clouds->toWorld(clouds->getContentSize().center()), "ground"},
    };
    // Comparing the whole list also catches a tap that activates two items.
    for (const auto& [point, item] : taps) {
        activated_.clear();
        player::tap(point);
        EXPECT_EQ(activated_, std::vector<std::string>{item}) << point;
    }
}

TEST_F(TownBuildindMenuTest, AFingerThatSlidesLessThanFivePointsPressesWhatItReaches) {
    MenuItem* left = addItem("left", kLeft);
    MenuItem* right = addItem("right", kRight);
    // From 198 to 202 is 4 points, under the limit of five, yet it crosses the edge between the
    // items.
    Input::touchDown(1, {198, kRowY});
    EXPECT_TRUE(left->isSelected());
    Input::touchMove(1, {202, kRowY});
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    Input::touchUp(1, {202, kRowY});
    EXPECT_EQ(activated_, std::vector<std::string>{"right"});
    EXPECT_FALSE(right->isSelected());

    // Five points, even back where it began, let go of the press for the rest of the touch.
    activated_.clear();
    // The move to 155 is exactly five points, which already counts as too far.
    slide({150, 155, 150});
    EXPECT_TRUE(activated_.empty());
    menu_->setMoveToCancenl(20);
    // With the limit at 20, the 15 points to 165 keep the press, and the finger lifts at 160,
    // still on the left item.
    slide({150, 165, 160});
    EXPECT_EQ(activated_, std::vector<std::string>{"left"});

    // A touch that the system takes away activates nothing.
    activated_.clear();
    Input::touchDown(1, {150, kRowY});
    Input::cancelTouches();
    EXPECT_FALSE(left->isSelected());
    player::wait(0.1);
    EXPECT_TRUE(activated_.empty());
}

TEST_F(TownBuildindMenuTest, TakesNoTouchWhileOffOrHiddenAndForgetsWhatIsTakenAwayUnderTheFinger) {
    MenuItem* left = addItem("left", kLeft);
    MenuItem* right = addItem("right", kRight);
    menu_->setEnabled(false);
    slide({150});
    menu_->setEnabled(true);
    // This hides the menu's parent and not the menu itself, so the menu has to heed what is above
    // it.
    screen_->setVisible(false);
    slide({150});
    screen_->setVisible(true);
    EXPECT_TRUE(activated_.empty());

    Input::touchDown(1, {150, kRowY});
    // The item goes while it is pressed: it must lose its selection at once, and neither this lift
    // nor a new tap may activate it.
    menu_->removeMenuItem(left);
    EXPECT_FALSE(left->isSelected());
    Input::touchUp(1, {150, kRowY});
    slide({150});
    EXPECT_EQ(left->getParent(), menu_) << "it stays on the menu, but takes no touch";

    Input::touchDown(1, {250, kRowY});
    // The other way out is as a plain child, without removeMenuItem. The lift that follows must
    // not reach the item that has gone.
    menu_->removeChild(right);
    Input::touchUp(1, {250, kRowY});
    // It lies over the same area as the first item, which is still a child of the menu but no
    // longer takes touches.
    MenuItem* third = addItem("third", kLeft);
    Input::touchDown(1, {150, kRowY});
    menu_->removeFromParent();
    EXPECT_FALSE(third->isSelected()) << "a menu that leaves lets go";
    Input::touchUp(1, {150, kRowY});
    player::wait(0.1);
    EXPECT_TRUE(activated_.empty());
}

}  // namespace
}  // namespace plumvale
