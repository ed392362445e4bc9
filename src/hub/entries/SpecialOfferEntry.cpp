/*
 * Keeps the running special offer in view on the hub, by a button and by a dialog that opens by
 * itself. Both paths end in the same dialog call and differ in the scene passed to it. The button
 * depends on an offer running, while the dialog depends on the player's level and on the reminder
 * state in the purchase data.
 */
#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/offers/SpecialOffer.h"
#include "store/offers/SpecialOfferAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kSpecialOfferUnlockLevel = 10;

/// The player's bundle of the day: its button while the day lasts, and a reminder once a day.
class SpecialOfferEntry
    : public ButtonEntry<SpecialOfferMenuItem, HubButtonSlot::SpecialOffer, PopupCheck::SpecialOffer> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        if (runningSpecialOffer() == IAPProductID::None) return nullptr;
        // The check also covers item_, which is dereferenced next to hook up the countdown.
        if (!createButton([this] { showSpecialOfferAlert(TAPayScene::SpecialOfferButton); })) return nullptr;
        item_->timeFinishedCallback = [this] { hub_.hideMenuItem(item_); };
        return item_;
    }

    bool onPendingPurchaseCompleted(IAPProductID id) override {
        return IAPProductCfg::isSpecialOffer(id) && hideButton();
    }

private:
    bool checkFeaturePopup() override {
        // Level 9 is turned away and level 10 goes on.
        if (DataManager::currentUser()->getCurrentLevelID() < kSpecialOfferUnlockLevel) return false;
        PurchaseData* purchases = DataManager::currentUser()->getPurchaseData();
        if (!purchases->shouldReminderSpecialOffer()) return false;
        // Marked before the dialog opens, so the reminder is used up even if openAlert() returns
        // false.
        purchases->didReminderSpecialOffer();
        const bool atLaunch = hub_.getFromLayerType() == LayerType::None;
        return showSpecialOfferAlert(atLaunch ? TAPayScene::SpecialOfferAtLaunch : TAPayScene::SpecialOfferPopup);
    }

    bool showSpecialOfferAlert(TAPayScene scene) {
        return hub_.openAlert(
            SpecialOfferAlert::create(scene),
            {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::UnlessPurchased});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeSpecialOfferEntry(MainLayerBoard& hub) {
    return std::make_unique<SpecialOfferEntry>(hub);
}

}  // namespace plumvale
