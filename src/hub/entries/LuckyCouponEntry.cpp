#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/LuckyCouponData.h"
#include "store/offers/LuckyCouponAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

/// Extra coins on the next coin-store purchase: its button leads to the store, and its notice, once, does too.
class LuckyCouponEntry : public ButtonEntry<LuckyCouponMenuItem, HubButtonSlot::LuckyCoupon, PopupCheck::LuckyCoupon> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        LuckyCouponData* coupon = luckyCoupon();
        if (!coupon) return nullptr;
        coupon->checkActive();
        if (!coupon->isActive()) return nullptr;
        if (!createButton([this] { hub_.showCoinStoreAlert(TAPayScene::HubCoins); })) return nullptr;
        // Also when a purchase has used the coupon up.
        item_->timeFinishedCallback = [this] { hub_.hideMenuItem(item_); };
        return item_;
    }

private:
    static LuckyCouponData* luckyCoupon() {
        return DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
    }

    bool checkFeaturePopup() override {
        LuckyCouponData* coupon = luckyCoupon();
        if (!coupon || !coupon->isActive() || !coupon->canAutoShow()) return false;
        coupon->didAutoShow();
        return showLuckyCouponAlert();
    }

    bool showLuckyCouponAlert() {
        // The notice leads on to the store, which then holds the panels and brings the chain back when it closes.
        const auto closed = [this] {
            if (LuckyCouponData* coupon = luckyCoupon(); coupon && coupon->isActive()) {
                return hub_.showCoinStoreAlert(TAPayScene::HubCoins);
            }
            hub_.delayCheckAutoPopup(kChainRestartSeconds);
        };
        return hub_.openAlert(LuckyCouponAlert::create(),
                              {.hideTopAndBottom = true, .hideSides = true, .closed = closed});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeLuckyCouponEntry(MainLayerBoard& hub) {
    return std::make_unique<LuckyCouponEntry>(hub);
}

}  // namespace plumvale
