#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/PiggyBankData.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/piggy/PiggyBankAlert.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kPendingRecheckSeconds = 1;

/// The bank that stars fill: its button while it is for sale, the bank once a day, and its opening once bought.
class PiggyBankEntry : public ButtonEntry<PiggyBankMenuItem, HubButtonSlot::PiggyBank, PopupCheck::PiggyBank> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        PiggyBankData* bank = piggyBank();
        if (!bank) return nullptr;
        bank->checkActive();
        bank->checkDiscountActive();
        if (!bank->isActive() || bank->isPurchased()) return nullptr;
        // The challenge's and the unlimited levels' screens have room only for a bank that is ready to be broken.
        const LayerType here = hub_.getLayerType();
        if ((here == LayerType::ChallengeLevels || here == LayerType::UnlimitedLevels) && !bank->isFull()) {
            return nullptr;
        }
        return createButton([this] { showPiggyBankAlert(); });
    }

    /// A purchase that came second opens a bank of its own, and leaves the next tier's on sale.
    bool onPendingPurchaseCompleted(IAPProductID id) override {
        return IAPProductCfg::isPiggyBank(id) && piggyBank()->isPurchased() && hideButton();
    }

private:
    static PiggyBankData* piggyBank() { return DataManager::currentUser()->getPiggyBankData(); }

    bool checkFeaturePopup() override {
        PiggyBankData* bank = piggyBank();
        if (!bank) return false;
        // Bought while nothing could break it open, before the next tier's bank is offered.
        if (bank->hasBankToOpen()) return showPiggyBankOpenAlert();
        if (!bank->canAutoShow()) return false;
        bank->didAutoShow();
        return showPiggyBankAlert();
    }

    bool showPiggyBankAlert() {
        const auto closed = [this] {
            PiggyBankData* bank = piggyBank();
            if (!bank->isActive() || bank->isPurchased()) hub_.hideMenuItem(item_);
        };
        return hub_.openAlert(PiggyBankAlert::create(TAPiggyBankSource::Hub),
                              {.hideTopAndBottom = true,
                               .hideSides = true,
                               .restart = HubAlertOptions::Restart::UnlessPurchased,
                               .closed = closed});
    }

    bool showPiggyBankOpenAlert() {
        return hub_.openAlert(PiggyBankOpenAlert::create(),
                              {.closed = [this] { hub_.delayCheckPendingTransaction(kPendingRecheckSeconds); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makePiggyBankEntry(MainLayerBoard& hub) {
    return std::make_unique<PiggyBankEntry>(hub);
}

}  // namespace plumvale
