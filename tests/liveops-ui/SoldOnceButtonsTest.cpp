// The price of what a feature sells once greys and takes no tap while the store holds its payment back or leaves its
// order unanswered, or while a paid order of it waits to be credited, in each dialog that sells such a thing.

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "engine/graphics/Sprite.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "platform/purchases/PurchaseGuard.h"
#include "store/Purchase.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/offers/SpecialOfferAlert.h"
#include "support/StoreTest.h"
#include "ui/shaders/VTShaders.h"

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
};

bool hasGreyPicture(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        const Material* worn = sprite->getMaterial();
        if (worn && worn->shader() == VTShaders::getShader(ShaderType::Grey)) return true;
    }
    return std::ranges::any_of(node->getChildren(), [](const Node* child) { return hasGreyPicture(child); });
}

class SoldOnceButtons : public StoreTest, public testing::WithParamInterface<SoldOnceSeller> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        reachLevel(GetParam().level);
        product_ = GetParam().openOffer();
        ASSERT_NE(findProduct(product_), nullptr);
    }

    /// The button that shows the product's price.
    MenuItem* priceButton() const {
        const Node* node = player::find(priceOf(findProduct(product_)));
        while (node && !dynamic_cast<const MenuItem*>(node)) node = node->getParent();
        return const_cast<MenuItem*>(dynamic_cast<const MenuItem*>(node));
    }
    void expectSells(bool sells) const {
        MenuItem* button = priceButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), sells);
        EXPECT_EQ(hasGreyPicture(button), !sells);
    }

    IAPProductID product_ = IAPProductID::None;
};

TEST_P(SoldOnceButtons, GreyWhileTheStoreHoldsThePaymentBack) {
    java_->configure(R"({"store": {"purchases": ["pending"], "pendingSeconds": 600}})");
    AlertBoard* dialog = open(GetParam().create());
    expectSells(true);
    buy(product_);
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
    buy(product_);
    expectSells(false);
    // Past the time after which the game no longer waits for the store's answer, which may still come.
    player::wait(PurchaseGuard::kLongestAnswerSeconds);
    expectSells(false);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SoldOnceButtons, testing::ValuesIn(kSellers),
                         [](const testing::TestParamInfo<SoldOnceSeller>& info) { return info.param.name; });

}  // namespace
}  // namespace plumvale
