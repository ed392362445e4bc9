/*
 * Tracks a producer's stock, its recharge timer and its taps. The refill happens on demand:
 * getCapacity, isCharging and the two getters for the remaining time first call updateCapacity,
 * which fills the stock once the timer has run out. Until one of them is called, the raw capacity_
 * may lag behind. Limits come from the configuration, and an item without one gets a limit of 0.
 */
#include "merge/items/MergeProduceData.h"

#include "merge/MergeConfig.h"
#include "merge/items/StateText.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Capacity[] = "1";
constexpr char kCoderKey_ChargeBeginTime[] = "2";
constexpr char kCoderKey_Taps[] = "3";

}  // namespace

MergeProduceData::MergeProduceData(ItemID id, ItemLevel level, std::string_view text)
    : ItemPart(id, level), capacity_(getCapacityCfg()) {
    parseData(text);
}

void MergeProduceData::parseData(std::string_view text) {
    // Empty text keeps the full stock that the constructor set.
    if (text.empty()) return;
    const StateText state(text);
    state.read(kCoderKey_Capacity, capacity_);
    state.read(kCoderKey_ChargeBeginTime, charge_);
    state.read(kCoderKey_Taps, taps_);
    isStateKnown_ = state.isWhollyRead();
    // Saved between its last item and its removal, it would otherwise block its tile for good.
    if (!canChargeCapacity() && capacity_ == 0) capacity_ = getCapacityCfg();
}

std::string MergeProduceData::getDataString() const {
    StateText state;
    state.write(kCoderKey_Capacity, capacity_);
    state.write(kCoderKey_ChargeBeginTime, charge_);
    if (taps_ > 0) state.write(kCoderKey_Taps, taps_);
    return state.str();
}

MergeProduceCfg* MergeProduceData::getProduceCfg() const {
    const MergeItemCfg* item = MergeConfig::shareInstance()->getItemCfg(getItemID(), getItemLevel());
    return item ? item->getProduceCfg() : nullptr;
}

// Without a produce configuration the upper bound is skipped, as getCapacityCfg then gives 0 and
// would refuse a positive stock.
bool MergeProduceData::isStockKnown() const {
    return isStateKnown_ && capacity_ >= 0 && (capacity_ <= getCapacityCfg() || !getProduceCfg());
}

int MergeProduceData::getCapacityCfg() const {
    const MergeProduceCfg* cfg = getProduceCfg();
    return cfg ? cfg->getCapacity() : 0;
}

int MergeProduceData::getChargeCDCfg() const {
    const MergeProduceCfg* cfg = getProduceCfg();
    return cfg ? cfg->getChargeCD() : 0;
}

ProduceType MergeProduceData::getProduceType() const {
    const MergeProduceCfg* cfg = getProduceCfg();
    return cfg ? cfg->getProduceType() : ProduceType::None;
}

bool MergeProduceData::canChargeCapacity() const {
    const MergeProduceCfg* cfg = getProduceCfg();
    return cfg && cfg->canChargeCapacity();
}

bool MergeProduceData::isConsumeEnergy() const {
    const MergeProduceCfg* cfg = getProduceCfg();
    return !cfg || cfg->isConsumeEnergy();
}

ItemDrop MergeProduceData::produceNewItem(const MergeTilePageData*) {
    const MergeProduceCfg* cfg = getProduceCfg();
    return cfg && canProduce() ? cfg->drawDrop() : ItemDrop{};
}

bool MergeProduceData::canProduce() {
    return getCapacity() > 0 && taps_ >= tapsNeeded(getProduceType());
}

// Callers check canProduce first, as the stock is lowered without a test. isCharging must run
// before the decrement, since it may refill: with 4 of 10 left and the timer run out, it restores
// 10, the timer starts anew and 9 remain. The other way round, the refill would swallow the item
// just made.
void MergeProduceData::didProduce() {
    if (canChargeCapacity() && !isCharging()) charge_.start();
    --capacity_;
    if (tapsNeeded(getProduceType()) > 0) taps_ = 0;
}

int MergeProduceData::getCapacity() {
    updateCapacity();
    return capacity_;
}

// With a limit of 10, 7 plus 5 stops at 10 and ends the recharge; 3 plus 5 gives 8 and leaves it
// running.
void MergeProduceData::addCapacity(int count) {
    capacity_ += count;
    if (capacity_ < getCapacityCfg()) return;
    capacity_ = getCapacityCfg();
    charge_.stop();
}

void MergeProduceData::updateCapacity() {
    if (charge_.hasRunOut(getChargeCDCfg())) accelerate();
}

// Adding the whole configured amount fills a stock from 0 up, since addCapacity caps the sum.
void MergeProduceData::accelerate() {
    addCapacity(getCapacityCfg());
    charge_.stop();
}

bool MergeProduceData::isCharging() {
    updateCapacity();
    return charge_.isRunning();
}

int MergeProduceData::getRemainSeconds() {
    updateCapacity();
    return charge_.remainSeconds(getChargeCDCfg());
}

float MergeProduceData::getRemainPercentage() {
    updateCapacity();
    return charge_.remainPercentage(getChargeCDCfg());
}

}  // namespace plumvale
