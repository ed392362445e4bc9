/*
 * Gathers reward rows into one list per gift and records which gifts are taken, with gift n at
 * index n - 1.
 */
#include "liveops/common/GiftTable.h"

#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

bool isGift(int gift) {
    return gift >= 1 && gift <= kGiftCount;
}

}  // namespace

bool GiftTable::init(const VTArray* rows) {
    if (!rows) return false;
    for (const VTDictionary* row : rows->each<VTDictionary>()) {
        const int gift = row->tryToGetIntValue("ID");
        // Rows that share an ID add to one list, so sorting waits until the loop is done.
        if (isGift(gift)) appendRewards(gifts_[gift - 1], readNamedRewards(row));
    }
    for (RewardList& rewards : gifts_) rewards = sortedByType(rewards);
    return true;
}

const RewardList& GiftTable::getRewards(int gift) const {
    return gifts_[isGift(gift) ? gift - 1 : 0];
}

bool ClaimedGifts::isGiftClaimed(int gift) const {
    return isGift(gift) && claimedGifts_[gift - 1];
}

bool ClaimedGifts::markGiftClaimed(int gift) {
    // exchange returns the old flag while setting it, so a second call gives false.
    return isGift(gift) && !std::exchange(claimedGifts_[gift - 1], true);
}

}  // namespace plumvale
