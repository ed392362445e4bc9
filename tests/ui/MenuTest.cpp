/*
 * Drives buttons, radio menus, a drop-down and a recycling list with simulated touches, then reads
 * back scales, positions, callbacks and selection. A test puts its node on the fixture's screen,
 * sends touches through Input or player, and lets animations play out with player::wait before it
 * checks. Touch handling and actions advance with that waiting, so the order of touch, wait and
 * check is part of what is tested. Callbacks write into locals captured by reference, which is how
 * a tap that must do nothing is told from one that counts.
 */
#include "engine/input/Input.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/lists/DropdownNode.h"
#include "ui/lists/VTListView.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

using MenuTest = UiTest;

TEST_F(MenuTest, AButtonSinksUnderTheFingerAndTakesUpBreathingAgainAfterwards) {
    int taps = 0;
    auto* button = show(MenuItemSpriteExt::createWithTitle("Common/buttonBg_1_1.png", "Common/buttonBg_1_2.png",
                                                           makeText("up", {}), makeText("down", {}), [&] { ++taps; }));
    // The scales below are measured from the original 0.5: held down the button rests at 0.46,
    // shortly after release it overshoots to 0.56, and a second later it is breathing again, a
    // little narrower (0.49) than tall (0.51).
    button->setRepeatBonuceAction(true);
    button->setOriginalScale(0.5f);

    Input::touchDown(0, View::center());
    player::wait(1);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.46f);
    EXPECT_TRUE(player::find("down") && !player::find("up"));

    Input::touchUp(0, View::center());
    EXPECT_EQ(taps, 1);
    player::wait(0.1);
    EXPECT_NEAR(button->getScale(), 0.56f, 0.001);
    player::wait(1);
    EXPECT_NEAR(button->getScaleX(), 0.49f, 0.001);
    EXPECT_NEAR(button->getScaleY(), 0.51f, 0.001);
    EXPECT_TRUE(player::find("up") && !player::find("down"));
}

TEST_F(MenuTest, EveryTitleOfAButtonKeepsToItsOffset) {
    Node* up = makeText("up", {});
    Node* down = makeText("down", {});
    auto* button = show(
        MenuItemSpriteExt::createWithTitle("Common/buttonBg_1_1.png", "Common/buttonBg_1_2.png", up, down, nullptr));
    // The offset counts from the button's centre, so both titles land at the centre plus (12, -8).
    const Vec2 shifted = button->center() + Vec2(12, -8);
    button->setTitlePositionOffset({12, -8});
    EXPECT_EQ(up->getPosition(), shifted);
    EXPECT_EQ(down->getPosition(), shifted);
    // A title that is set after the offset must pick it up too.
    Node* off = makeText("off", {});
    button->setDisabledTitle(off);
    EXPECT_EQ(off->getPosition(), shifted);
}

TEST_F(MenuTest, HoweverOftenAWobblingButtonIsTappedItHasOneWobble) {
    // The minimum size applies to each axis by itself: a width of 10 grows to 40, while the height
    // of 60 stays.
    auto* button = show(MenuItemSpriteExt::create(Node::create({10, 60}), {}, {40, 40}));
    EXPECT_EQ(button->getContentSize(), Size(40, 60));
    button->setRepeatRemindAction(true);
    // A tap plays its own scaling on a button that already wobbles. If the wobble were started
    // anew without stopping the old one, more than one action would be running afterwards.
    for (int i = 0; i < 3; ++i) tap("MenuItemSpriteExt");
    EXPECT_EQ(button->runningActionCount(), 1);
    EXPECT_TRUE(player::waitUntil([&] { return button->getScaleY() > 1.1f; }, 3));
    button->setRepeatRemindAction(false);
    player::wait(1);
    EXPECT_EQ(button->getScaleY(), 1);
}

TEST_F(MenuTest, ARadioMenuChoosesTheItemThatTheFingerLeavesAndNeverTheCurrentOne) {
    std::string chosen;
    VTRadioMenu* menu = show(VTRadioMenu::create());
    MenuItem* a = place(MenuItem::create({50, 50}, [&] { chosen += 'a'; }), menu, {400, 400});
    MenuItem* b = place(MenuItem::create({50, 50}, [&] { chosen += 'b'; }), menu, {800, 400});

    // Traced through: the first tap adds "a", the second hits the current item and adds nothing,
    // the drag ends on b and adds "b", and the last drag leaves a for empty space, so b stays
    // selected.
    player::tap(*a);
    player::tap(*a);
    player::drag(a->getPosition(), b->getPosition());
    player::drag(a->getPosition(), View::center());
    EXPECT_EQ(chosen, "ab");
    EXPECT_TRUE(b->isSelected() && !a->isSelected());
}

TEST_F(MenuTest, ARadioMenuInAScrollLayerTellsATapFromADrag) {
    auto* layer = show(VTScrollLayer::create({200, 200}, {200, 600}));
    auto* menu = VTRadioScrollMenu::create();
    layer->addChild(menu);
    MenuItem* item = place(MenuItem::create({150, 150}, {}), menu, Vec2(100, 120));

    // The finger moves just 30 units, less than the item's 150, so distance from the item alone
    // would not rule out a tap. The move has to scroll the layer and choose nothing.
    player::drag(View::center(), View::center() - Vec2(0, 30), 0.2, 0.5);
    EXPECT_LT(layer->getContentOffset().y, 0);
    EXPECT_EQ(menu->getCurrentMenuItem(), nullptr);
    player::tap(*item);
    EXPECT_EQ(menu->getCurrentMenuItem(), item);
}

TEST_F(MenuTest, ADropDownOpensAtItsChoiceAndATapBesideItOnlyClosesIt) {
    auto* dropdown = place(DropdownNode::create({200, 40}, 5), screen_);
    int otherTaps = 0;
    MenuItem* other = place(MenuItem::create({50, 50}, [&] { ++otherTaps; }), screen_->getMenu(), {200, 2500});
    std::vector<DropdownOption> options;
    for (int i = 0; i < 8; ++i) options.push_back({"Option " + std::to_string(i), i * 10});
    dropdown->addOptions(options);
    // The choice is made before selectCallback is set, so tag can change from -1 only through a
    // later tap on an option.
    dropdown->setSelectedIndex(6, false);
    int tag = -1;
    dropdown->selectCallback = [&](int, const DropdownOption& option) { tag = option.tag; };

    player::tap(*dropdown);
    shoot("dropdown");
    // The tap that closes the list must be swallowed, or the item under it would fire as well.
    player::tap(*other);
    EXPECT_FALSE(dropdown->isListShown());
    EXPECT_EQ(otherTaps, 0);

    player::tap(*dropdown);
    // Opening at index 6 brings the neighbouring last option into reach. Tags are ten times the
    // index, hence 70.
    tap("Option 7");
    EXPECT_EQ(tag, 70);
    EXPECT_FALSE(dropdown->isListShown());
}

TEST_F(MenuTest, AListShowsEveryEntryInItsCellWithAScreenfulOfNodes) {
    constexpr Size kCell{60, 50};
    const auto entries = [&](int count) {
        std::vector<Retained<VTListItemData>> data;
        for (int i = 0; i < count; ++i) data.emplace_back(VTListItemData::create(i, kCell));
        return data;
    };
    VTListView* list = show(VTListView::create({180, 250}, kCell));
    // Looks up the entry drawn at a point of the list's own space, and gives -1 where no node
    // covers it, so an empty cell fails the comparison.
    const auto entryAt = [&](Vec2 point) {
        for (const auto* node : player::findAll<VTListItemNode>()) {
            if (node->containsWorldPoint(list->toWorld(point))) return node->getData()->getIndex();
        }
        return -1;
    };

    // Three cells fit across 180, so four entries take two lines, 100 high. Entry 3 begins the
    // second line, at the bottom left.
    list->setListView(entries(4), VTListView::Direction::Vertical);
    EXPECT_EQ(list->getBoundSize(), Size(180, 100));
    EXPECT_EQ(entryAt({10, 10}), 3);

    list->setListView(entries(100), VTListView::Direction::Vertical);
    for (int line = 0; line <= 29; ++line) {
        list->setContentOffset({0, list->minOffsetY() + line * kCell.height}, false);
        EXPECT_EQ(entryAt({170, 240}), line * 3 + 2);
        EXPECT_EQ(entryAt({10, 10}), line * 3 + 12);
    }
    // Seven lines of three: the five in view and two to spare, not a node per entry.
    EXPECT_EQ(player::findAll<VTListItemNode>().size(), 21u);

    list->setListView(entries(100), VTListView::Direction::Horizontal);
    list->setContentOffset({-600, 0}, false);
    // Horizontal lists fill columns of five from the top. The point lies at 600 + 170 = 770, in
    // column 12, on the bottom row: 12 * 5 + 4 = 64.
    EXPECT_EQ(entryAt({170, 10}), 64);
}

}  // namespace
}  // namespace plumvale
