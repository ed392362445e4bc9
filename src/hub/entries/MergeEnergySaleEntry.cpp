#include "app/DataManager.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/sales/EnergySaleAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

/// The merge game's hour of cheap energy, which running out of energy on the board opens: its button, which counts
/// to zero and stays, the dialog once a day, and the free copies that were not taken before the hour was up.
class MergeEnergySaleEntry
    : public ButtonEntry<MergeEnergySaleItem, HubButtonSlot::MergeEnergySale, PopupCheck::MergeEnergySale> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        MergeEnergySaleData* sale = energySale();
        if (!sale || !sale->isActive()) return nullptr;
        return createButton([this] { showMergeEnergySaleAlert(); });
    }

    bool checkPopup(PopupCheck check) override {
        if (check == PopupCheck::MergeEnergySaleFinished) return checkMergeEnergySaleFinished();
        return ButtonEntry::checkPopup(check);
    }

    bool onPendingPurchaseCompleted(IAPProductID id) override {
        MergeEnergySaleData* sale = energySale();
        return IAPProductCfg::isEnergySale(id) && sale && !sale->isActive() && hideButton();
    }

private:
    static MergeEnergySaleData* energySale() {
        MergeData* merge = DataManager::currentMergeData();
        return merge ? merge->getEnergySaleData() : nullptr;
    }

    bool checkFeaturePopup() override {
        MergeEnergySaleData* sale = energySale();
        if (!sale || !sale->isActive() || !sale->canAutoShow()) return false;
        sale->didAutoShow();
        return showMergeEnergySaleAlert();
    }

    bool showMergeEnergySaleAlert() {
        SpecialSaleAlert_Base* alert = EnergySaleAlert::create();
        // Only the three packs close with their purchase; the gifts stay and are claimed here.
        const bool hasGifts = !dynamic_cast<SpecialSaleAlert_BuyAll*>(alert);
        return hub_.openAlert(
            alert, {.hideSides = true,
                    .restart = hasGifts ? HubAlertOptions::Restart::Never : HubAlertOptions::Restart::UnlessPurchased,
                    .selling = true,
                    .closed = [this, hasGifts] { closed(hasGifts); }});
    }

    void closed(bool hasGifts) {
        MergeEnergySaleData* sale = energySale();
        if (sale && !sale->isActive()) hub_.hideMenuItem(item_);
        if (!hasGifts) return;
        if (!hub_.isAutoPopupDone() || !checkMergeEnergySaleFinished()) hub_.delayCheckAutoPopup(kChainRestartSeconds);
    }

    /// The free copies that a sale whose hour is up still owes.
    bool checkMergeEnergySaleFinished() {
        MergeEnergySaleData* sale = energySale();
        if (!sale || !sale->isActive() || sale->getRemainSeconds() >= 1 || !sale->hasUnclaimedRewards()) return false;
        return hub_.claimLeftoverRewards({.rewards = sale->getUnclaimedRewards(),
                                          .source = TACoinBonus::Purchase,
                                          .subtitle = "Common.UnclaimedRewards",
                                          .finished = [] { energySale()->claimUnclaimedRewards(); },
                                          .closed = [this] { hub_.hideMenuItem(item_); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeMergeEnergySaleEntry(MainLayerBoard& hub) {
    return std::make_unique<MergeEnergySaleEntry>(hub);
}

}  // namespace plumvale
