#include "merge/economy/MergeStoreData.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "app/DataManager.h"
#include "core/events/VTEventCenter.h"
#include "liveops/common/Fields.h"
#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Items[] = "1";
constexpr char kCoderKey_RefreshDate[] = "2";
constexpr char kCoderKey_DidReminder[] = "3";

constexpr char kCoderKey_ItemID[] = "1";
constexpr char kCoderKey_ItemLevel[] = "2";
constexpr char kCoderKey_Capacity[] = "3";
constexpr char kCoderKey_Purchased[] = "4";
constexpr char kCoderKey_StoreCoins[] = "5";

struct EnergyPack {
    int energy = 0;
    int coins = 0;
};
constexpr EnergyPack kEnergyPacks[] = {{10, 0}, {100, 2000}, {220, 4000}, {450, 8000}, {700, 12000}, {1000, 16000}};

constexpr int kEnergyBoxCoins = 2500;
constexpr int kToolsBoxCoins = 3000;
constexpr int kLargeToolsBoxCoins = 5000;

constexpr std::size_t kMostOrderOffers = 4;
/// What each offer is stocked with at least: a box, and the dearest item of the orders.
constexpr int kLeastStock = 1;
/// An offer is at most so many levels below what a customer asks for.
constexpr int kMostLevelsBelow = 2;

EnergyPack packAt(int index) {
    return index >= 0 && index < std::ssize(kEnergyPacks) ? kEnergyPacks[index] : EnergyPack{};
}

void sortDearestFirst(std::vector<int>& itemIndexes) {
    const auto price = [](int index) { return MergeConfig::shareInstance()->getItemStoreCoins(index); };
    std::ranges::stable_sort(itemIndexes, std::greater(), price);
}

/// The indexes of items that help with the open orders, dearest first. What the board lacks has first call.
std::vector<int> chooseOrderItems() {
    std::vector<int> lacking;
    std::vector<int> covered;
    for (const MergeOrderData* order : DataManager::currentMergeData()->getOrderManager()->getOrderDatas()) {
        for (const MergeOrderItem* item : order->getOrderItems()) {
            const ItemLevel level = std::max(item->getItemLevel() - VTRandom::randomInt(kMostLevelsBelow), 1);
            appendOnce(item->isChecked() ? covered : lacking, MergeConfig::getItemIndex(item->getItemID(), level));
        }
    }
    sortDearestFirst(lacking);
    sortDearestFirst(covered);

    std::vector<int> chosen = std::move(lacking);
    chosen.insert(chosen.end(), covered.begin(), covered.end());
    chosen.resize(std::min(chosen.size(), kMostOrderOffers));
    sortDearestFirst(chosen);
    return chosen;
}

/// What the shelf asks for an item: a box has a price of its own, anything else the configuration's.
int shelfPriceOf(ItemID id) {
    switch (id) {
        case item_id::kEnergyBox: return kEnergyBoxCoins;
        case item_id::kToolsBox: return kToolsBoxCoins;
        case item_id::kLargeToolsBox: return kLargeToolsBoxCoins;
        default: return MergeStoreItem::kConfiguredPrice;
    }
}

std::vector<Retained<MergeStoreItem>> stockShelf() {
    const ItemID box = VTRandom::randomIntBetween(item_id::kToolsBox, item_id::kLargeToolsBox);
    std::vector<Retained<MergeStoreItem>> shelf{
        MergeStoreItem::create(item_id::kEnergyBox, 1, 1, shelfPriceOf(item_id::kEnergyBox)),
        MergeStoreItem::create(box, 1, 1, shelfPriceOf(box)),
    };
    // The cheaper the item, the more of it.
    int stock = 0;
    for (const int index : chooseOrderItems()) {
        ++stock;
        const ItemID id = MergeConfig::getItemID(index);
        if (id == 0) continue;
        shelf.push_back(
            MergeStoreItem::create(id, MergeConfig::getItemLevel(index), stock, MergeStoreItem::kConfiguredPrice));
    }
    return shelf;
}

}  // namespace

int MergeStoreItem::getStoreCoins() const {
    return storeCoins_ > 0 ? storeCoins_ : MergeConfig::shareInstance()->getItemStoreCoins(itemID_, itemLevel_);
}

bool MergeStoreItem::isKnown() const {
    return MergeConfig::shareInstance()->isItemKnown(itemID_, itemLevel_);
}

void MergeStoreItem::code(Fields& fields) {
    const MergeConfig& config = *MergeConfig::shareInstance();
    const auto isChain = [&config](ItemID id) { return config.isItemKnown(id, 1); };
    const auto isLevel = [this, &config](ItemLevel level) { return config.isItemKnown(itemID_, level); };
    fields.known(kCoderKey_ItemID, itemID_, isChain, 0, 0);
    fields.known(kCoderKey_ItemLevel, itemLevel_, isLevel, 0, 0);
    // A box is stocked once, an item of the orders once more for each that is dearer. More than any offer's stock is
    // read as the least, which every offer had: the shelf holds each offer to its place (`holdToStock`).
    fields.bounded(kCoderKey_Capacity, capacity_, 0, std::numeric_limits<int>::max(), 0);
    if (fields.isReading() && capacity_ > static_cast<int>(kMostOrderOffers)) {
        capacity_ = kLeastStock;
        fields.coder()->noteDamage(kCoderKey_Capacity, "is above " + std::to_string(kMostOrderOffers),
                                   std::to_string(capacity_));
    }
    fields.bounded(kCoderKey_Purchased, purchased_, 0, capacity_, 0);
    const bool isPriceSaved = fields.isReading() && fields.coder()->containsKey(kCoderKey_StoreCoins);
    fields.positive(kCoderKey_StoreCoins, storeCoins_);
    if (!fields.isReading() || storeCoins_ == shelfPriceOf(itemID_)) return;
    // Any other price sells the item for what the game never asked.
    if (isPriceSaved) fields.coder()->noteDamage(kCoderKey_StoreCoins, "is no price of the item's", "its own");
    storeCoins_ = shelfPriceOf(itemID_);
}

void MergeStoreItem::takeStockTo(int stock) {
    capacity_ = stock;
    purchased_ = std::min(purchased_, capacity_);
}

int MergeStoreData::getEnergyCount(int pack) {
    return packAt(pack).energy;
}

int MergeStoreData::getEnergyCoins(int pack) {
    return packAt(pack).coins;
}

bool MergeStoreData::isStoreItemActive() {
    return currentTownLevel() >= MergeConstant::kStoreItemUnlockLevel;
}

MergeStoreItem* MergeStoreData::getStoreItem(int index) const {
    return index >= 0 && index < std::ssize(shelf_) ? shelf_[index].get() : nullptr;
}

MergeStoreItem* MergeStoreData::getStoreItem(ItemID id, ItemLevel level) const {
    for (MergeStoreItem* offer : shelf_) {
        if (offer->getItemID() == id && offer->getItemLevel() == level && !offer->isSoldOut()) return offer;
    }
    return nullptr;
}

void MergeStoreData::refreshItems(bool force) {
    const bool isDue = getRefreshSeconds() == 0 || shelf_.empty();
    if (!isDue && !force) return;
    shelf_ = stockShelf();
    if (!force) countdown_.start();
    didReminder_ = false;
    dataChanged();
    VTEventCenter::post(kCustomEvent_UpdateStoreItems);
}

int MergeStoreData::getRefreshSeconds() {
    return tracking(countdown_, [this] {
        if (!countdown_.isRunning()) countdown_.start();
        return countdown_.remainSeconds(kStoreRefreshInterval);
    });
}

bool MergeStoreData::checkReminder() {
    return isStoreItemActive() && (getRefreshSeconds() == 0 || !didReminder_);
}

void MergeStoreData::code(Fields& fields) {
    fields.records(kCoderKey_Items, shelf_);
    // An offer of what the game lacks has damaged its record already.
    if (fields.isReading()) std::erase_if(shelf_, [](const MergeStoreItem* offer) { return !offer->isKnown(); });
    fields.positive(kCoderKey_RefreshDate, countdown_.begin);
    fields.flag(kCoderKey_DidReminder, didReminder_);
    if (fields.isReading()) holdToStock(*fields.coder());
}

void MergeStoreData::holdToStock(const VTCoder& coder) {
    // As `stockShelf` fills it: a box once, the items of the orders once more for each before them in its list, where a
    // candidate that the configuration lacked took its place without an offer. More would sell what the shelf never
    // had, and reads as the stock of the offer's place with none lacking, which it had at least.
    const auto isBox = [](const MergeStoreItem* offer) {
        return shelfPriceOf(offer->getItemID()) != MergeStoreItem::kConfiguredPrice;
    };
    const auto orderItems = static_cast<int>(std::ranges::count_if(shelf_, std::not_fn(isBox)));
    const int lacking = std::max(static_cast<int>(kMostOrderOffers) - orderItems, 0);
    int place = 0;
    for (MergeStoreItem* offer : shelf_) {
        const int stock = isBox(offer) ? kLeastStock : ++place;
        const int most = isBox(offer) ? kLeastStock : stock + lacking;
        if (offer->getCapacity() <= most) continue;
        offer->takeStockTo(stock);
        coder.noteDamage(kCoderKey_Items, "offers more than the shelf stocks",
                         "item " + std::to_string(offer->getItemID()) + " at " + std::to_string(stock));
    }
}

}  // namespace plumvale
