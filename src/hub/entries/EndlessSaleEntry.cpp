#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/EndlessSaleData.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/sales/EndlessSaleAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

/// The week's chain of cells: its button while the sale runs, the dialog once a day, and what was bought and not taken
/// once the time is up.
class EndlessSaleEntry : public ButtonEntry<EndlessSaleItem, HubButtonSlot::EndlessSale, PopupCheck::EndlessSale> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        EndlessSaleData* sale = endlessSale();
        if (!sale) return nullptr;
        sale->checkActive();
        if (!sale->isActive()) return nullptr;
        return createButton([this] { showEndlessSaleAlert(); });
    }

    /// The next week's chain, once this one is settled.
    bool onDayTurned() override { return renewButtonIfDue(); }

    bool onPendingPurchaseCompleted(IAPProductID id) override {
        return IAPProductCfg::isEndlessSale(id) && !endlessSale()->isActive() && hideButton();
    }

private:
    static EndlessSaleData* endlessSale() { return DataManager::currentUser()->getEndlessSaleData(); }

    bool checkFeaturePopup() override {
        EndlessSaleData* sale = endlessSale();
        if (!sale || !sale->canAutoShow()) return false;
        sale->didAutoShow();
        return showEndlessSaleAlert();
    }

    /// The dialog settles its purchases itself.
    bool showEndlessSaleAlert() {
        return hub_.openAlert(
            EndlessSaleAlert::create(),
            {.hideTopAndBottom = true, .hideSides = true, .selling = true, .closed = [this] { closed(); }});
    }

    void closed() {
        EndlessSaleData* sale = endlessSale();
        sale->checkFinished();
        if (!sale->isActive()) hub_.hideMenuItem(item_);
        if (!checkEndlessSaleFinished()) hub_.delayCheckAutoPopup(kChainRestartSeconds);
    }

    /// What a sale whose time is up has bought and not taken.
    bool checkEndlessSaleFinished() {
        EndlessSaleData* sale = endlessSale();
        if (!sale->isActive() || !sale->isExpired()) return false;
        return hub_.claimLeftoverRewards({.rewards = sale->getUnclaimedRewards(),
                                          .source = TACoinBonus::Purchase,
                                          .subtitle = "Common.UnclaimedRewards",
                                          .finished = [] { endlessSale()->didFinished(); },
                                          .closed = [this] { hub_.hideMenuItem(item_); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeEndlessSaleEntry(MainLayerBoard& hub) {
    return std::make_unique<EndlessSaleEntry>(hub);
}

}  // namespace plumvale
