/*
 * Registers one maker for each kind of screen request, so code that opens a dialog needs only the
 * request type and not the dialog's class.
 */
#include "merge/ui/MergeDialogs.h"

#include "hub/MainLayerBoard.h"
#include "merge/ui/MergeScreens.h"
#include "merge/ui/inventory/MergeInventoryAlert.h"
#include "merge/ui/store/MergeEnergyBoost.h"
#include "merge/ui/store/MergeEnergyStoreAlert.h"
#include "merge/ui/store/MergeStoreAlert.h"

namespace plumvale {

void connectMergeDialogs() {
    MergeScreens::add<merge_screen::EnergyStore>(
        [](const merge_screen::EnergyStore&) { return MergeEnergyStoreAlert::create(); });
    MergeScreens::add<merge_screen::EnergyBoost>(
        [](const merge_screen::EnergyBoost&) { return MergeEnergyBoostAlert::create(); });
    MergeScreens::add<merge_screen::Store>([](const merge_screen::Store&) { return MergeStoreAlert::create(); });
    // The only maker here that reads its request: it passes the guide's id on to the dialog.
    MergeScreens::add<merge_screen::Inventory>(
        [](const merge_screen::Inventory& request) { return MergeInventoryAlert::create(request.guideID); });
    // Goes through the maker registered above when it is called.
    MainLayerBoard::setEnergyStoreMaker([] { return MergeScreens::make(merge_screen::EnergyStore{}); });
}

}  // namespace plumvale
