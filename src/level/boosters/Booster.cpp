/*
 * Holds a player's stock of one booster type: the count, the lock and a window of unlimited use.
 * Every change is meant to reach the save, so setters go through assign or tracking, or call
 * dataChanged themselves. The type has to be set before prices or the unlock level are asked for,
 * as the config is looked up by it.
 */
#include "level/boosters/Booster.h"

#include "app/config/DataConfig.h"
#include "app/records/UnlimitedWindowField.h"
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

void Booster::code(Fields& fields) {
    const auto isStocked = [](BoosterType type) {
        // Accepts 1 to 8, so the extra-move types count as known while None does not.
        return type >= BoosterType::StripesAndBomb && type <= BoosterType::StartMoves;
    };
    fields.known(kCoderKey_BoosterType, type_, isStocked, BoosterType::None);
    fields.purse(kCoderKey_BoosterCount, count_);
    fields.always(kCoderKey_BoosterLocked, locked_);
    fields.positive(kCoderKey_UnlimitedStartTime, unlimited_.start);
    fields.positive(kCoderKey_UnlimitedEndTime, unlimited_.end);
    // Runs after both ends are read, since it judges them as a pair.
    holdToAWindowThatOpens(fields, kCoderKey_UnlimitedStartTime, kCoderKey_UnlimitedEndTime, unlimited_);
}

void Booster::addCount(int count, Credit credit) {
    assign(count_, purseSum(count_, count, credit));
}

BoosterCfg* Booster::getBoosterCfg() const {
    // A failed lookup is tried again on the next call; a found config stays even if the type is
    // set anew.
    if (!cfg_) cfg_ = DataConfig::shareInstance()->getBoosterCfg(type_);
    return cfg_;
}

int Booster::getPriceForCount(int count) const {
    const BoosterCfg* cfg = getBoosterCfg();
    if (!cfg) return count * BoosterCfg::kDefaultPrice;
    // Only exactly 3 or 9 get a pack price: 6 costs six singles, not two packs of three.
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
    count_ = purseSum(count_, kUnlockGift, Credit::Play);
    // One notice covers both fields, which were written directly. A second call returns early, so
    // the gift comes once.
    dataChanged();
}

// Opens a lock that the level reached has outgrown, without the gift of unlock: with an unlock
// level of 12, reaching 12 opens it and 11 does not. Damage is noted only if the save itself held
// the lock.
void Booster::refuseLockedPast(const VTCoder& coder, int levelReached) {
    const BoosterCfg* cfg = getBoosterCfg();
    if (!locked_ || !cfg || levelReached < cfg->getUnlockLevelID()) return;
    locked_ = false;
    if (coder.containsKey(kCoderKey_BoosterLocked))
        coder.noteDamage(kCoderKey_BoosterLocked, "is locked past the level that unlocks it", "false");
}

int Booster::getUnlimitedRemainSeconds() {
    return tracking(unlimited_, [this] { return unlimited_.remainSeconds(); });
}

void Booster::addUnlimitedTime(int minutes) {
    tracking(unlimited_, [&] { unlimited_.addMinutes(minutes); });
}

}  // namespace plumvale
