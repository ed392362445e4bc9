#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "store/sales/HolidaySaleAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kHolidaySaleUnlockLevel = 10;
constexpr float kChainRestartSeconds = 0.5f;
constexpr float kPastTheEndSeconds = 1;

/// The sale of the holiday that the calendar has reached: its button while it runs, its dialog once a day, and the
/// gifts that it leaves unclaimed when its time is up.
class HolidaySaleEntry : public ButtonEntry<HolidaySaleItem, HubButtonSlot::HolidaySale, PopupCheck::HolidaySale> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        HolidaySaleData* sale = currentHolidaySale();
        sale->checkActive();
        if (!sale->isActive()) return nullptr;
        HolidaySaleItem* item = createButton([this] { showHolidaySaleAlert(); });
        // The next holiday's sale may open as soon as this one is over, and so it does on a fresh hub.
        if (item) item->timeFinishedCallback = [this] { onRunOut(); };
        return item;
    }

    /// The next holiday's sale, which opens with a day.
    bool onDayTurned() override { return renewButtonIfDue(); }

    bool checkPopup(PopupCheck check) override {
        if (check == PopupCheck::HolidaySaleFinished) return checkHolidaySaleFinished();
        return ButtonEntry::checkPopup(check);
    }

    bool onPendingPurchaseCompleted(IAPProductID id) override {
        return IAPProductCfg::isHolidaySale(id) && !currentHolidaySale()->isActive() && hideMenuItem();
    }

private:
    void onRunOut() {
        // The countdown reads "Finished" within the sale's last second, before it ends.
        hub_.run(act::after(kPastTheEndSeconds, [this] {
            if (renewButtonIfDue()) hub_.alignMenuItems();
        }));
    }

    bool checkFeaturePopup() override {
        if (DataManager::currentUser()->getCurrentLevelID() < kHolidaySaleUnlockLevel) return false;
        HolidaySaleData* sale = currentHolidaySale();
        if (!sale->canAutoShow()) return false;
        sale->didAutoShow();
        return showHolidaySaleAlert();
    }

    bool showHolidaySaleAlert() {
        IAPAlert* alert = HolidaySaleAlert::create();
        const auto closed = [this, alert] {
            if (!currentHolidaySale()->isActive()) settleButton();
            // After a purchase, the goods' dialog runs the chain.
            if (alert->isPurchaseSuccess()) return;
            if (!hub_.isAutoPopupDone()) return hub_.delayCheckAutoPopup(kChainRestartSeconds);
            checkHolidaySaleFinished();
        };
        return hub_.openAlert(alert, {.hideSides = true, .selling = true, .closed = closed});
    }

    /// The gifts of a sale whose time is up, paid once.
    bool checkHolidaySaleFinished() {
        HolidaySaleData* sale = currentHolidaySale();
        if (!sale->isExpired() || !sale->hasUnclaimedRewards()) return false;
        return hub_.claimLeftoverRewards({.rewards = sale->getUnclaimedRewards(),
                                          .source = TACoinBonus::Purchase,
                                          .subtitle = "HolidaySale.finished",
                                          .finished = [sale] { sale->claimUnclaimedRewards(); },
                                          .closed = [this] { settleButton(); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeHolidaySaleEntry(MainLayerBoard& hub) {
    return std::make_unique<HolidaySaleEntry>(hub);
}

}  // namespace plumvale
