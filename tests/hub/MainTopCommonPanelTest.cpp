/*
 * Checks the bar along the top of the hub: where its counters stand for two screen fits, what it
 * answers for parts that a layout lacks, and how its town ring and shop button change. Each test
 * builds the bar with a fit scale and a Layout, then acts on it through the simulated player.
 * Where game data matters, the test changes the data first and then asks the bar to update or
 * gives it time to notice.
 */
#include "engine/graphics/ProgressView.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/top/MainTopCommonPanel.h"
#include "hub/top/TopBarButtons.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeStoreData.h"
#include "support/UiTest.h"
#include "town/TownData.h"
#include "town/TownLevel.h"
#include "ui/Kit.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

using Layout = MainTopCommonPanel::Layout;
using MainTopCommonPanelTest = UiTest;

/// In units from the bar's left edge.
float unitsX(Vec2 position) {
    return inUnits(position.x);
}

TEST_F(MainTopCommonPanelTest, TheLevelMapsBarKeepsItsMarginsOnAnyScreen) {
    struct Case {
        float fitScale;
        float leftMargin;
        float panelWidth;
    };
    // On a narrow fit the margin grows from 50 to 200 / s once that passes 300; panels never exceed 450.
    for (const Case& c : {Case{1, 50, (1620 - 250 - 40) / 3.f}, Case{0.5f, 400, 450}}) {
        auto* bar = show(MainTopCommonPanel::create(c.fitScale, Layout::LevelMap));
        const float width = 1620 / c.fitScale;
        const float room = width - c.leftMargin - 200 / c.fitScale;
        const float gap = std::min(20 / c.fitScale, 50.f);
        // Coins stand in the middle of the room between the margins, with Life and Energy one
        // panel and one gap to either side. At fit 0.5 the room is 3240 - 400 - 400 = 2440, the
        // middle 400 + 1220 = 1620 and the gap 40, so Life stands at 1130 and Energy at 2110.
        const float middle = c.leftMargin + room / 2;
        EXPECT_NEAR(unitsX(bar->getPanelPosition(MainPanelType::Life, false)), middle - gap - c.panelWidth, 0.5f);
        EXPECT_NEAR(unitsX(bar->getPanelPosition(MainPanelType::Coins, false)), middle, 0.5f);
        EXPECT_NEAR(unitsX(bar->getPanelPosition(MainPanelType::Energy, false)), middle + gap + c.panelWidth, 0.5f);
        EXPECT_NEAR(inUnits(bar->getMainPanel(MainPanelType::Coins)->width()), c.panelWidth, 0.5f);
        // The inset from the right edge stops at 150: it is 100 at fit 1, and 150 rather than 200
        // at fit 0.5.
        EXPECT_NEAR(unitsX(bar->getSettingsItem()->getPosition()), width - std::min(100 / c.fitScale, 150.f), 0.5f);
        bar->removeFromParent();
    }
}

TEST_F(MainTopCommonPanelTest, AskingForWhatALayoutLacksDoesNothing) {
    auto* bar = show(MainTopCommonPanel::create(1, Layout::MergeBoard));
    int taps = 0;
    // The setters must accept a callback for a part that is not there, and the count shows that
    // neither runs it on the spot.
    bar->setLifePanelCallback([&taps] { ++taps; });
    bar->setSettingsCallback([&taps] { ++taps; });
    EXPECT_EQ(bar->getMainPanel(MainPanelType::Life), nullptr);
    EXPECT_EQ(bar->getPanelIconPosition(MainPanelType::Life), Vec2{});
    EXPECT_EQ(bar->getPanelIconScale(MainPanelType::Life), 1);
    EXPECT_NE(bar->getMainPanel(MainPanelType::Cash), nullptr);
    EXPECT_NE(bar->getTownLevelItem(), nullptr);
    EXPECT_EQ(taps, 0);
}

TEST_F(MainTopCommonPanelTest, ATappedCounterRunsItsCallback) {
    auto* bar = show(MainTopCommonPanel::create(1, Layout::LevelMap));
    int taps = 0;
    bar->setCoinPanelCallback([&taps] { ++taps; });
    player::tap(*bar->getMainPanel(MainPanelType::Coins));
    player::wait(0.2);
    EXPECT_EQ(taps, 1);
}

TEST_F(MainTopCommonPanelTest, AFullTownRingStartsAgainForTheNextLevel) {
    auto* bar = show(MainTopCommonPanel::create(1, Layout::Town));
    ProgressView* ring = bar->getTownLevelItem()->getProgress();
    // One point lifts the progress off zero, which leaves room to catch the ring below it.
    DataManager::currentTownData()->getTownLevel()->addXP(1);
    const float progress = DataManager::currentTownData()->getTownLevel()->getLevelProgress();
    ASSERT_GT(progress, 0);

    // The ring stood full for the level before.
    ring->setPercentage(100);
    bar->updateTownMenuItem();
    player::wait(0.05);
    // A ring sweeping back from 100 would still be above the progress at this moment. Being below
    // it shows that the ring restarted and is climbing.
    EXPECT_LT(ring->getPercentage(), progress);
    player::wait(0.5);
    EXPECT_FLOAT_EQ(ring->getPercentage(), progress);
}

TEST_F(MainTopCommonPanelTest, Looks) {
    for (const Layout layout : {Layout::MergeBoard, Layout::Town, Layout::LevelMap, Layout::LivesAndCoins}) {
        // The pictures are named by the layout's number, so renumbering the enum renames them.
        shootAtEveryShape("top-bar-" + std::to_string(static_cast<int>(layout)), [this, layout] {
            place(MainTopCommonPanel::create(1, layout), screen_.get(), {kMid, kTopEdge - 200});
        });
    }
}

TEST_F(MainTopCommonPanelTest, TheShopAnnouncesANewShelfOnceItIsOpen) {
    auto* shop = show(MainTopCommonPanel::create(1, Layout::MergeBoard))->getMainShopItem();
    ASSERT_NE(shop, nullptr);
    // Before its town level, the shelf has nothing to announce and nothing to wait for.
    EXPECT_FALSE(shop->isDisplayReminder());
    EXPECT_FALSE(shop->isUpdatingReminder());

    reachTownLevel(MergeConstant::kStoreItemUnlockLevel);
    // Marks the present shelf as seen, so the button shows nothing but keeps asking for the next
    // one.
    DataManager::currentMergeData()->getStoreData()->didReminder();
    shop->updateReminder();
    EXPECT_FALSE(shop->isDisplayReminder());
    EXPECT_TRUE(shop->isUpdatingReminder());

    // A new shelf shows within the minute, and the asking stops.
    skip(kSecondsPerDay);
    player::wait(61);
    EXPECT_TRUE(shop->isDisplayReminder());
    EXPECT_FALSE(shop->isUpdatingReminder());
    shoot("hub-shop");
    shop->didReminder();
    EXPECT_FALSE(shop->isDisplayReminder());
    EXPECT_FALSE(player::find<ReminderNode>());
}

}  // namespace
}  // namespace plumvale
