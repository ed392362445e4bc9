// In each dialog that sells for money, every price greys and takes no tap from the tap until the store answers, and
// one that was tapped goes on saying its price until the store has said that it is paid. The price of what a feature
// sells once stays so while the store holds its payment back or leaves its order unanswered, or while a paid order of
// it waits to be credited.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/TextTables.h"
#include "app/records/AppPurchase.h"
#include "app/user/PurchaseData.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops-ui/wheel/PaidSpinAlert.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/PurchaseGuard.h"
#include "store/Purchase.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/coins/ProductCells.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/piggy/PiggyBankAlert.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "store/promotion/ProductNode.h"
#include "store/sales/EndlessSaleAlert.h"
#include "store/sales/EnergySaleAlert.h"
#include "store/sales/HolidaySaleAlert.h"
#include "store/sales/WeekendSaleAlert.h"
#include "support/Levels.h"
#include "support/Reading.h"
#include "support/SellingButton.h"
#include "support/StoreTest.h"
#include "ui/buttons/StoreItems.h"

namespace plumvale {
namespace {

/// What the table's rows may ask of the store's fixture.
struct Store : StoreTest {
    using StoreTest::fillPiggyBank;
    using StoreTest::startCoupon;
};

struct Seller {
    const char* name;
    /// The player's level, from which the feature sells it.
    int level;
    /// Has the feature sell it, and gives its product.
    IAPProductID (*openOffer)();
    AlertBoard* (*create)();
    bool isSoldOnce = true;
    /// The key of what its button reads once the good is the player's, where it reads anything.
    const char* boughtText = nullptr;
};

IAPProductID openSpecialOffer() {
    PurchaseData* offers = DataManager::currentUser()->getPurchaseData();
    offers->checkNewSpecialOffer();
    return offers->getSpecialOfferProductID();
}

AlertBoard* createPlayOn() {
    return PlayOnAlert::createWithLevel(levelFromRows({"1 2 3", "2 3 1", "3 1 2"}), 1, PlayOnVideoType::None);
}

/// A sale's pack: its first card's, or the last product, which holds them all.
enum class Pack { FirstCard, All };

IAPProductID packOf(const BundleSale& sale, Pack pack) {
    return pack == Pack::All ? sale.getProductIDs().back() : sale.getFirstProductID();
}

template <HolidaySaleID kSale, Pack kPack = Pack::FirstCard>
IAPProductID startHolidaySale() {
    HolidaySaleData* sale = currentHolidaySale();
    sale->activeHolidaySale(kSale);
    return packOf(*sale, kPack);
}

template <int kDesign>
IAPProductID startWeekendSale() {
    WeekendSaleData* sale = DataManager::currentUser()->getPurchaseData()->getWeekendSaleData();
    sale->activeSale(WeekendSaleType::Single, kDesign, deviceNow(), deviceNow() + 2 * kSecondsPerDay);
    return sale->getFirstProductID();
}

template <Pack kPack>
IAPProductID startEnergySale() {
    MergeEnergySaleData* sale = DataManager::currentMergeData()->getEnergySaleData();
    sale->activeSale(EnergySaleType::BuyAll);
    return packOf(*sale, kPack);
}

IAPProductID startEndlessSale() {
    EndlessSaleData* sale = DataManager::currentUser()->getEndlessSaleData();
    sale->active(EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCells);
    // Its first step is free.
    sale->claimReward();
    return sale->getCurrentReward()->getProductID();
}

AlertBoard* createCoinStore() {
    return CoinStoreAlert::create(TAPayScene::None);
}

AlertBoard* createHolidaySale() {
    return HolidaySaleAlert::create();
}

AlertBoard* createWeekendSale() {
    return WeekendSaleAlert::create();
}

AlertBoard* createEnergySale() {
    return EnergySaleAlert::create();
}

const Seller kSellers[] = {
    {"GoldenTicket", kTreasureSeasonUnlockLevel + 5,
     [] {
         DataManager::currentUser()->getTreasureSeasonData()->checkNew();
         return IAPProductID::GoldenTicket;
     },
     []() -> AlertBoard* { return TreasureSeasonActivateAlert::create(); }},
    {"StarChallenge", kStarChallengeUnlockLevel + 1,
     [] {
         StarChallengeData* challenge = DataManager::currentUser()->getStarChallengeData();
         challenge->checkActive();
         return challenge->getProductID();
     },
     []() -> AlertBoard* { return StarChallengeAlert::create(); }},
    {"SpecialOffer", 1, &openSpecialOffer, []() -> AlertBoard* { return SpecialOfferAlert::create(TAPayScene::None); }},
    // On a page of the strip of offers under the dialog.
    {"SpecialOfferUnderTheLifeStore", 1, &openSpecialOffer,
     []() -> AlertBoard* { return LifeStoreAlert::create(TAPayScene::None); }},
    // Beside the play-on offer, which the dialog opens, at the same price.
    {"SpecialOfferUnderThePlayOn", 1, &openSpecialOffer, &createPlayOn},
    {"PlayOnOffer", 1,
     [] {
         PlayOnOfferData* offer = DataManager::currentUser()->getPurchaseData()->getPlayOnOfferData();
         offer->checkActive();
         return offer->getProductID();
     },
     &createPlayOn},
    // A sale's cards and its button for them all, in each family of dialog.
    {"WeekendSale1", 1, &startWeekendSale<1>, &createWeekendSale},
    {"WeekendSale4", 1, &startWeekendSale<4>, &createWeekendSale},
    {"WeekendSale6", 1, &startWeekendSale<6>, &createWeekendSale},
    {"HolidaySaleCard", 1, &startHolidaySale<HolidaySaleID::NewYear2>, &createHolidaySale},
    {"HolidaySaleBuyAll", 1, &startHolidaySale<HolidaySaleID::NewYear2, Pack::All>, &createHolidaySale},
    {"SaintPatricksBuyAll", 1, &startHolidaySale<HolidaySaleID::SaintPatrick, Pack::All>, &createHolidaySale},
    {"FifthAnniversarysBuyAll", 1, &startHolidaySale<HolidaySaleID::FifthAnniversary, Pack::All>, &createHolidaySale},
    {"SamePriceSale", 1, &startHolidaySale<HolidaySaleID::FourthOfJuly>, &createHolidaySale},
    {"GiftSale", 1, &startHolidaySale<HolidaySaleID::Summer>, &createHolidaySale},
    {"TwoGiftsSale", 1, &startHolidaySale<HolidaySaleID::MothersDay>, &createHolidaySale},
    {"ChristmasSale", 1, &startHolidaySale<HolidaySaleID::Christmas>, &createHolidaySale},
    {"EnergySaleCard", kMergeUnlockLevel, &startEnergySale<Pack::FirstCard>, &createEnergySale},
    {"EnergySaleBuyAll", kMergeUnlockLevel, &startEnergySale<Pack::All>, &createEnergySale},
    {"EasterSale", 1, &startHolidaySale<HolidaySaleID::Easter>, &createHolidaySale, true, "EasterSale.bought"},
    {"EndlessSale", 1, &startEndlessSale, []() -> AlertBoard* { return EndlessSaleAlert::create(); }},
    // What sells again and again.
    {"CoinStore", 1, [] { return IAPProductID::Bundle1; }, &createCoinStore, false},
    {"CoinStoreUnderACoupon", kCouponUnlockLevel + 1,
     [] {
         Store::startCoupon();
         return IAPProductID::Bundle1;
     },
     &createCoinStore, false},
    {"CoinStoresPiggyBank", 1, [] { return Store::fillPiggyBank()->getIAPProductID(); }, &createCoinStore, false},
    {"PiggyBank", 1, [] { return Store::fillPiggyBank()->getIAPProductID(); },
     []() -> AlertBoard* { return PiggyBankAlert::create(); }, false},
    {"LifeStore", 1, [] { return IAPProductID::UnlimitedLives2HR; },
     []() -> AlertBoard* { return LifeStoreAlert::create(TAPayScene::None); }, false},
    {"PaidSpin", 60, [] { return IAPProductID::PiggyBank1; }, []() -> AlertBoard* { return PaidSpinAlert::create(); },
     false},
};

std::vector<Seller> soldOnce() {
    std::vector<Seller> sellers;
    std::ranges::copy_if(kSellers, std::back_inserter(sellers), &Seller::isSoldOnce);
    return sellers;
}

std::string nameOf(const testing::TestParamInfo<Seller>& info) {
    return info.param.name;
}

class PriceButtons : public StoreTest, public testing::WithParamInterface<Seller> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        reachLevel(GetParam().level);
        product_ = GetParam().openOffer();
        ASSERT_NE(findProduct(product_), nullptr);
    }

    /// The strip of offers under a dialog may show another good at the same price: the play-on offer costs what the
    /// special offer does.
    const ProductNode* pageOfTheProduct() const {
        for (const ProductNode* page : player::findAll<ProductNode>()) {
            if (page->getProduct() && page->getProduct()->getProductID() == product_) return page;
        }
        return nullptr;
    }
    /// The frontmost button that sells the product. A locked card shows its price too, but its button only tells why
    /// it is locked.
    MenuItem* priceButton() const {
        if (const ProductNode* page = pageOfTheProduct()) return page->getBuyButton();
        // The coin store's rows may share a price.
        for (const ProductTableCell* row : player::findAll<ProductTableCell>()) {
            if (row->getProduct() && row->getProduct()->getProductID() == product_) return row->buyButton();
        }
        const std::vector<MenuItem*> buttons = buttonsShowing({priceOf(findProduct(product_))});
        return buttons.empty() ? nullptr : buttons.back();
    }
    /// Every button that shows a price of the store's, whatever its product.
    static std::vector<MenuItem*> priceButtons() {
        std::set<std::string> prices;
        for (const Retained<IAPProductCfg>& cfg : IAPManager::sharedInstance()->getAllProductCfgs())
            prices.insert(priceOf(findProduct(cfg->getProductID())));
        prices.erase("");
        return buttonsShowing(prices);
    }
    static std::vector<MenuItem*> buttonsShowing(const std::set<std::string>& prices) {
        std::vector<MenuItem*> found;
        for (Label* label : player::findAll<Label>()) {
            if (!label->isVisible() || !prices.contains(label->getString())) continue;
            Node* node = label;
            while (node && !dynamic_cast<MenuItem*>(node)) node = node->getParent();
            auto* button = dynamic_cast<MenuItem*>(node);
            if (button && !dynamic_cast<StoreLockedIAPItem*>(button) && std::ranges::find(found, button) == found.end())
                found.push_back(button);
        }
        return found;
    }
    /// On a strip, once its page has come to rest in the middle: a tap while the pages turn is taken as a drag.
    void buyIt() const {
        if (const auto* strip = player::find<IAPPromotionLayer>(); strip && pageOfTheProduct()) {
            ASSERT_TRUE(player::waitUntil([&] {
                const float off = pageOfTheProduct()->getWorldBox().center().x - strip->getWorldBox().center().x;
                return std::abs(off) < 1;
            }));
        }
        ASSERT_NE(priceButton(), nullptr);
        player::tap(*priceButton());
        player::wait(2);
    }
    void expectSells(bool sells) const { plumvale::expectSells(priceButton(), sells); }

    /// Whether the dialog says anywhere that the good is the player's.
    static bool saysBought(const AlertBoard& dialog) {
        return GetParam().boughtText && textOf(&dialog).find(gameText(GetParam().boughtText)) != std::string::npos;
    }

    /// Credited, and shown so: a dialog opened anew sells again what sells again, and reads that the good is the
    /// player's where it says so. Others may sell another good at the same price in its place.
    void expectSoldAfterThePurchase() {
        const auto isOfTheProduct = [this](IAPProductCfg* cfg) { return cfg->getProductID() == product_; };
        EXPECT_EQ(DataManager::sharedAppPurchase()->findPending(isOfTheProduct), nullptr);
        if (GetParam().isSoldOnce && !GetParam().boughtText) return;
        showBareScreen();
        AlertBoard* dialog = open(GetParam().create());
        if (GetParam().boughtText) {
            EXPECT_TRUE(saysBought(*dialog)) << textOf(dialog);
        } else if (const MenuItem* price = priceButton()) {
            // A bank bought is empty, and its row leaves the coin store.
            plumvale::expectSells(price, true);
        }
    }

    IAPProductID product_ = IAPProductID::None;
};

TEST_P(PriceButtons, HeldFromTheTapAndBoughtOnlyOnceTheStoreAnswers) {
    java_->configure(R"({"store": {"purchases": ["silent"]}})");
    AlertBoard* dialog = open(GetParam().create());
    const std::vector<MenuItem*> prices = priceButtons();
    ASSERT_FALSE(prices.empty());
    for (const MenuItem* price : prices) plumvale::expectSells(price, true);
    const Weak<MenuItem> tapped = priceButton();
    buyIt();
    for (const MenuItem* price : priceButtons()) {
        SCOPED_TRACE(textOf(price));
        plumvale::expectSells(price, false);
    }
    ASSERT_TRUE(tapped);
    EXPECT_NE(textOf(tapped).find(priceOf(findProduct(product_))), std::string::npos) << textOf(tapped);
    EXPECT_FALSE(saysBought(*dialog)) << textOf(dialog);

    // The store answers after all, and the game keeps what it paid through a relaunch.
    leavePending(product_, "late");
    player::wait(3);
    expectSoldAfterThePurchase();
    DataManager::saveBeforeLeaving();
    relaunch();
    expectSoldAfterThePurchase();
}

TEST_P(PriceButtons, ForSaleAgainAfterARelaunchOfAPurchaseThatTheStoreNeverAnswered) {
    java_->configure(R"({"store": {"purchases": ["silent"]}})");
    DataManager::saveBeforeLeaving();
    // Another process, as the game that the player left while the store was silent, with its guard and its clocks.
    const pid_t child = fork();
    if (child == 0) {
        open(GetParam().create());
        buyIt();
        plumvale::expectSells(priceButton(), false);
        DataManager::saveBeforeLeaving();
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the game before the relaunch";

    relaunch();
    showBareScreen();
    AlertBoard* dialog = open(GetParam().create());
    expectSells(true);
    EXPECT_FALSE(saysBought(*dialog)) << textOf(dialog);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PriceButtons, testing::ValuesIn(kSellers), &nameOf);

class SoldOnceButtons : public PriceButtons {};

TEST_P(SoldOnceButtons, GreyWhileTheStoreHoldsThePaymentBack) {
    java_->configure(R"({"store": {"purchases": ["pending"], "pendingSeconds": 600}})");
    AlertBoard* dialog = open(GetParam().create());
    expectSells(true);
    buyIt();
    expectSells(false);

    dialog->dismiss(false);
    open(GetParam().create());
    expectSells(false);
}

TEST_P(SoldOnceButtons, GreyWhileAPaidOrderWaitsToBeCredited) {
    leavePending(product_, "paid");
    // As it comes in, before it has taken the order.
    GetParam().create()->showInNode(screen_);
    player::wait(0.1);
    expectSells(false);
}

TEST_P(SoldOnceButtons, GreyFromTheTapWhileTheStoreIsSilent) {
    java_->configure(R"({"store": {"purchases": ["silent"]}})");
    open(GetParam().create());
    buyIt();
    expectSells(false);
    // Past the time after which the game no longer waits for the store's answer, which may still come.
    player::wait(PurchaseGuard::kLongestAnswerSeconds);
    expectSells(false);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SoldOnceButtons, testing::ValuesIn(soldOnce()), &nameOf);

}  // namespace
}  // namespace plumvale
