/*
 * Checks the three kinds of energy sale from the dialog down to the saved data: the bundle that
 * sells everything and closes, and the packs that unlock one or two free copies and stay open. A
 * test starts a kind, opens its alert, buys or taps cards, and compares card statuses with the
 * energy, coins and claim flags in the current merge data. A purchase must come before a free
 * copy, since a copy's card is locked until its pack is paid for. Some tests relaunch or kill the
 * game to see that the outcome was saved.
 */
#include <limits>

#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "store/Purchase.h"
#include "store/sales/EnergySaleAlert.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using Status = SpecialSaleCell::Status;

class EnergySaleTest : public StoreTest {
protected:
    // Looked up afresh on each call, so a check made after a relaunch reads the data as it was
    // loaded and not an old object.
    static MergeEnergySaleData* sale() { return DataManager::currentMergeData()->getEnergySaleData(); }
    static MergeEnergySaleData* start(EnergySaleType type) {
        sale()->activeSale(type);
        return sale();
    }
    static int energy() { return DataManager::currentMergeData()->getEnergyData()->getNumReal(); }
    static int coinsOf(IAPProductID id) { return rewardCountOf(findProduct(id), RewardType::Coins); }

    // Cards count from 1 here but from 0 in getCells, so index 2 taps getCells()[1]. The height of
    // the button depends on the layout: callers pass 145 for two cards and 110 for three.
    static void tapCard(const SpecialSaleAlert_Base* alert, int index, float buttonY) {
        const SpecialSaleCell* card = alert->getCells()[index - 1];
        player::tap(card->toWorld({card->width() / 2, units(buttonY)}));
        player::wait(1);
    }
    static std::vector<Status> statuses(const SpecialSaleAlert_Base* alert) {
        std::vector<Status> found;
        for (const SpecialSaleCell* card : alert->getCells()) found.push_back(card->getStatus());
        return found;
    }
};

TEST_F(EnergySaleTest, EachKindHasItsLayoutAndNoSaleHasNone) {
    // Runs before any sale is started, so there is nothing to build a dialog for.
    EXPECT_EQ(EnergySaleAlert::create(), nullptr);
    struct Case {
        EnergySaleType type;
        std::size_t cards;
        bool sellsAll;
    };
    for (const auto& [type, cards, sellsAll] :
         {Case{EnergySaleType::BuyAll, 3, true}, Case{EnergySaleType::OnePlusOne, 2, false},
          Case{EnergySaleType::OnePlusTwo, 3, false}}) {
        showBareScreen();
        start(type);
        SpecialSaleAlert_Base* alert = open(EnergySaleAlert::create());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getCells().size(), cards);
        EXPECT_EQ(dynamic_cast<SpecialSaleAlert_BuyAll*>(alert) != nullptr, sellsAll);
    }
}

TEST_F(EnergySaleTest, TheThreePacksSellAloneOrTogetherAndClose) {
    MergeEnergySaleData* record = start(EnergySaleType::BuyAll);
    // The bundle is the last product of a buy-all sale, after the single packs.
    const IAPProductID all = record->getProductIDs().back();
    const int before = energy();
    // Buying the bundle closes the dialog, and its purchase result is read after that, so the test
    // holds on to the alert itself.
    const Retained<SpecialSaleAlert_Base> alert = open(EnergySaleAlert::create());
    EXPECT_EQ(statuses(alert), (std::vector{Status::Buy, Status::Buy, Status::Buy}));
    buy(all);
    EXPECT_TRUE(alert->isPurchaseSuccess());
    EXPECT_EQ(alert->getPurchasedTransaction()->getProductID(), all);
    EXPECT_EQ(lastPayScene(), TAPayScene::EnergySaleBuyAll);
    EXPECT_GT(energy(), before);
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(EnergySaleTest, EnergyThatPlayHasFilledTakesAPaymentInFullAndKeepsIt) {
    const IAPProductID all = start(EnergySaleType::BuyAll)->getProductIDs().back();
    // Play fills it as far as it goes.
    DataManager::currentMergeData()->getEnergyData()->reward(std::numeric_limits<int>::max(), false);
    const int before = energy();
    open(EnergySaleAlert::create());
    buy(all);

    relaunch();
    // The balance was already as high as play can take it, so the sum holds only if a purchase may
    // go past that limit. Reading it after the relaunch shows that the surplus was saved and not
    // cut back on loading.
    EXPECT_EQ(energy(), before + rewardCountOf(findProduct(all), RewardType::MergeEnergy));
}

TEST_F(EnergySaleTest, OnePackGivesItsFreeCopyOnceAndTheDialogStaysOpen) {
    const IAPProductID pack = start(EnergySaleType::OnePlusOne)->getFirstProductID();
    setCoins(0);
    SpecialSaleAlert_Base* alert = open(EnergySaleAlert::create());
    // Before the pack is bought its copy is locked, and a tap on it brings up a tip.
    tapCard(alert, 2, 145);
    EXPECT_NE(player::find(gameText("SpecialOffer.Tip2")), nullptr);

    buy(pack);
    claimPurchase();
    EXPECT_EQ(lastPayScene(), TAPayScene::EnergySaleOnePlusOne);
    EXPECT_EQ(statuses(alert), (std::vector{Status::Completed, Status::FreeUnlocked}));
    tapCard(alert, 2, 145);
    claimPurchase();
    // A second tap on a copy already taken must open no claim window.
    tapCard(alert, 2, 145);
    EXPECT_FALSE(alert->hasAlert()) << "the copy is gone";
    EXPECT_EQ(statuses(alert), (std::vector{Status::Completed, Status::Completed}));
    // One share of coins comes from the paid pack and one from its free copy; the balance began at
    // zero, so a second copy would show up as a third share.
    EXPECT_EQ(user()->getCoinCount(), 2 * coinsOf(pack));
    EXPECT_TRUE(screen_->hasAlert());

    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 2 * coinsOf(pack));
    EXPECT_FALSE(sale()->hasUnclaimedRewards());
}

TEST_F(EnergySaleTest, TwoFreeCopiesAreTakenInAnyOrder) {
    const IAPProductID pack = start(EnergySaleType::OnePlusTwo)->getFirstProductID();
    SpecialSaleAlert_Base* alert = open(EnergySaleAlert::create());
    tapCard(alert, 3, 110);
    EXPECT_NE(player::find(gameText("SpecialOffer.Tip1")), nullptr);
    buy(pack);
    claimPurchase();
    EXPECT_EQ(lastPayScene(), TAPayScene::EnergySaleOnePlusTwo);
    // Takes the last copy first. Card 3 answers to canClaimFreeReward_2 and card 2 to
    // canClaimFreeReward_1, so the first flag stays true while the second turns false.
    tapCard(alert, 3, 110);
    claimPurchase();
    EXPECT_EQ(statuses(alert), (std::vector{Status::Completed, Status::FreeUnlocked, Status::Completed}));
    EXPECT_TRUE(sale()->canClaimFreeReward_1());
    EXPECT_FALSE(sale()->canClaimFreeReward_2());
}

TEST_F(EnergySaleTest, AKillAtAnyStepOfAGiftLeavesItPaidAndTakenOrNeither) {
    const IAPProductID pack = start(EnergySaleType::OnePlusOne)->getFirstProductID();
    open(EnergySaleAlert::create());
    buy(pack);
    claimPurchase();
    // Clears the coins the purchase brought, so that any coins found later come from the gift
    // alone. The save that follows makes this the state a killed run starts from.
    setCoins(0);
    DataManager::saveUserData();
    player::wait(1);
    // Leads up to the claim window without claiming, so the kills fall on the file steps of the
    // claim itself.
    const auto openGift = [this] {
        const SpecialSaleAlert_Base* alert = open(EnergySaleAlert::create());
        ASSERT_EQ(statuses(alert)[1], Status::FreeUnlocked);
        tapCard(alert, 2, 145);
        player::wait(2);
    };
    const int kills = killAtEachFileStep(
        openGift,
        [] {
            tap(gameText("Common.Claim"));
            player::wait(2);
        },
        [pack] { EXPECT_EQ(user()->getCoinCount(), sale()->canClaimFreeReward_1() ? 0 : coinsOf(pack)); });
    EXPECT_GT(kills, 0) << "the gift saved nothing";
}

TEST_F(EnergySaleTest, Looks) {
    // The first entry spells out std::pair because the list takes its type from it; the others can
    // then be plain braces.
    for (const auto& [type, name] : {std::pair{EnergySaleType::BuyAll, "energy-sale-1"},
                                     {EnergySaleType::OnePlusOne, "energy-sale-2"},
                                     {EnergySaleType::OnePlusTwo, "energy-sale-3"}}) {
        shootAtEveryShape(name, [this, type = type] {
            start(type);
            open(EnergySaleAlert::create());
        });
    }
}

}  // namespace
}  // namespace plumvale
