/*
 * Turns the pinata sticks a player still holds when a party has expired into bats on that party's
 * count, and does nothing while the party is still running.
 */
#include "app/DataManager.h"
#include "hub/MainLayerBoard.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/orders/MergeOrderManager.h"
#include "merge/pinata/PinataPartyData.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTempInventoryData.h"
#include "merge/storage/MergeTilePageData.h"

namespace plumvale {

void MainLayerBoard::onPinataPartyWillFinish() {
    MergeData* merge = DataManager::currentMergeData();
    PinataPartyData* party = merge->getPinataPartyData();
    if (!party->isExpired()) return;
    merge->getOrderManager()->updateLiveOpsReward();
    int bats = 0;
    for (const ItemList& removed : {merge->getTempInventoryData()->removeItems(item_id::kPinataStick),
                                    merge->getTilePageData()->removeItems(item_id::kPinataStick),
                                    merge->getInventoryData()->removeItems(item_id::kPinataStick)}) {
        // An item counts for its currency, not for one bat: two sticks with currencies 1 and 3 add
        // 4.
        for (const MergeItemData* item : removed) bats += item->getCurrency();
    }
    party->addBatCount(bats);
}

}  // namespace plumvale
