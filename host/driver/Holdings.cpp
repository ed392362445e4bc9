/*
 * Adds up what a player's data holds into single figures for the driver to report. Each call reads
 * the records afresh and keeps no total of its own.
 */
#include "host/driver/Holdings.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "level/boosters/Booster.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeStoreData.h"
#include "merge/items/MergeBoxData.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTempInventoryData.h"
#include "merge/storage/MergeTilePageData.h"

namespace host {

using namespace plumvale;

long long boostersHeld(UserData& user) {
    long long held = 0;
    // This leans on the declared order of the enum: a kind outside the range from StripesAndBomb
    // to Swap is not counted.
    for (int type = static_cast<int>(BoosterType::StripesAndBomb); type <= static_cast<int>(BoosterType::Swap); ++type)
        held += user.getBoosterWithType(static_cast<BoosterType>(type))->getCount();
    return held;
}

int mergeItemsHeld(MergeData& merge) {
    const MergeTempInventoryData& waiting = *merge.getTempInventoryData();
    return static_cast<int>(merge.getTilePageData()->getItemDatas().size() +
                            merge.getInventoryData()->getItemDatas().size()) +
           waiting.getItemCount() + waiting.getFlyingItemCount();
}

int shelfStock(const MergeData& merge) {
    int stock = 0;
    // The first index without an offer ends the count, so an empty shelf gives 0.
    for (int index = 0; const MergeStoreItem* offer = merge.getStoreData()->getStoreItem(index); ++index)
        stock += offer->getRemainCount();
    return stock;
}

int producerCharges(MergeData& merge) {
    int charges = 0;
    for (const auto& [tile, item] : merge.getTilePageData()->getItemDatas()) {
        // Box data is read only for a box. A producer with 3 left and an open box with 5 give 8; a
        // locked box that is no producer adds nothing.
        const bool open = item->isItemBox() && !item->getBoxData()->isLocked();
        if (item->isItemProduce() || open) charges += item->getCapacity();
    }
    return charges;
}

}  // namespace host
