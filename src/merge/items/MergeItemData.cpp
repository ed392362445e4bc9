/*
 * Keeps one item's identity, place, lock, bubble and options, and looks up the rest in the shared
 * configuration by id and level. Producer and box state is built on first use, so even questions
 * such as canMerge may create it and are not const. The play calls go through askSource, which
 * picks the producer or the box; a caller draws with produceNewItem and then reports with
 * didProduce. A merge or split drops that state, since it belongs to the level it was built for.
 */
#include "merge/items/MergeItemData.h"

#include "merge/MergeConfig.h"

namespace plumvale {
namespace {

/// From this level on every merge leaves cash; below it only the one that finishes a chain.
constexpr ItemLevel kFirstCashLevel = 7;

}  // namespace

bool MergeItemData::init(ItemID id, ItemLevel level, ItemLockedLevel lock) {
    itemID_ = id;
    itemLevel_ = level;
    lockedLevel_ = lock;
    return true;
}

int MergeItemData::getItemIndex() const {
    return MergeConfig::getItemIndex(itemID_, itemLevel_);
}

MergeItemCfg* MergeItemData::getItemCfg() const {
    return MergeConfig::shareInstance()->getItemCfg(itemID_, itemLevel_);
}

MergeItemGroupCfg* MergeItemData::getItemGroupCfg() const {
    return MergeConfig::shareInstance()->getItemGroupCfg(itemID_);
}

int MergeItemData::getItemDifficulty() const {
    return MergeConfig::shareInstance()->getItemDifficulty(itemID_, itemLevel_);
}

int MergeItemData::getStoreCoins() const {
    return MergeConfig::shareInstance()->getItemStoreCoins(itemID_, itemLevel_);
}

int MergeItemData::getBubbleCoins() const {
    return MergeConfig::shareInstance()->getItemBubbleCoins(itemID_, itemLevel_);
}

void MergeItemData::setPos(int row, int col) {
    if (!tilePos_) tilePos_ = make<MergeTilePos>();
    tilePos_->init(row, col);
}

// The own row and column are read first, because setPos overwrites them. Swapping with an unplaced
// item puts this one at 0, 0.
void MergeItemData::exchangeData(MergeItemData* other) {
    if (!other) return;
    const int row = getRow();
    const int col = getCol();
    setPos(other->getRow(), other->getCol());
    other->setPos(row, col);
}

void MergeItemData::unlock() {
    lockedLevel_ = lockedLevel_ == ItemLockedLevel::Covered ? ItemLockedLevel::Locked : ItemLockedLevel::Free;
}

void MergeItemData::setBubble(bool isBubble) {
    bubbleData_ = isBubble && getItemRarity() != 0 ? make<MergeBubbleData>(itemID_, itemLevel_) : nullptr;
}

bool MergeItemData::canStoreToInventory() {
    return !isLocked() && !isItemBubble() && !(isItemBox() && getBoxData()->isUnlocking());
}

// The other item has the same id and level, so testing isMaxLevel on this one covers both. Covered
// items are refused, but Locked ones may merge.
bool MergeItemData::canMerge(MergeItemData* other) {
    if (!other || !other->is(itemID_, itemLevel_) || isMaxLevel()) return false;
    for (MergeItemData* item : {this, other}) {
        if (item->lockedLevel_ == ItemLockedLevel::Covered || item->isItemBubble() || item->isSpentBox()) return false;
    }
    return true;
}

// Goes by the box's own canMerge, so a box counts as spent once its didProduced_ flag is set, even
// with stock left.
bool MergeItemData::isSpentBox() {
    const MergeBoxData* box = getBoxData();
    return box && !box->canMerge();
}

void MergeItemData::mergeData(MergeItemData* other) {
    if (canMerge(other)) didMerge();
}

void MergeItemData::didMerge() {
    if (!isMaxLevel()) changeLevel(itemLevel_ + 1);
}

void MergeItemData::didSplit() {
    if (itemLevel_ > 1) changeLevel(itemLevel_ - 1);
}

// At level 3, a rollback of 2 gives level 1, while one of 3 changes nothing. Only the producer's
// state is dropped; box data stays.
void MergeItemData::rollback(ItemLevel levels) {
    if (levels >= itemLevel_) return;
    itemLevel_ -= levels;
    produceData_ = nullptr;
}

void MergeItemData::changeLevel(ItemLevel level) {
    itemLevel_ = level;
    produceData_ = nullptr;
    boxData_ = nullptr;
}

bool MergeItemData::leavesNoBonus() const {
    return isItemBox() || isItemCurrency() || isItemTool() || isItemSpecial() || isItemLiveOps();
}

// Looks at the level after the merge: a chain of 5 levels leaves cash at 5 only, one of 10 at 7,
// 8, 9 and 10.
bool MergeItemData::checkNewCashItem() const {
    return !leavesNoBonus() && (itemLevel_ >= kFirstCashLevel || itemLevel_ == getMaxLevel());
}

bool MergeItemData::checkNewBubbleItem() const {
    if (leavesNoBonus() || isItemProduceMain() || getItemRarity() == 0) return false;
    const MergeItemRarityCfg* rarity = MergeConfig::shareInstance()->getItemRarityCfg(getItemRarity());
    return rarity && rarity->checkNewBubbleItem(itemLevel_);
}

MergeProduceData* MergeItemData::getProduceData() {
    if (!produceData_ && isItemProduce()) produceData_ = make<MergeProduceData>(itemID_, itemLevel_);
    return produceData_;
}

MergeBoxData* MergeItemData::getBoxData() {
    if (!boxData_ && (isItemToolsBox() || isItemBox())) boxData_ = makeBoxData({});
    return boxData_;
}

// The tools box is tested first, so an item that is both kinds gets the derived class with its
// list of tools.
MergeBoxData* MergeItemData::makeBoxData(std::string_view text) const {
    if (isItemToolsBox()) return make<MergeToolsBoxData>(itemID_, itemLevel_, text);
    return make<MergeBoxData>(itemID_, itemLevel_, text);
}

// Both branches must return one type, because the return type is deduced. The last return names
// the call only inside decltype, so no box is made there; it yields false, 0, an empty drop, or
// nothing for void.
template <class Question>
auto MergeItemData::askSource(Question question) {
    if (isItemProduce()) return question(*getProduceData());
    if (isItemBox()) return question(*getBoxData());
    return decltype(question(*getBoxData()))();
}

bool MergeItemData::canProduce() {
    return !isItemBubble() && askSource([](auto& source) { return source.canProduce(); });
}

ItemDrop MergeItemData::produceNewItem(const MergeTilePageData* page) {
    return askSource([page](auto& source) { return source.produceNewItem(page); });
}

void MergeItemData::didProduce() {
    askSource([](auto& source) { source.didProduce(); });
}

bool MergeItemData::isConsumeEnergy() {
    return askSource([](auto& source) { return source.isConsumeEnergy(); });
}

bool MergeItemData::canEnergyBoost() const {
    return isItemProduceMain() && getItemProduceType() == ProduceType::Recharging;
}

int MergeItemData::getCapacity() {
    return askSource([](auto& source) { return source.getCapacity(); });
}

bool MergeItemData::isCharging() {
    return isItemProduce() && getProduceData()->isCharging();
}

int MergeItemData::getRemainSeconds() {
    if (bubbleData_) return bubbleData_->getRemainSeconds();
    return askSource([](auto& source) { return source.getRemainSeconds(); });
}

float MergeItemData::getRemainPercentage() {
    return askSource([](auto& source) { return source.getRemainPercentage(); });
}

int MergeItemData::getAccelerateCoins() {
    return MergeConfig::getItemAccelerateCoins(getRemainSeconds());
}

// The copies are built aside, so passing the item's own list works. Only id and level are carried
// over: locks, bubbles and stock are not.
void MergeItemData::setOptionsItems(const ItemList& options) {
    ItemList copies;
    for (const MergeItemData* option : options) copies.push_back(create(option->itemID_, option->itemLevel_));
    optionsItems_ = std::move(copies);
}

// Ids 5, 7, 5, 8 with id 5 leave 7, 8 in the list and return 5, 5. The tail is copied out before
// the erase destroys it.
ItemList extractItems(ItemList& items, ItemID id) {
    const auto taken = std::stable_partition(items.begin(), items.end(),
                                             [id](const MergeItemData* item) { return item->getItemID() != id; });
    ItemList extracted(taken, items.end());
    items.erase(taken, items.end());
    return extracted;
}

}  // namespace plumvale
