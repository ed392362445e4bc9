/*
 * Buys from the store dialog and checks that coins, energy and items change at once and survive a
 * relaunch. Each purchase scrolls its button into sight, taps it and lets half a second pass; a
 * lack of coins leads to the coin store, which the test closes before going on. Videos are queued
 * as completed beforehand. The last tests look at the layout in different windows and languages.
 */
#include "merge-ui/store/MergeStoreAlert.h"

#include "MergeDialogTest.h"
#include "app/user/AdData.h"
#include "merge-ui/store/MergeStoreCells.h"
#include "merge-ui/store/MergeStorePanels.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/economy/MergeStoreData.h"
#include "merge/storage/MergeTempInventoryData.h"
#include "store/coins/CoinStoreAlert.h"
#include "support/PixelOffLayouts.h"
#include "support/Reading.h"
#include "support/UiTest.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui/buttons/CommonItems.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/video/CommonVideoItem.h"

namespace plumvale {
namespace {

class MergeStoreTest : public UiTest {
protected:
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static MergeStoreData* storeData() { return merge()->getStoreData(); }
    static int energy() { return merge()->getEnergyData()->getNumReal(); }
    MergeStoreAlert* openStore() {
        MergeStoreAlert* store = open(MergeStoreAlert::create());
        player::wait(0.5);
        return store;
    }
    /// Once it takes input.
    static void closeCoinStore() {
        // Waits until the coin store takes input, since a back press before that could be lost,
        // and then until it is gone, so that later searches do not find it.
        ASSERT_TRUE(player::waitUntil(
            [] { return player::find<CoinStoreAlert>() && player::find<CoinStoreAlert>()->isEnabled(); }, 3));
        player::pressBack();
        ASSERT_TRUE(player::waitUntil([] { return !player::find<CoinStoreAlert>(); }, 3));
    }
    static void scrollTo(MergeStoreAlert* store, Node& button) {
        VTScrollLayer* scroll = store->getScrollLayer();
        const Vec2 onScreen = button.toWorld(button.center());
        const float middle = scroll->toWorld(scroll->center()).y;
        // Shifts the content by the distance from the button to the middle of the view: at offset
        // -500, with the button at 100 and the middle at 400, it becomes -200. The clamp stops at
        // both ends of the list, so a button near an end is in sight but not centred.
        const float offset = std::clamp(scroll->getContentOffset().y + middle - onScreen.y, scroll->minOffsetY(), 0.f);
        // Not animated, because the tap may follow at once and must meet the button in its final
        // place.
        scroll->setContentOffset({0, offset}, false);
    }
    /// Scrolled into sight first.
    static void tapInStore(MergeStoreAlert* store, Node& button) {
        scrollTo(store, button);
        player::tap(button);
        player::wait(0.5);
    }
};

TEST_F(MergeStoreTest, BelowTownLevelSixOnlyEnergyIsForSale) {
    reachTownLevel(5);
    MergeStoreAlert* store = openStore();
    EXPECT_EQ(store->getItemPanel(), nullptr);
    // Pairs of energy and price in coins, in the order of the cells; the first costs no coins.
    const int offers[][2] = {{10, 0}, {100, 2000}, {220, 4000}, {450, 8000}, {700, 12000}, {1000, 16000}};
    for (int offer = 0; offer < 6; ++offer) {
        EXPECT_EQ(store->getEnergyPanel()->getEnergyCell(offer)->getEnergy(), offers[offer][0]);
        EXPECT_EQ(store->getEnergyPanel()->getEnergyCell(offer)->getCoins(), offers[offer][1]);
    }
}

TEST_F(MergeStoreTest, EnergyForCoinsIsSavedWithTheCoinsAtOnceAndTooFewOpenTheCoinStore) {
    reachTownLevel(5);
    // One coin short of the 2000 that cell 1 costs, so the purchase must leave the coins
    // untouched.
    setCoins(1999);
    const int before = energy();
    MergeStoreAlert* store = openStore();
    tapInStore(store, *store->getEnergyPanel()->getEnergyCell(1)->getCoinItem());
    EXPECT_NE(player::find<CoinStoreAlert>(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), 1999);
    closeCoinStore();

    setCoins(2000);
    tapInStore(store, *store->getEnergyPanel()->getEnergyCell(1)->getCoinItem());
    EXPECT_EQ(user()->getCoinCount(), 0);
    // Read before the rewards are claimed: the energy is credited by the purchase, and claiming
    // only closes what is shown.
    EXPECT_EQ(energy(), before + 100);
    claimShownRewards();
    relaunch();
    EXPECT_EQ(energy(), before + 100);
    EXPECT_EQ(user()->getCoinCount(), 0);
}

TEST_F(MergeStoreTest, TheEnergyVideoPaysOnceAndSavesAtOnce) {
    java_->configure(R"({"adverts": {"videos": ["completed"]}})");
    const int before = energy();
    MergeStoreAlert* store = openStore();
    tapInStore(store, *store->getEnergyPanel()->getAdEnergyCell()->getVideoItem());
    player::wait(1);
    EXPECT_EQ(energy(), before + 10);
    claimShownRewards();
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::MergeStoreEnergy)->getWatchCount(), 1);
    relaunch();
    EXPECT_EQ(energy(), before + 10);
}

TEST_F(MergeStoreTest, AnItemBoughtGoesToTheTemporaryInventoryAndTheLastUnitShowsSoldOut) {
    reachTownLevel(6);
    setCoins(100000);
    MergeStoreAlert* store = openStore();
    ASSERT_NE(store->getItemPanel(), nullptr);
    MergeStoreItemCell* cell = store->getItemPanel()->getItemCell(0);
    MergeStoreItem* item = cell->getStoreItem();
    ASSERT_NE(item, nullptr);
    // With a single unit in stock, one purchase is enough to sell the item out.
    ASSERT_EQ(item->getCapacity(), 1) << "the energy box, one of it";
    const int price = item->getStoreCoins();

    tapInStore(store, *cell->getCoinItem());
    claimShownRewards();
    EXPECT_EQ(user()->getCoinCount(), 100000 - price);
    EXPECT_TRUE(item->isSoldOut());
    EXPECT_EQ(textOf(cell), "0/1 " + mergeText("MergeStore.SoldOut"));
    EXPECT_FALSE(cell->getCoinItem()->isVisible());

    // Taps the cell itself, because its coin button is hidden by now.
    tapInStore(store, *cell);
    EXPECT_EQ(user()->getCoinCount(), 100000 - price) << "a sold-out item";
    relaunch();
    EXPECT_EQ(merge()->getTempInventoryData()->getItemCount(), 1);
    EXPECT_TRUE(storeData()->getStoreItem(0)->isSoldOut());
}

TEST_F(MergeStoreTest, TheShelfIsRenewedForCoinsOrAVideoFiveTimesADay) {
    reachTownLevel(6);
    // Pays for one renewal at 500 and leaves 100, so the second attempt opens the coin store
    // instead.
    setCoins(600);
    java_->configure(R"({"adverts": {"videos": ["completed", "completed", "completed", "completed", "completed"]}})");
    MergeStoreAlert* store = openStore();
    MergeStoreItemPanel* shelf = store->getItemPanel();
    EventCounter renewed(kCustomEvent_UpdateStoreItems);

    tapInStore(store, *shelf->getRefreshItem());
    EXPECT_EQ(renewed.count, 1);
    EXPECT_EQ(user()->getCoinCount(), 100);
    tapInStore(store, *shelf->getRefreshItem());
    EXPECT_EQ(renewed.count, 1);
    EXPECT_NE(player::find<CoinStoreAlert>(), nullptr);
    closeCoinStore();

    // Scrolled and tapped separately, because the half second that tapInStore() waits could miss
    // the state checked next, while the video plays.
    scrollTo(store, *shelf->getVideoRefreshItem());
    player::tap(*shelf->getVideoRefreshItem());
    EXPECT_FALSE(shelf->getRefreshItem()->getParent()->isVisible()) << "while the video plays";
    EXPECT_FALSE(store->isEnabled());
    player::wait(2);
    EXPECT_TRUE(shelf->getRefreshItem()->getParent()->isVisible());
    // Starts at 2, as the first video has just played. The count also includes the renewal paid
    // with coins, so after video 2 it is 3.
    for (int video = 2; video <= 5; ++video) {
        ASSERT_TRUE(shelf->getVideoRefreshItem()->isEnabled()) << video;
        tapInStore(store, *shelf->getVideoRefreshItem());
        player::wait(2);
        EXPECT_EQ(renewed.count, 1 + video);
    }
    EXPECT_FALSE(shelf->getVideoRefreshItem()->isEnabled()) << "the sixth waits for tomorrow";
}

TEST_F(MergeStoreTest, TheShelfRenewsItselfWhenItsSixHoursRunOutWhileOpen) {
    reachTownLevel(6);
    MergeStoreAlert* store = openStore();
    EventCounter renewed(kCustomEvent_UpdateStoreItems);
    // Stops one second short: after half a second nothing has been renewed yet, and two more carry
    // it past the end.
    skip(storeData()->getRefreshSeconds() - 1);
    player::wait(0.5);
    EXPECT_EQ(renewed.count, 0);
    player::wait(2);
    EXPECT_EQ(renewed.count, 1);
    // Six hours are 21600 seconds, so anything above 21000 means that a new period has just begun.
    EXPECT_GT(storeData()->getRefreshSeconds(), 21000);
    EXPECT_NE(store->getItemPanel()->getItemCell(0)->getStoreItem(), nullptr);
}

TEST_F(MergeStoreTest, OnAShortScreenThePanelsShrinkButNotBelowSevenTenths) {
    reachTownLevel(6);
    // The window is set before the store opens, and the store is opened again for the next one.
    // 1080 by 1620 is 2:3 and hits the lower limit of 0.7, while 720 by 1280 is 9:16 and needs no
    // shrinking.
    setWindow({1080, 1620});
    MergeStoreAlert* store = openStore();
    EXPECT_NEAR(store->getPanelScale(), 0.7f, 0.001f);
    setWindow({720, 1280});
    store = openStore();
    EXPECT_FLOAT_EQ(store->getPanelScale(), 1);
}

TEST_F(MergeStoreTest, TheEnergyVideosWordKeepsToOneLineInEveryLanguage) {
    // With the shelf, a short screen shrinks the panels, and with them the room of "Miễn phí" beside the video icon.
    reachTownLevel(6);
    inEveryLanguageAndWindow([this] {
        showBareScreen();
        openStore();
        // Compared with an empty list rather than counted, so a failure prints the words that
        // broke.
        EXPECT_EQ(buttonWordsOnTwoLines(), std::vector<std::string>{});
    });
}

TEST_F(MergeStoreTest, Looks) {
    // Level 6 brings in the item shelf, so the pictures show both panels.
    reachTownLevel(6);
    shootAtEveryShape("merge-store", [this] { open(MergeStoreAlert::create()); });
}

TEST_F(MergeStoreTest, AWindowAPixelOffNineBySixteenShowsTheStoreAsNineBySixteenDoes) {
    // The helper returns its findings as text, and an empty string means that no window differed.
    EXPECT_EQ(changesAtPixelOffWindows([this](Size window) {
                  setWindow(window);
                  openStore();
              }),
              "");
}

}  // namespace
}  // namespace plumvale
