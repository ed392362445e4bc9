/*
 * Shows the weekend sale on the hub, as a button while the sale is active and as a dialog that
 * opens by itself from a set level on. Each step fetches the sale again from the current user's
 * purchase data, so this entry holds no pointer to it. That the sale is over is noticed when the
 * day turns, when a pending purchase completes and when the dialog closes, and the button is then
 * hidden.
 */
#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "store/sales/WeekendSaleAlert.h"

namespace plumvale {
namespace {

constexpr int kWeekendSaleUnlockLevel = 10;

/// One product from Friday to Sunday: its button while the weekend lasts, and its dialog once a day.
class WeekendSaleEntry : public ButtonEntry<WeekendSaleItem, HubButtonSlot::WeekendSale, PopupCheck::WeekendSale> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        WeekendSaleData* sale = weekendSale();
        sale->checkActive();
        if (!sale->isActive()) return nullptr;
        return createButton([this] { showWeekendSaleAlert(); });
    }

    /// Friday brings the weekend's button, and the end of Sunday takes it.
    bool onDayTurned() override {
        // A renewed button settles the matter. Only without one is the sale's end looked at, and
        // the result then comes from hideMenuItem().
        if (renewButtonIfDue()) return true;
        return !weekendSale()->isActive() && hideMenuItem();
    }

    bool onPendingPurchaseCompleted(IAPProductID id) override {
        // The order of the tests keeps hideMenuItem() from running for another product or while
        // the sale is still active.
        return IAPProductCfg::isWeekendSale(id) && !weekendSale()->isActive() && hideMenuItem();
    }

private:
    static WeekendSaleData* weekendSale() {
        return DataManager::currentUser()->getPurchaseData()->getWeekendSaleData();
    }

    bool checkFeaturePopup() override {
        if (DataManager::currentUser()->getCurrentLevelID() < kWeekendSaleUnlockLevel) return false;
        WeekendSaleData* sale = weekendSale();
        if (!sale->canAutoShow()) return false;
        sale->didAutoShow();
        return showWeekendSaleAlert();
    }

    bool showWeekendSaleAlert() {
        const auto closed = [this] {
            // Closing the dialog during the sale leaves the button in place.
            if (!weekendSale()->isActive()) hideMenuItem();
        };
        return hub_.openAlert(WeekendSaleAlert::create(), {.hideSides = true,
                                                           .restart = HubAlertOptions::Restart::UnlessPurchased,
                                                           .selling = true,
                                                           .closed = closed});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeWeekendSaleEntry(MainLayerBoard& hub) {
    return std::make_unique<WeekendSaleEntry>(hub);
}

}  // namespace plumvale
