#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/offers/SpecialOffer.h"
#include "store/offers/SpecialOfferAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kSpecialOfferUnlockLevel = 10;

/// The player's bundle of the day: its button while the day lasts, and a reminder once a day.
class SpecialOfferEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    MainMenuItem* createMenuItem() override {
        if (runningSpecialOffer() == IAPProductID::None) return nullptr;
        specialOfferItem_ = SpecialOfferMenuItem::create();
        specialOfferItem_->setCallback([this] { specialOfferMenuItemAction(); });
        specialOfferItem_->timeFinishedCallback = [this] { hub_.hideMenuItem(specialOfferItem_); };
        return specialOfferItem_;
    }
    HubButtonSlot getSlot() const override { return HubButtonSlot::SpecialOffer; }

    bool checkPopup(PopupCheck check) override { return check == PopupCheck::SpecialOffer && checkSpecialOffer(); }

    bool onPendingPurchaseCompleted(IAPProductID id) override {
        if (!IAPProductCfg::isSpecialOffer(id) || !specialOfferItem_) return false;
        specialOfferItem_->setVisible(false);
        return true;
    }

private:
    bool checkSpecialOffer() {
        if (DataManager::currentUser()->getCurrentLevelID() < kSpecialOfferUnlockLevel) return false;
        PurchaseData* purchases = DataManager::currentUser()->getPurchaseData();
        if (!purchases->shouldReminderSpecialOffer()) return false;
        purchases->didReminderSpecialOffer();
        const bool atLaunch = hub_.getFromLayerType() == LayerType::None;
        return showSpecialOfferAlert(atLaunch ? TAPayScene::SpecialOfferAtLaunch : TAPayScene::SpecialOfferPopup);
    }

    void specialOfferMenuItemAction() {
        LayerBoard::playEffect(SoundEffect::ButtonClick);
        showSpecialOfferAlert(TAPayScene::SpecialOfferButton);
    }

    bool showSpecialOfferAlert(TAPayScene scene) {
        return hub_.openAlert(
            SpecialOfferAlert::create(scene),
            {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::UnlessPurchased});
    }

    SpecialOfferMenuItem* specialOfferItem_ = nullptr;
};

}  // namespace

std::unique_ptr<HubEntry> makeSpecialOfferEntry(MainLayerBoard& hub) {
    return std::make_unique<SpecialOfferEntry>(hub);
}

}  // namespace plumvale
