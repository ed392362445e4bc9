#include "level/boosters/Booster.h"

#include <algorithm>

#include "app/config/DataConfig.h"
#include "core/archive/VTCoder.h"
#include "core/values/Counts.h"

namespace plumvale {

Booster* Booster::createWithType(BoosterType type) {
    Booster* booster = create();
    booster->initWithType(type);
    return booster;
}

bool Booster::initWithType(BoosterType type) {
    type_ = type;
    return true;
}

void Booster::encodeWithCoder(VTCoder* coder) {
    coder->encodeEnumForKey(type_, kCoderKey_BoosterType);
    coder->encodeIntForKey(count_, kCoderKey_BoosterCount);
    coder->encodeBoolForKey(locked_, kCoderKey_BoosterLocked);
    if (unlimited_.start > 0) coder->encodeDoubleForKey(unlimited_.start, kCoderKey_UnlimitedStartTime);
    if (unlimited_.end > 0) coder->encodeDoubleForKey(unlimited_.end, kCoderKey_UnlimitedEndTime);
}

void Booster::initWithCoder(VTCoder* coder) {
    type_ = coder->decodeEnumForKey<BoosterType>(kCoderKey_BoosterType);
    count_ = std::max(coder->decodeIntForKey(kCoderKey_BoosterCount), 0);
    locked_ = coder->decodeBoolForKey(kCoderKey_BoosterLocked, true);
    unlimited_.start = coder->decodeDoubleForKey(kCoderKey_UnlimitedStartTime, kNoTime);
    unlimited_.end = coder->decodeDoubleForKey(kCoderKey_UnlimitedEndTime, kNoTime);
}

void Booster::addCount(int count) {
    assign(count_, heldCount(count_, count));
}

BoosterCfg* Booster::getBoosterCfg() const {
    if (!cfg_) cfg_ = DataConfig::shareInstance()->getBoosterCfg(type_);
    return cfg_;
}

int Booster::getPriceForCount(int count) const {
    const BoosterCfg* cfg = getBoosterCfg();
    if (!cfg) return count * BoosterCfg::kDefaultPrice;
    if (count == 3) return cfg->getPrice_3();
    if (count == 9) return cfg->getPrice_9();
    return count * cfg->getPrice_1();
}

bool Booster::costCount(int count) {
    if (count_ < count) return false;
    assign(count_, count_ - count);
    return true;
}

void Booster::unlock() {
    constexpr int kUnlockGift = 3;
    if (!locked_) return;
    locked_ = false;
    count_ = heldCount(count_, kUnlockGift);
    dataChanged();
}

int Booster::getUnlimitedRemainSeconds() {
    return tracking(unlimited_, [this] { return unlimited_.remainSeconds(); });
}

void Booster::addUnlimitedTime(int minutes) {
    tracking(unlimited_, [&] { unlimited_.addMinutes(minutes); });
}

}  // namespace plumvale
