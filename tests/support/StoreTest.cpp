#include "support/StoreTest.h"

#include "host/player/Player.h"
#include "liveops/sales/PiggyBankData.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "store/Purchase.h"
#include "store/offers/LuckyCoupon.h"
#include "store/results/PurchaseResults.h"

namespace plumvale {

void StoreTest::SetUp() {
    UiTest::SetUp();
    connectPurchaseResultAlerts();
    IAPManager::sharedInstance()->init();
    AdManager::init();
    fetchRemoteConfig();
}

void StoreTest::scriptPurchases(const std::string& outcomes) {
    java_->configure(R"({"store": {"purchases": [)" + outcomes + "]}}");
}

void StoreTest::buy(IAPProductID id) {
    tap(priceOf(findProduct(id)));
    player::wait(2);
}

void StoreTest::leavePending(IAPProductID id, const std::string& transactionID) {
    IAPCallback::purchaseCompleted(IAPTransaction::create(transactionID, id));
}

TAPayScene StoreTest::lastPayScene() {
    const TAEventPay* pay = IAPManager::sharedInstance()->getEventPay();
    return pay ? pay->payScene : TAPayScene::None;
}

void StoreTest::setCoins(int coins) {
    user()->costCoins(user()->getCoinCount(), TACoinConsume::None, false);
    user()->addCoins(coins, TACoinBonus::None, true);
}

PiggyBankData* StoreTest::fillPiggyBank(int coins) {
    if (user()->getCurrentLevelID() <= kPiggyBankUnlockLevel) reachLevel(kPiggyBankUnlockLevel + 1);
    PiggyBankData* bank = user()->getPiggyBankData();
    bank->checkActive();
    bank->addCoins(coins);
    return bank;
}

void StoreTest::startSpecialOffer() {
    ASSERT_TRUE(user()->getPurchaseData()->checkNewSpecialOffer());
}

void StoreTest::startCoupon() {
    reachLevel(kCouponUnlockLevel + 1);
    // A player who has paid before gets the smallest coupon.
    user()->getPurchaseData()->onCompletedPurchase(IAPTransaction::create("earlier", IAPProductID::UnlimitedLives2HR));
    luckyCoupon()->checkActive();
    ASSERT_EQ(luckyCoupon()->getCouponType(), LuckyCouponType::Plus50);
}

}  // namespace plumvale
