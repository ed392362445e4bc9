/*
 * Follows purchases from the request to the store through to the goods. A delivered order is first
 * recorded as pending in the app's data; handing the pending entry to IAPCallback then credits the
 * player and forgets it. The tests call the Android callbacks directly or let the fake store
 * answer, and use relaunch() as a kill, after which just what was saved remains. The later tests
 * cover offers, prices and the product table.
 */
#include <algorithm>

#include "app/records/AppInfo.h"
#include "app/records/AppPurchase.h"
#include "app/save/FileConfig.h"
#include "app/save/SaveWriter.h"
#include "app/user/PurchaseData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/events/VTEventCenter.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "level/boosters/Booster.h"
#include "liveops/Reward.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPManager_Android.h"
#include "platform/purchases/IAPTransaction.h"
#include "support/FakeJava.h"
#include "support/GameTest.h"
#include "support/HeldWriter.h"
#include "support/LogCapture.h"

namespace plumvale {
namespace {

using enum IAPProductID;

// Splits a purchase into its two halves, deliver() and creditPending(), so that a test can put a
// relaunch, a failed save or a repeated delivery between them.
class Purchases : public GameTest {
protected:
    static IAPManager* store() { return IAPManager::sharedInstance(); }
    static std::string identifierOf(IAPProductID id) { return store()->getProduct(id)->getProductIdentifier(); }
    static int coinsOf(IAPProductID id) { return store()->getProductCfg(id)->getRewardCount(RewardType::Coins); }

    // Enters where the store's answer arrives, without a request before it. The result tells
    // whether the order was new: a transaction ID that is pending or already credited gives false.
    static bool deliver(IAPProductID id, const std::string& transactionID, int quantity = 1) {
        return IAPManager_Android::purchaseCompleted(identifierOf(id), transactionID, quantity, true);
    }

    /// What a screen does when it appears. Answers how many purchases it has shown.
    static int creditPending() {
        int shown = 0;
        // Ends only because handling an entry takes it off the pending list.
        while (auto* pending = DataManager::sharedAppPurchase()->findPending([](IAPProductCfg*) { return true; })) {
            IAPCallback::handlePendingTransaction(pending);
            // The second call has to pay nothing, or the coin counts in the tests come out too
            // high.
            IAPCallback::handlePendingTransaction(pending);
            ++shown;
        }
        return shown;
    }

    // The order ID is made from the product's number, so buying the same product twice in one test
    // is a repeated delivery and credits nothing the second time.
    static void buy(IAPProductID id) {
        deliver(id, "order" + std::to_string(static_cast<int>(id)));
        creditPending();
    }
};

TEST_F(Purchases, GoFromTheButtonThroughTheStoreToTheGoods) {
    // A balance to start from, so that a credit that replaced the coins instead of adding to them
    // would show.
    user()->addCoins(7, TACoinBonus::None, false);
    const EventCounter completed(kIAPCallbackEventPurchaseCompleted),
        credited(kIAPCallbackEventPendingPurchaseCompleted);
    store()->init();
    store()->purchaseProduct(Bundle1, TAEventPay::create(store()->getProduct(Bundle1), TAPayScene::HubCoins));
    ASSERT_TRUE(player::waitUntil([&] { return completed.count == 1; }));
    // The completed event means that the order is recorded, not that it is paid out.
    EXPECT_EQ(user()->getCoinCount(), 7);

    EXPECT_EQ(creditPending(), 1);
    EXPECT_EQ(credited.count, 1);
    ASSERT_EQ(journal("pay ").size(), 1u);
    EXPECT_TRUE(
        journal("pay ")[0].starts_with("pay plumvale.bundle_1 Starter Bundle true 2.99 1 0 1 0 1 7 1200 desktop."))
        << journal("pay ")[0];

    // From here on the checks read what was saved, not what was left in memory.
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 7 + coinsOf(Bundle1));
    EXPECT_EQ(user()->getBoosterWithType(BoosterType::Hammer)->getCount(), 1);
    EXPECT_TRUE(user()->isUnlimitedLife());
    EXPECT_TRUE(DataManager::sharedAppInfo()->isAdRemoved());
    EXPECT_EQ(creditPending(), 0);
}

TEST_F(Purchases, OneThatIsKilledBeforeCreditingPaysOnceHoweverOftenItIsDelivered) {
    EXPECT_TRUE(deliver(Coins1, "T", 2));
    relaunch();
    // Refused while the order is still pending; the delivery after the next relaunch is refused
    // because it has been credited. The quantity of 2 has to survive the kill as well.
    EXPECT_FALSE(deliver(Coins1, "T", 2));
    EXPECT_EQ(creditPending(), 1);
    relaunch();
    EXPECT_FALSE(deliver(Coins1, "T", 2));
    EXPECT_EQ(creditPending(), 0);
    EXPECT_EQ(user()->getCoinCount(), 2 * coinsOf(Coins1));
}

TEST_F(Purchases, PayExactlyOnceWhicheverSaveIsLost) {
    const std::string files[] = {FileConfig::getUserDataFilePath(), FileConfig::getAppDataFilePath()};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // Taken anew for each file, as the coins of the first round are still there in the second.
        const int before = user()->getCoinCount();
        // The path serves as the transaction ID, which gives each round an order of its own.
        deliver(Coins1, file);
        {
            // Lasts to the end of the block, so the file can be written again before the relaunch
            // and the second credit can be saved.
            const UnwritableFile lost(file);
            EXPECT_EQ(creditPending(), 1);
            DataManager::saveAppData();
        }
        // The goods and the forgotten entry were one commit, which failed; the app file that was saved alone after it
        // still lists the entry.
        relaunch();
        EXPECT_EQ(creditPending(), 1);
        EXPECT_EQ(user()->getCoinCount(), before + coinsOf(Coins1));
    }
}

TEST_F(Purchases, TheStoreForgetsAnOrderAndThePlayerAndTheAnalyticsHearOfItOnceItsRecordIsOnDisk) {
    {
        HeldWriter held;
        EXPECT_TRUE(deliver(Coins1, "T"));
        // Makes sure that the save has reached the writer, so the empty journal below is that of a
        // save under way and not of one that has yet to begin.
        held.waitUntilHeld();
        // A kill now would lose the order's record: the store has to deliver it again.
        EXPECT_TRUE(journal("staticFinishOrder").empty());
        EXPECT_TRUE(journal("staticShowAlertPurchaseSuccess").empty());
        held.letGo();
        // The store and the player have to have been told by the time flush() returns, as nothing
        // else runs before the checks.
        ASSERT_TRUE(SaveWriter::flush(10));
        EXPECT_EQ(journal("staticFinishOrder").size(), 1u);
        EXPECT_EQ(journal("staticShowAlertPurchaseSuccess").size(), 1u);
    }
    {
        // A kill before the goods are written would have the next launch credit them again.
        HeldWriter held;
        EXPECT_EQ(creditPending(), 1);
        held.waitUntilHeld();
        EXPECT_TRUE(journal("pay ").empty());
        held.letGo();
        ASSERT_TRUE(SaveWriter::flush(10));
        EXPECT_EQ(journal("pay ").size(), 1u);
    }
    // One that the game has already is forgotten too.
    EXPECT_FALSE(deliver(Coins1, "T"));
    EXPECT_EQ(journal("staticFinishOrder").size(), 2u);
}

TEST_F(Purchases, AnUnknownProductFailsAndIsNotRecorded) {
    const EventCounter completed(kIAPCallbackEventPurchaseCompleted);
    EXPECT_FALSE(IAPManager_Android::purchaseCompleted("plumvale.nothing", "T", 1, true));
    EXPECT_EQ(completed.count, 0);
    EXPECT_TRUE(DataManager::sharedAppPurchase()->isEmpty());
    EXPECT_TRUE(journal("staticShowAlertPurchaseSuccess").empty());
    // The store is not told to forget an order for which the player got nothing.
    EXPECT_TRUE(journal("staticFinishOrder").empty());
}

// Where no backup serves, the order is kept without its product, which credits nothing.
TEST_F(Purchases, AnOrderOfAProductThatIsNotSoldDamagesTheAppFile) {
    // One pending order, under the key t1, whose pid matches no product.
    const std::string json = R"({"VTCK": "VTC", "VTVK": {"purchase": {"VTCK": "VTC", "VTVK": {"2": {"t1":
        {"VTCK": "VTC", "VTVK": {"tid": "t1", "pid": 9999, "4": true}}}}}}})";
    // The backup gets the same content, or the launch could fall back on it and never meet the
    // damaged order.
    for (const std::string& file : {FileConfig::getAppDataFilePath(), FileConfig::getAppDataFilePathForBackup()})
        ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(json, file, kGameEncryptKey));
    // Has to exist before the relaunch, since the error is logged while the file is loaded.
    const LogCapture log;
    relaunch();
    const auto* order =
        dynamic_cast<IAPTransaction*>(DataManager::sharedAppPurchase()->getPendingTransactions()->at("t1"));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getProductID(), None);
    EXPECT_EQ(creditPending(), 0);
    EXPECT_TRUE(std::ranges::any_of(log.errors, [](const std::string& line) {
        return line.find(R"("pid" names nothing that exists)") != std::string::npos;
    })) << testing::PrintToString(log.errors);
}

TEST_F(Purchases, AnOrderIsSavedWholeBeforeAnyOfItIsAnnouncedAndPaysItsKnownProductsOnce) {
    // The unknown product comes first, so the known ones have to be recorded in spite of it.
    const std::vector<std::string> order = {"plumvale.nothing", identifierOf(Coins1), identifierOf(Coins2)};
    std::optional<std::string> fileAtFirstEvent;
    const Subscription firstEvent = VTEventCenter::subscribe(kIAPCallbackEventPurchaseCompleted, [&] {
        // Keeps the file as it stood at the first event; the event for the second product must not
        // overwrite it.
        if (!fileAtFirstEvent) fileAtFirstEvent = Files::readText(FileConfig::getAppDataFilePath());
    });
    EXPECT_TRUE(IAPManager_Android::orderCompleted(order, "T", 1, true));
    EXPECT_EQ(journal("staticShowAlertPurchaseSuccess").size(), 1u);

    // Puts that file back, as if the game had been killed during the first event. If the order
    // were saved product by product, Coins2 would be lacking here.
    dataFolder_.write("Data/appdata.bin", fileAtFirstEvent.value());
    relaunch();
    EXPECT_FALSE(IAPManager_Android::orderCompleted(order, "T", 1, true));
    // The suffix is the place in the order counted from 0, with the unknown product included:
    // Coins2 is at 2.
    EXPECT_TRUE(DataManager::sharedAppPurchase()->getPendingTransactions()->contains("T-2"));
    EXPECT_EQ(creditPending(), 2);
    EXPECT_EQ(user()->getCoinCount(), coinsOf(Coins1) + coinsOf(Coins2));
}

TEST_F(Purchases, ACouponAddsToTheCoinsAloneEvenAfterARestart) {
    user()->getPurchaseData()->getLuckyCouponData()->beganPurchase(Bundle1, LuckyCouponType::Plus50);
    deliver(Bundle1, "T", 2);
    relaunch();
    creditPending();
    // Two bundles with half as much again: at 100 coins each, 2 * 100 * 1.5 = 300, or three times
    // the coins of one. The hammers stay at one for each bundle.
    EXPECT_EQ(user()->getCoinCount(), 3 * coinsOf(Bundle1));
    EXPECT_EQ(user()->getBoosterWithType(BoosterType::Hammer)->getCount(), 2);
}

TEST_F(Purchases, AreAskedOfTheStoreOneAtATimeAndWhatIsSoldOnceNotWhileItIsHeldPendingOrOwned) {
    // Compares whole journal lines, so a product whose identifier merely begins alike is not
    // counted.
    const auto asked = [this](IAPProductID id) {
        return std::ranges::count(journal("staticPurchaseProduct "), "staticPurchaseProduct " + identifierOf(id));
    };
    const auto tryToBuy = [](IAPProductID id) { store()->purchaseProduct(id, nullptr); };
    store()->init();
    // The store uses up these answers in order: the first two go to Coins1, and the pending one to
    // StarChallenge1.
    java_->configure(R"({"store": {"purchases": ["completed", "completed", "pending"], "pendingSeconds": 5}})");

    // A second tap before the store has answered asks for nothing; one after it does, for what sells again.
    tryToBuy(Coins1);
    tryToBuy(Coins1);
    // Refused because Coins1 is still unanswered, and not kept for later either: the count stays
    // at 0.
    tryToBuy(StarChallenge1);
    EXPECT_EQ(asked(Coins1), 1);
    EXPECT_EQ(asked(StarChallenge1), 0);
    player::wait(1);
    tryToBuy(Coins1);
    player::wait(1);
    EXPECT_EQ(asked(Coins1), 2);

    // Held back by the store, then paid and waiting for a screen, then owned.
    tryToBuy(StarChallenge1);
    player::wait(1);
    tryToBuy(StarChallenge1);
    EXPECT_EQ(asked(StarChallenge1), 1);
    // Outlasts the 5 seconds for which the store holds the purchase back, so it is now paid but
    // not yet credited.
    player::wait(5);
    ASSERT_TRUE(
        DataManager::sharedAppPurchase()->findPending([](IAPProductCfg* cfg) { return cfg->isStarChallenge(); }));
    tryToBuy(StarChallenge1);
    creditPending();
    EXPECT_TRUE(user()->getStarChallengeData()->isPurchased());
    tryToBuy(StarChallenge1);
    EXPECT_EQ(asked(StarChallenge1), 1);
}

TEST_F(Purchases, OnlyACancelledPurchaseIsAnnouncedAsFailed) {
    const EventCounter failed(kIAPCallbackEventPurchaseFailed);
    IAPManager_Android::purchaseFailed(identifierOf(Coins1), IAPErrorCode::ConnectionFailed);
    // Cancelled, but for a product that the game does not know, so there is nothing to announce.
    IAPManager_Android::purchaseFailed("plumvale.nothing", IAPErrorCode::UserCancel);
    EXPECT_EQ(failed.count, 0);
    IAPManager_Android::purchaseFailed(identifierOf(Coins1), IAPErrorCode::UserCancel);
    EXPECT_EQ(failed.count, 1);
}

TEST_F(Purchases, TheStoreFeaturesWhatIsJustAboveThePlayersDearestPurchase) {
    // The rows build on each other, as the history is kept from one to the next. Coins1 after
    // Coins2 changes nothing, because the dearest purchase is still Coins2.
    const std::tuple<IAPProductID, IAPProductID, IAPProductID> cases[] = {
        // bought, first featured bundle, next special offer
        {UnlimitedLives2HR, Bundle1, SpecialOffer1},
        {Coins2, Bundle2, SpecialOffer3},
        {Coins1, Bundle2, SpecialOffer3},
        {Coins6, Bundle5, SpecialOffer4},
    };
    PurchaseData* history = user()->getPurchaseData();
    for (const auto& [bought, bundle, offer] : cases) {
        buy(bought);
        // One second more than an offer can last, so the one from the row before has run out and
        // checkNewSpecialOffer() can start another.
        skip(kSecondsPerDay + 1);
        EXPECT_EQ(history->getFeaturedCoinsBundles(), (std::vector{bundle, bundle + 1}));
        EXPECT_TRUE(history->checkNewSpecialOffer());
        EXPECT_EQ(history->getSpecialOfferProductID(), offer);
    }
    EXPECT_EQ(history->getFeaturedCoins(), (std::vector{Coins5, Coins6}));
}

TEST_F(Purchases, ASpecialOfferLastsADayAtMostOrUntilItIsBought) {
    PurchaseData* history = user()->getPurchaseData();
    ASSERT_TRUE(history->checkNewSpecialOffer());
    // An offer is already running, and a second must not replace it.
    EXPECT_FALSE(history->checkNewSpecialOffer());
    EXPECT_TRUE(history->shouldReminderSpecialOffer());
    history->didReminderSpecialOffer();
    EXPECT_FALSE(history->shouldReminderSpecialOffer());

    Clock::shiftWall(-3 * kSecondsPerDay);
    // With the clock set back three days, the plain difference would be about four days; the
    // remainder is capped at one.
    EXPECT_EQ(history->getSpecialOfferRemainSeconds(), kSecondsPerDay);
    buy(SpecialOffer1);
    EXPECT_FALSE(history->shouldReminderSpecialOffer());
    fetchRemoteConfig(R"({"iap_special_offer_enable": false})");
    EXPECT_FALSE(history->checkNewSpecialOffer());
}

TEST_F(Purchases, PricesAreAskedForOnceAtATimeAndFallBackToDollars) {
    FakeJava java;
    store()->updateAllPrices();
    // The first request has not been answered yet, so this one must not reach Java.
    store()->updateAllPrices();
    EXPECT_EQ(java.calls.size(), 1u);

    // Three identifiers come with two prices, so the lists cannot be taken to match in length.
    // Coins1 shows the price that was sent, while Coins2 falls back to its price in dollars.
    IAPManager_Android::pricesReceived({identifierOf(Coins1), identifierOf(Coins2), identifierOf(Coins3)},
                                       {"2,29 €", ""});
    EXPECT_TRUE(store()->isPricesUpdated());
    EXPECT_EQ(store()->getProduct(Coins1)->getPrice()->getString(), "2,29 €");
    EXPECT_EQ(store()->getProduct(Coins2)->getPrice()->getString(), "$4.99");

    // A request that gets no answer has to clear the updating mark, or it would hold back later
    // requests as the first one did above.
    java.answers["staticUpdateAllPrices"] = std::nullopt;
    store()->updateAllPrices();
    EXPECT_FALSE(store()->isUpdatingPrices());
}

TEST_F(Purchases, AProductGivenAnotherIdIsThatProduct) {
    IAPProduct* product = IAPProduct::create(store()->getProductCfg(Coins1));
    product->setProductID(Coins1);
    EXPECT_EQ(product->getProductCfg(), store()->getProductCfg(Coins1));
    product->setProductID(Coins2);
    EXPECT_EQ(product->getProductCfg(), store()->getProductCfg(Coins2));
    EXPECT_EQ(product->getProductIdentifier(), identifierOf(Coins2));
    // Taking the product away clears its configuration too, instead of leaving that of Coins2.
    product->setProductID(IAPProductID::None);
    EXPECT_EQ(product->getProductCfg(), nullptr);
}

TEST(Prices, LoseOnlyZeroDecimals) {
    // Two zeros after the last separator go, whether it is a point or a comma. Three digits after
    // it are a group of thousands, so "Rp 15.000" stays whole, and "$1,000.00" loses its decimals
    // but keeps its comma. The no-break space and the wide yen sign are replaced by their common
    // forms.
    const std::pair<const char*, const char*> cases[] = {
        {"$5.00", "$5"},
        {"$4.99", "$4.99"},
        {"$1,000.00", "$1,000"},
        {"$1,001.99", "$1,001.99"},
        {"1.000,00", "1.000"},
        {"Rp 15.000", "Rp 15.000"},
        {"1.005,00 €", "1.005 €"},
        {"5,00\u00A0€", "5 €"},
        {"\uFFE5600", "\u00A5600"},
    };
    for (const auto& [sent, shown] : cases) {
        IAPProduct product;
        product.setLocalizedPrice(sent);
        EXPECT_EQ(product.getPrice()->getString(), shown);
    }
}

TEST_F(Purchases, TheProductTableHoldsEveryProductInTheShapeThatItsDialogNeeds) {
    // Names the kinds of product independently of the table, so an entry that belongs to no kind
    // fails below, just like an ID of some kind that has no entry.
    const auto isSold = [](IAPProductID id) {
        using Cfg = IAPProductCfg;
        return Cfg::isCoinStoreCoins(id) || Cfg::isCoinStoreBundle(id) || Cfg::isUnlimitedLives2HR(id) ||
               Cfg::isSpecialOffer(id) || Cfg::isPiggyBank(id) || Cfg::isHolidaySale(id) || Cfg::isGoldenTicket(id) ||
               Cfg::isPlayOnOffer(id) || Cfg::isEndlessSale(id) || Cfg::isEnergySale(id) || Cfg::isWeekendSale(id) ||
               Cfg::isStarChallenge(id);
    };
    // Walks through the gaps between the kinds as well, where the table must hold nothing.
    for (IAPProductID id = Coins1; id < StarChallenge1 + 10; id = id + 1) {
        SCOPED_TRACE(static_cast<int>(id));
        IAPProductCfg* cfg = store()->getProductCfg(id);
        ASSERT_EQ(cfg != nullptr, isSold(id));
        if (!cfg) continue;
        EXPECT_EQ(store()->getProductCfg(cfg->getProductIdentifier()), cfg);
        EXPECT_GT(cfg->getPriceInUSD(), 0);
        EXPECT_EQ(cfg->getDiscount() % 10, 0);
        // Holds in both directions: these four kinds list no rewards of their own, and any other
        // product must list some.
        EXPECT_EQ(cfg->getRewards().empty(),
                  cfg->isPiggyBank() || cfg->isEndlessSale() || cfg->isStarChallenge() || cfg->isGoldenTicket());
    }

    const std::vector<Retained<IAPProductCfg>>& cfgs = store()->getAllProductCfgs();
    const std::vector<Retained<IAPProduct>>& products = store()->getAllProducts();
    // Stops the test before the loop below, which uses one index for both lists.
    ASSERT_EQ(products.size(), cfgs.size());
    for (std::size_t index = 0; index < cfgs.size(); ++index) {
        EXPECT_EQ(products[index]->getProductCfg(), cfgs[index]);
        EXPECT_EQ(store()->getProduct(cfgs[index]->getProductIdentifier()), products[index]);
    }

    const auto priceOf = [](IAPProductID id) { return store()->getProduct(id)->getPriceInUSD(); };
    EXPECT_GT(priceOf(PiggyBank4), priceOf(PlayOnOffer));
    // Groups of four: three single products, then one that gives the coins of all three for less
    // than their prices together.
    for (const IAPProductID first : {EnergySaleBuyAll1, HolidayBuyAll1, HolidayBuyAll1 + 4, HolidayBuyAll1 + 8}) {
        EXPECT_EQ(coinsOf(first + 3), coinsOf(first) + coinsOf(first + 1) + coinsOf(first + 2));
        EXPECT_LT(priceOf(first + 3), priceOf(first) + priceOf(first + 1) + priceOf(first + 2));
    }
    for (int index = 0; index < 12; ++index) {
        // Integer division finds the start of each group of three: index 7 gives 7 / 3 * 3 = 6.
        // Its place in the group, 7 % 3 + 1 = 2, is how many times the first one's coins it gives
        // at the same price.
        const IAPProductID first = HolidaySamePrice1 + index / 3 * 3;
        EXPECT_EQ(priceOf(HolidaySamePrice1 + index), priceOf(first));
        EXPECT_EQ(coinsOf(HolidaySamePrice1 + index), coinsOf(first) * (index % 3 + 1));
    }
}

}  // namespace
}  // namespace plumvale
