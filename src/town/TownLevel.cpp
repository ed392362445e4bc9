#include "town/TownLevel.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "town/TownConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Level[] = "1";
constexpr char kCoderKey_XP[] = "2";
constexpr char kCoderKey_TotalXP[] = "3";

}  // namespace

TownLevelCfg* TownLevel::getTownLevelCfg() const {
    return DataConfig::shareInstance()->getTownLevelCfg(level_);
}

float TownLevel::getLevelProgress() const {
    const TownLevelCfg* cfg = getTownLevelCfg();
    if (!cfg || cfg->getXP() < 1) return 0;
    return std::clamp(static_cast<float>(xp_) * 100 / static_cast<float>(cfg->getXP()), 0.0f, 100.0f);
}

void TownLevel::addXP(int xp) {
    xp_ += xp;
    totalXP_ += xp;
    dataChanged();
}

bool TownLevel::canLevelUp() const {
    const TownLevelCfg* cfg = getTownLevelCfg();
    return cfg && xp_ >= cfg->getXP();
}

bool TownLevel::levelUp() {
    if (!canLevelUp()) return false;
    const TownLevelCfg& finished = *getTownLevelCfg();
    xp_ -= finished.getXP();
    ++level_;
    dataChanged();
    DataManager::currentUser()->claimRewards(finished.getRewards(), TACoinBonus::TownLevel, true);
    TAManager::townLevelUp(TAEventTownLevelUp::create(level_));
    return true;
}

void TownLevel::encodeWithCoder(VTCoder* coder) {
    if (level_ > 1) coder->encodeIntForKey(level_, kCoderKey_Level);
    if (xp_ > 0) coder->encodeInt64ForKey(xp_, kCoderKey_XP);
    if (totalXP_ > 0) coder->encodeInt64ForKey(totalXP_, kCoderKey_TotalXP);
}

void TownLevel::initWithCoder(VTCoder* coder) {
    level_ = coder->decodeIntForKey(kCoderKey_Level, 1);
    xp_ = coder->decodeInt64ForKey(kCoderKey_XP);
    totalXP_ = coder->decodeInt64ForKey(kCoderKey_TotalXP);
}

int currentTownLevel() {
    return DataManager::currentUser()->getCurrentTownLevel();
}

}  // namespace plumvale
