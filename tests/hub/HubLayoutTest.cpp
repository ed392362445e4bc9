#include "hub/buttons/MainMenuItem.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

using HubLayoutTest = HubTest;

TEST_F(HubLayoutTest, PanelsShrinkTogetherOnShortScreens) {
    struct Case {
        Size window;
        float fitScale;
    };
    // 720 x 1280 points are 1620 x 2880 units, below the 3250 that the panels need.
    for (const Case& c : {Case{{720, 1280}, 2880.f / 3250}, Case{{720, 1680}, 1}}) {
        setWindow(c.window);
        TestHub* hub = showHub();
        EXPECT_NEAR(hub->getFitScale(), c.fitScale, 1e-4) << c.window.height;
        for (UIPanel* panel :
             {hub->getTopUIPanel(), hub->getBottomUIPanel(), hub->getLeftUIPanel(), hub->getRightUIPanel()}) {
            EXPECT_NEAR(panel->getScale(), c.fitScale, 1e-4);
        }
        // The side columns run from under the top panel to above the bottom one.
        const float sideTop = View::size().height - units(300) * c.fitScale;
        EXPECT_NEAR(hub->getLeftUIPanel()->getPosition().y, sideTop, 0.01f);
        EXPECT_NEAR(hub->getRightUIPanel()->getPosition().x, View::size().width, 0.01f);
        EXPECT_NEAR(hub->getLeftUIPanel()->height() * c.fitScale, sideTop - units(350) * c.fitScale, 0.05f);
    }
}

/// The buttons of one column that the players sees, top to bottom.
std::vector<HubButtonSlot> visibleSlots(TestHub& hub, DirectionType column, const std::vector<HubButtonSlot>& slots) {
    std::vector<HubButtonSlot> visible;
    const auto& items = hub.getMenuItems(column);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->isVisible()) continue;
        EXPECT_EQ(items[i]->getPosition(), hub.getMenuItemPosition(static_cast<int>(visible.size()), column));
        visible.push_back(slots[i]);
    }
    return visible;
}

std::vector<HubButtonSlot> slotsFrom(HubButtonSlot first, int count) {
    std::vector<HubButtonSlot> slots;
    for (int i = 0; i < count; ++i) slots.push_back(static_cast<HubButtonSlot>(static_cast<int>(first) + i));
    return slots;
}

TEST_F(HubLayoutTest, FullColumnsMakeRoomByTheRule) {
    using enum HubButtonSlot;
    struct Case {
        DirectionType column;
        int buttons;
        std::vector<HubButtonSlot> hidden;
    };
    // Without a banner a column holds eight.
    const Case cases[] = {
        {DirectionType::Left, 8, {}},
        {DirectionType::Left, 9, {DailyBonus}},
        // Only the daily bonus ever makes way on the left, however many there are.
        {DirectionType::Left, 10, {DailyBonus}},
        {DirectionType::Right, 9, {LuckyCoupon}},
        {DirectionType::Right, 10, {MergeEnergySale, LuckyCoupon}},
    };
    for (const Case& c : cases) {
        // The right column's rows are counted back from its last, so that the coupon is among them.
        const HubButtonSlot first = c.column == DirectionType::Left
                                        ? DailyBonus
                                        : static_cast<HubButtonSlot>(static_cast<int>(LuckyCoupon) - c.buttons + 1);
        const std::vector<HubButtonSlot> slots = slotsFrom(first, c.buttons);
        showHub();
        for (const HubButtonSlot slot : slots) hub_->addMenuItem(MainMenuItem::createItem<MainMenuItem>(), slot);
        hub_->alignMenuItems();
        std::vector<HubButtonSlot> expected;
        std::ranges::copy_if(slots, std::back_inserter(expected),
                             [&](HubButtonSlot slot) { return std::ranges::find(c.hidden, slot) == c.hidden.end(); });
        EXPECT_EQ(visibleSlots(*hub_, c.column, slots), expected) << c.buttons;
    }
}

TEST_F(HubLayoutTest, AHiddenCouponIsNoRoomMade) {
    using enum HubButtonSlot;
    showHub();
    for (const HubButtonSlot slot : slotsFrom(StarChest, 10)) {
        hub_->addMenuItem(MainMenuItem::createItem<MainMenuItem>(), slot);
    }
    const auto& right = hub_->getMenuItems(DirectionType::Right);
    const auto align = [&](std::initializer_list<int> hidden) {
        for (const auto& item : right) item->setVisible(true);
        for (const int i : hidden) right[i]->setVisible(false);
        hub_->alignMenuItems();
    };
    // Nine visible with the coupon already gone: the energy sale still has to make way.
    align({9});
    EXPECT_FALSE(right[5]->isVisible());
    align({0, 9});
    EXPECT_TRUE(right[5]->isVisible());
}

TEST_F(HubLayoutTest, EntriesPutTheirButtonsInSlotOrder) {
    using enum HubButtonSlot;
    addEntry({.slot = LuckyCoupon});
    addEntry({.slot = PiggyBank});
    addEntry({.slot = StarChest, .hasButton = false});
    addEntry({.slot = DailyBonus});
    TestHub* hub = showHub();
    EXPECT_EQ(hub->getMenuItems(DirectionType::Left).size(), 1u);
    ASSERT_EQ(hub->getMenuItems(DirectionType::Right).size(), 2u);
    EXPECT_GT(hub->getMenuItems(DirectionType::Right)[0]->getPosition().y,
              hub->getMenuItems(DirectionType::Right)[1]->getPosition().y);
}

TEST_F(HubLayoutTest, AHubShowsOnlyTheButtonsOfTheSlotsThatItNames) {
    using enum HubButtonSlot;
    for (const HubButtonSlot slot : {DailyBonus, VideoSpin, StarChest, PiggyBank}) addEntry({.slot = slot});
    showHub(LayerType::None, [](TestHub& hub) { hub.buttons = {PiggyBank, VideoSpin}; });
    ASSERT_EQ(hub_->getMenuItems(DirectionType::Left).size(), 1u);
    EXPECT_EQ(hub_->getMenuItems(DirectionType::Left)[0]->getPosition(),
              hub_->getMenuItemPosition(0, DirectionType::Left));
    EXPECT_EQ(hub_->getMenuItems(DirectionType::Right).size(), 1u);
    EXPECT_EQ(hub_->getMenuItem(StarChest), nullptr);
    EXPECT_NE(hub_->getMenuItem(PiggyBank), nullptr);

    // A hub that names none, as a screen without columns does.
    showHub(LayerType::None, [](TestHub& hub) { hub.buttons.clear(); });
    EXPECT_TRUE(hub_->getMenuItems(DirectionType::Left).empty());
    EXPECT_TRUE(hub_->getMenuItems(DirectionType::Right).empty());
}

TEST_F(HubLayoutTest, ACaptionTooWideAtTheSizeThatReadsKeepsOneLine) {
    // Vietnamese "Hằng ngày" is wider at that size than a caption's width: on two lines it ran onto the button below.
    setWindow({720, 1280});
    setLanguage(VTLanguageType::Vietnamese);
    addEntry({.slot = HubButtonSlot::DailyBonus});
    MainMenuItem* button = showHub()->getMenuItems(DirectionType::Left).at(0);
    button->showTitleLabel("MainMenuItem.daily");
    const LabelExt* caption = button->getTitleLabel();
    EXPECT_EQ(caption->lineCount(), 1);
    EXPECT_NEAR(caption->getFontSize() * caption->getScale() * shownScaleOfParents(*caption), kSmallestTextSize, 0.01f);
}

TEST_F(HubLayoutTest, Looks) {
    using enum HubButtonSlot;
    for (const HubButtonSlot slot : {DailyBonus, VideoSpin, StarChest, PiggyBank, LuckyCoupon})
        addEntry({.slot = slot});
    shootAtEveryShape("hub", [this] {
        showHub();
        player::wait(1);
    });
}

}  // namespace
}  // namespace plumvale
