// The price of what a feature sells once greys and takes no tap while the store holds its payment back or leaves its
// order unanswered, or while a paid order of it waits to be credited, in each dialog that sells such a thing.

#include <cmath>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/user/PurchaseData.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "platform/purchases/PurchaseGuard.h"
#include "store/Purchase.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "store/promotion/ProductNode.h"
#include "store/sales/EnergySaleAlert.h"
#include "store/sales/HolidaySaleAlert.h"
#include "store/sales/WeekendSaleAlert.h"
#include "support/Levels.h"
#include "support/SellingButton.h"
#include "support/StoreTest.h"
#include "ui/buttons/StoreItems.h"

namespace plumvale {
namespace {

struct SoldOnceSeller {
    const char* name;
    /// The player's level, from which the feature sells it.
    int level;
    /// Has the feature sell it, and gives its product.
    IAPProductID (*openOffer)();
    AlertBoard* (*create)();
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

AlertBoard* createHolidaySale() {
    return HolidaySaleAlert::create();
}

AlertBoard* createWeekendSale() {
    return WeekendSaleAlert::create();
}

AlertBoard* createEnergySale() {
    return EnergySaleAlert::create();
}

const SoldOnceSeller kSellers[] = {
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
};

class SoldOnceButtons : public StoreTest, public testing::WithParamInterface<SoldOnceSeller> {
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
        const std::string price = priceOf(findProduct(product_));
        MenuItem* found = nullptr;
        for (Label* label : player::findAll<Label>()) {
            if (label->getString() != price) continue;
            Node* node = label;
            while (node && !dynamic_cast<MenuItem*>(node)) node = node->getParent();
            if (node && !dynamic_cast<StoreLockedIAPItem*>(node)) found = dynamic_cast<MenuItem*>(node);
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
        player::tap(*priceButton());
        player::wait(2);
    }
    void expectSells(bool sells) const { plumvale::expectSells(priceButton(), sells); }

    IAPProductID product_ = IAPProductID::None;
};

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

INSTANTIATE_TEST_SUITE_P(Dialogs, SoldOnceButtons, testing::ValuesIn(kSellers),
                         [](const testing::TestParamInfo<SoldOnceSeller>& info) { return info.param.name; });

}  // namespace
}  // namespace plumvale
