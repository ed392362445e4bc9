/*
 * Builds, rewards and saves a single customer order. A main order is copied from the
 * configuration, a random one starts bare, and a recycle order gets its items and cash at once.
 * Cash, tools boxes and bats are all worked out from the items, so the items have to be in place
 * before any of the reward methods runs. Reading a save ends with a check that drops unknown items
 * and then rewards beyond what the order can pay, so a change to the reward rules also changes
 * which saved rewards survive.
 */
#include "merge/orders/MergeOrderData.h"

#include <cmath>

#include "app/DataManager.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/Rounding.h"
#include "merge/TextFields.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ID[] = "1";
constexpr char kCoderKey_Type[] = "2";
constexpr char kCoderKey_Difficulty[] = "3";
constexpr char kCoderKey_OrderItems[] = "4";
constexpr char kCoderKey_OrderRewards[] = "5";
constexpr char kCoderKey_RoleID[] = "6";

/// An order pays one box for so much of its cash, up to a limit.
struct ToolsBoxPay {
    ItemID box;
    int cashPerBox;
    int mostBoxes;
};
constexpr ToolsBoxPay kSmallBoxPay{item_id::kToolsBox, 50, 4};
constexpr ToolsBoxPay kLargeBoxPay{item_id::kLargeToolsBox, 100, 2};
/// The chance that an order worth a large box pays small ones all the same.
constexpr int kSmallBoxPercent = 25;

/// From so many bats on they come in bundles, to spare the board.
constexpr int kLeastBatsToBundle = 9;
constexpr int kBatsPerBundle = 3;
constexpr ItemLevel kBundleLevel = 2;

/// An item of the configuration, of a level from 1.
bool isKnownItem(ItemID id, ItemLevel level) {
    return level >= 1 && MergeConfig::shareInstance()->isItemKnown(id, level);
}

/// The party's bats are no item of the board: they come one by one or in bundles.
bool isRewardItem(ItemID id, ItemLevel level) {
    // Levels 1 and 2 are the two forms that createPinataPartyReward hands out; a saved bat of
    // another level is dropped on reading.
    if (id == item_id::kPinataStick) return level == 1 || level == kBundleLevel;
    return isKnownItem(id, level);
}

int bubbleCoinsOf(const MergeOrderItem* item) {
    const MergeItemCfg* cfg = MergeConfig::shareInstance()->getItemCfg(item->getItemID(), item->getItemLevel());
    return cfg ? cfg->getBubbleCoins() : 0;
}

/// Items and rewards are both saved as their texts, joined by bars.
template <class Entry>
void codeEntries(Fields& fields, Fields::Key key, std::vector<Retained<Entry>>& entries) {
    // The text is built first in both directions. On reading, the entries are then rebuilt from
    // what the save holds, and a malformed item becomes item 0 at level 0, which code drops
    // afterwards.
    std::string text = joinFields(entries, '|', &Entry::getDataString);
    fields.text(key, text);
    if (!fields.isReading()) return;
    entries.clear();
    for (const std::string& field : splitText(text, '|')) entries.push_back(Entry::create(field));
}

}  // namespace

MergeOrderData* MergeOrderData::create(const MergeOrderCfg* cfg) {
    MergeOrderData* order = make<MergeOrderData>(cfg->getOrderID(), OrderType::Main);
    // The order gets its own copies, since the order bar puts its marks on the items and these
    // must not reach the configuration.
    for (const MergeOrderItem* item : cfg->getOrderItems()) order->addOrderItems(make<MergeOrderItem>(*item));
    for (const MergeOrderReward* reward : cfg->getOrderRewards()) {
        order->rewards_.push_back(MergeOrderReward::create(reward));
    }
    return order;
}

MergeOrderData* MergeOrderData::create(int id, OrderDifficulty difficulty) {
    MergeOrderData* order = make<MergeOrderData>(id, OrderType::Random);
    order->difficulty_ = difficulty;
    return order;
}

MergeOrderData* MergeOrderData::create(int id, ItemID itemID, ItemLevel itemLevel) {
    MergeOrderData* order = make<MergeOrderData>(id, OrderType::Recycle);
    for (int copy = 0; copy < kRecycleItemCount; ++copy)
        order->addOrderItems(MergeOrderItem::create(itemID, itemLevel));
    // Comes after the loop because the cash is half of what the three copies are worth: at 15 each
    // that is 45 / 2, so 22.
    order->createCashRewards();
    return order;
}

int MergeOrderData::getOrderItemCount(ItemID id, ItemLevel level) const {
    return std::ranges::count(items_, MergeConfig::getItemIndex(id, level), &MergeOrderItem::getItemIndex);
}

int MergeOrderData::getOrderItemDifficulty() const {
    int difficulty = 0;
    for (const MergeOrderItem* item : items_) difficulty += item->getItemDifficulty();
    return difficulty;
}

MergeOrderItem* MergeOrderData::getMoreRareItem() const {
    // Among equally dear items the first in the sorted list wins. An item without a configuration
    // counts as 0 coins.
    return items_.empty() ? nullptr : std::ranges::max_element(items_, {}, bubbleCoinsOf)->get();
}

bool MergeOrderData::isContainItemReward(ItemID id) const {
    return std::ranges::count(rewards_, id, &MergeOrderReward::getItemID) > 0;
}

bool MergeOrderData::containToolsReward() const {
    return std::ranges::any_of(rewards_, item_id::isToolsBox, &MergeOrderReward::getItemID);
}

int MergeOrderData::cashForItems() const {
    const int worth = totalCashReward(items_);
    return type_ == OrderType::Recycle ? worth / 2 : worth;
}

void MergeOrderData::createCashRewards() {
    // Items worth nothing leave the order without a cash entry; canPay would refuse a count of 0
    // on the next load.
    if (const int cash = cashForItems(); cash > 0) rewards_.push_back(MergeOrderReward::create(cash));
}

void MergeOrderData::createToolsBoxRewards() {
    const int worth = totalCashReward(items_);
    // The draw is made only from a worth of 100 on. Draws of 1 to 25 then still give small boxes,
    // the others large ones.
    const bool isLarge = worth >= kLargeBoxPay.cashPerBox && VTRandom::randomIntBetween(1, 100) > kSmallBoxPercent;
    const ToolsBoxPay& pay = isLarge ? kLargeBoxPay : kSmallBoxPay;
    const auto boxes = static_cast<int>(std::lround(static_cast<double>(worth) / pay.cashPerBox));
    // A worth of 120 pays 2 small boxes (2.4 rounded), and 150 pays 2 large ones (1.5 rounded up).
    // A worth of 20 rounds to 0 and is raised to 1, while 350 in large boxes rounds to 4 and is
    // cut to 2.
    rewards_.push_back(MergeOrderReward::create(pay.box, 1, std::clamp(boxes, 1, pay.mostBoxes)));
}

int MergeOrderData::getDifficultyPerBat() const {
    // A main order counts as easy, whatever its own difficulty says. A difficulty of None ends in
    // the default, and the 0 tells createPinataPartyReward to add nothing, which also keeps it
    // from dividing by zero.
    switch (type_ == OrderType::Main ? OrderDifficulty::Easy : difficulty_) {
        case OrderDifficulty::Easy: return 30;
        case OrderDifficulty::Normal: return 40;
        case OrderDifficulty::Hard: return 50;
        default: return 0;
    }
}

void MergeOrderData::createPinataPartyReward() {
    const int difficulty = getOrderItemDifficulty();
    const int difficultyPerBat = getDifficultyPerBat();
    // The last test makes repeated calls harmless: updateLiveOpsReward may run many times during
    // one party.
    if (difficulty < 1 || difficultyPerBat == 0 || isContainItemReward(item_id::kPinataStick)) return;

    // For an easy order, a difficulty of 240 gives 8 single bats, while 250 gives 9 and so 3
    // bundles. Both divisions round up, so 10 bats become 4 bundles.
    const int bats = divideRoundingUp(difficulty, difficultyPerBat);
    rewards_.push_back(bats < kLeastBatsToBundle ? MergeOrderReward::create(item_id::kPinataStick, 1, bats)
                                                 : MergeOrderReward::create(item_id::kPinataStick, kBundleLevel,
                                                                            divideRoundingUp(bats, kBatsPerBundle)));
}

void MergeOrderData::removePinataPartyReward() {
    std::erase_if(rewards_,
                  [](const MergeOrderReward* reward) { return reward->getItemID() == item_id::kPinataStick; });
}

bool MergeOrderData::updateLiveOpsReward() {
    if (type_ == OrderType::Recycle) return false;
    // Comparing sizes is enough, because one call either adds a reward or removes some, but does
    // not do both.
    const std::size_t countBefore = rewards_.size();
    PinataPartyData* party = DataManager::currentMergeData()->getPinataPartyData();
    // There are three cases: an inactive party takes the bats away, a running one adds them, and
    // one that is active but expired leaves the rewards as they are.
    if (!party->isActive()) {
        removePinataPartyReward();
    } else if (!party->isExpired()) {
        createPinataPartyReward();
    }
    return rewards_.size() != countBefore;
}

int MergeOrderData::getMostCashReward() const {
    // Starts from the items' worth and lets the configuration raise it, so the larger of the two
    // is the limit. If the configuration no longer has the order, the items alone decide.
    int most = cashForItems();
    const MergeOrderCfg* cfg = type_ == OrderType::Main ? MergeConfig::shareInstance()->getOrderCfg(orderID_) : nullptr;
    if (!cfg) return most;
    for (const MergeOrderReward* reward : cfg->getOrderRewards()) {
        if (reward->getRewardType() == OrderRewardType::Cash) most = std::max(most, reward->getRewardCount());
    }
    return most;
}

bool MergeOrderData::canPay(const MergeOrderReward& reward) const {
    const int count = reward.getRewardCount();
    switch (reward.getRewardType()) {
        case OrderRewardType::Cash: return count >= 1 && count <= getMostCashReward();
        case OrderRewardType::Item:
            return isRewardItem(reward.getItemID(), reward.getItemLevel()) && count >= 1 &&
                   count <= kMostItemsOfAReward;
        // An empty reward, of type None, is never payable.
        default: return false;
    }
}

void MergeOrderData::code(Fields& fields) {
    // A new object starts as None, which isType below rejects, so reading starts from Main
    // instead.
    if (fields.isReading()) type_ = OrderType::Main;
    fields.fromZero(kCoderKey_ID, orderID_);
    const auto isType = [](OrderType type) { return type >= OrderType::Main && type <= OrderType::Recycle; };
    fields.known(kCoderKey_Type, type_, isType, OrderType::Main);
    const auto isDifficulty = [](OrderDifficulty difficulty) {
        return difficulty >= OrderDifficulty::None && difficulty <= OrderDifficulty::Hard;
    };
    fields.known(kCoderKey_Difficulty, difficulty_, isDifficulty, OrderDifficulty::None, OrderDifficulty::None);
    codeEntries(fields, kCoderKey_OrderItems, items_);
    codeEntries(fields, kCoderKey_OrderRewards, rewards_);
    // Each customer has a picture of its own; 0 is none yet.
    fields.bounded(kCoderKey_RoleID, roleID_, 0, kMaxRoleID);
    // The checks below belong to reading only; saving must leave the order untouched.
    if (!fields.isReading()) return;
    const auto isUnknown = [](const MergeOrderItem* item) {
        return !isKnownItem(item->getItemID(), item->getItemLevel());
    };
    if (std::erase_if(items_, isUnknown) > 0)
        fields.coder()->noteDamage(kCoderKey_OrderItems, "asks for an item that the game does not have");
    // Read after the items, which bound what cash the order can pay.
    if (std::erase_if(rewards_, [this](const MergeOrderReward* reward) { return !canPay(*reward); }) > 0)
        fields.coder()->noteDamage(kCoderKey_OrderRewards, "pays what the order cannot pay");
    // The saved text may be in another order, and insertSorted finds its place by binary search,
    // which needs a sorted list.
    std::ranges::stable_sort(items_, {}, &MergeOrderItem::getItemIndex);
}

}  // namespace plumvale
