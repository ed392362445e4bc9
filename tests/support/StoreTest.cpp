/*
 * Brings up the store on top of the UI fixture and puts a player into the states that sales depend
 * on: coins, a piggy bank, a coupon, an offer. Purchases run through the host's scripted store,
 * with waits for its answers. `killAtEachFileStep` repeats an action in forked processes that die
 * at successive file steps, and checks what each death leaves behind.
 */
#include "support/StoreTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "app/TextTables.h"
#include "app/save/FileConfig.h"
#include "engine/system/FileFaults.h"
#include "support/FolderContents.h"

#include "host/player/Player.h"
#include "liveops/sales/PiggyBankData.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "store/Purchase.h"
#include "store/offers/LuckyCoupon.h"
#include "store/results/PurchaseResults.h"
#include "store/sales/HolidaySaleAlert.h"

namespace plumvale {

void StoreTest::SetUp() {
    UiTest::SetUp();
    arrangeConfiguration();
    connectPurchaseResultAlerts();
    IAPManager::sharedInstance()->init();
    AdManager::init();
    fetchRemoteConfig();
}

void StoreTest::scriptPurchases(const std::string& outcomes) {
    // The outcomes land inside a JSON array, so they come with their own quotes and commas.
    java_->configure(R"({"store": {"purchases": [)" + outcomes + "]}}");
}

void StoreTest::buy(IAPProductID id) {
    tap(priceOf(findProduct(id)));
    player::wait(2);
}

void StoreTest::claimPurchase() {
    player::wait(2);
    tap(gameText("Common.Claim"));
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
    // Spends all there is before adding: from 300 to 50, the player pays 300 and then gets 50.
    user()->costCoins(user()->getCoinCount(), TACoinConsume::None, false);
    user()->addCoins(coins, TACoinBonus::None, true);
}

PiggyBankData* StoreTest::fillPiggyBank(int coins) {
    // A player at or below the unlock level is first moved one past it; one further on keeps their
    // level.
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

HolidaySaleData* StoreTest::startHolidaySale(HolidaySaleID id) {
    HolidaySaleData* sale = currentHolidaySale();
    sale->activeHolidaySale(id);
    return sale;
}

int StoreTest::killAtEachFileStep(const std::function<void()>& arrange, const std::function<void()>& act,
                                  const std::function<void()>& check) {
    const engine::FolderContents before = engine::contentsOf(FileConfig::getDataDirectory());
    for (int fatal = 1;; ++fatal) {
        engine::restoreFolder(FileConfig::getDataDirectory(), before);
        relaunch();
        showBareScreen();
        arrange();
        // The kill is numbered from the first step recorded, and the child inherits the record:
        // with 12 steps done before the fork, the third step of `act` is step 15.
        const int done = static_cast<int>(engine::FileFaults::steps().size());
        const pid_t child = fork();
        if (child == 0) {
            engine::FileFaults::killAt(done + fatal);
            act();
            // Leaves without running the exit handlers and destructors that the child copied from
            // the test process.
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by itself had no step left to die at: where `act` takes 4 steps, the
        // fifth run ends here and gives 4.
        if (child < 0 || !WIFSIGNALED(status)) return fatal - 1;
        SCOPED_TRACE("killed at step " + std::to_string(fatal));
        relaunch();
        check();
    }
}

}  // namespace plumvale
