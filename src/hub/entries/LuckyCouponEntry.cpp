#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/LuckyCouponData.h"
#include "store/offers/LuckyCouponAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

/// Extra coins on the next coin-store purchase: its button leads to the store, and its notice, once, does too.
class LuckyCouponEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    MainMenuItem* createMenuItem() override {
        LuckyCouponData* coupon = luckyCoupon();
        if (!coupon) return nullptr;
        coupon->checkActive();
        if (!coupon->isActive()) return nullptr;
        luckyCouponItem_ = LuckyCouponMenuItem::create();
        luckyCouponItem_->setCallback([this] { luckyCouponMenuItemAction(); });
        // Also when a purchase has used the coupon up.
        luckyCouponItem_->timeFinishedCallback = [this] { hub_.hideMenuItem(luckyCouponItem_); };
        return luckyCouponItem_;
    }
    HubButtonSlot getSlot() const override { return HubButtonSlot::LuckyCoupon; }

    bool checkPopup(PopupCheck check) override { return check == PopupCheck::LuckyCoupon && checkLuckyCoupon(); }

private:
    static LuckyCouponData* luckyCoupon() {
        return DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
    }

    bool checkLuckyCoupon() {
        LuckyCouponData* coupon = luckyCoupon();
        if (!coupon || !coupon->isActive() || !coupon->canAutoShow()) return false;
        coupon->didAutoShow();
        return showLuckyCouponAlert();
    }

    void luckyCouponMenuItemAction() {
        LayerBoard::playEffect(SoundEffect::ButtonClick);
        hub_.showCoinStoreAlert(TAPayScene::HubCoins);
    }

    bool showLuckyCouponAlert() {
        // The notice leads on to the store, which brings the panels and the chain back when it closes.
        const auto closed = [this] {
            if (LuckyCouponData* coupon = luckyCoupon(); coupon && coupon->isActive()) {
                return hub_.showCoinStoreAlert(TAPayScene::HubCoins);
            }
            hub_.showUILayer(true, true);
            hub_.delayCheckAutoPopup(kChainRestartSeconds);
        };
        if (!hub_.openAlert(LuckyCouponAlert::create(), {.closed = closed})) return false;
        hub_.hiddenUILayer(true, true);
        return true;
    }

    LuckyCouponMenuItem* luckyCouponItem_ = nullptr;
};

}  // namespace

std::unique_ptr<HubEntry> makeLuckyCouponEntry(MainLayerBoard& hub) {
    return std::make_unique<LuckyCouponEntry>(hub);
}

}  // namespace plumvale
