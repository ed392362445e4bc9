/*
 * Hands the hubs a function that creates the energy store dialog when called.
 */
#include "merge/ui/MergeHubs.h"

#include "hub/MainLayerBoard.h"
#include "merge/ui/store/MergeEnergyStoreAlert.h"

namespace plumvale {

void connectMergeToHubs() {
    MainLayerBoard::setEnergyStoreMaker([] { return MergeEnergyStoreAlert::create(); });
}

}  // namespace plumvale
