/*
 * Registers a maker for each merge dialog under the type of its request, so that a caller needs
 * the request and not the dialog's class. Nothing is created here: every dialog is built when its
 * request is made. This has to run before the first such request, which would otherwise get null.
 */
#include "merge-ui/MergeDialogs.h"

#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/inventory/MergeInventoryAlert.h"
#include "merge-ui/pinata/PinataPartyAlert.h"
#include "merge-ui/pinata/PinataPartyEntry.h"
#include "merge-ui/pinata/PinataPartyStateAlert.h"
#include "merge-ui/store/MergeEnergyBoost.h"
#include "merge-ui/store/MergeEnergyStoreAlert.h"
#include "merge-ui/store/MergeStoreAlert.h"

namespace plumvale {

void connectMergeDialogs() {
    MergeScreens::add<merge_screen::EnergyStore>(
        [](const merge_screen::EnergyStore&) { return MergeEnergyStoreAlert::create(); });
    MergeScreens::add<merge_screen::EnergyBoost>(
        [](const merge_screen::EnergyBoost&) { return MergeEnergyBoostAlert::create(); });
    MergeScreens::add<merge_screen::Store>([](const merge_screen::Store&) { return MergeStoreAlert::create(); });
    MergeScreens::add<merge_screen::Inventory>(
        [](const merge_screen::Inventory& request) { return MergeInventoryAlert::create(request.guideID); });
    MergeScreens::add<merge_screen::PinataParty>([](const merge_screen::PinataParty& request) {
        auto* alert = PinataPartyAlert::create();
        if (!alert) return alert;
        alert->nextPinataCallback = request.nextPinata;
        alert->smashCallback = request.smashed;
        alert->claimCallback = request.claimed;
        return alert;
    });
    MergeScreens::add<merge_screen::PinataPartyState>([](const merge_screen::PinataPartyState& request) {
        // The cast carries the bare number across, so both enums must keep the same values: 1 for
        // the start, 2 for the finish and 3 for the timeout.
        auto* alert = PinataPartyStateAlert::create(static_cast<PinataPartyStateAlert::Status>(request.state));
        if (alert && request.closed) {
            // Copies `closed`, since the request is only borrowed for this call and the dialog
            // outlives it.
            alert->didDismissCallback = [alert, closed = request.closed] { closed(alert->isDidClickPlay()); };
        }
        return alert;
    });

    MainLayerBoard::setEnergyStoreMaker([] { return MergeScreens::make(merge_screen::EnergyStore{}); });
    HubEntry::add(makePinataPartyEntry);
}

}  // namespace plumvale
