// The price of what a feature sells once greys and takes no tap while the store holds its payment back or leaves its
// order unanswered, or while a paid order of it waits to be credited, in each dialog that sells such a thing.

#include <cmath>

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "platform/purchases/PurchaseGuard.h"
#include "store/Purchase.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "store/promotion/ProductNode.h"
#include "support/Levels.h"
#include "support/SellingButton.h"
#include "support/StoreTest.h"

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
    /// The button that sells the product.
    MenuItem* priceButton() const {
        if (const ProductNode* page = pageOfTheProduct()) return page->getBuyButton();
        const Node* node = player::find(priceOf(findProduct(product_)));
        while (node && !dynamic_cast<const MenuItem*>(node)) node = node->getParent();
        return const_cast<MenuItem*>(dynamic_cast<const MenuItem*>(node));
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
