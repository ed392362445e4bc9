#include "town/TownLevel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "liveops/common/Fields.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "town/TownConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Level[] = "1";
constexpr char kCoderKey_XP[] = "2";
constexpr char kCoderKey_TotalXP[] = "3";

constexpr int kMostXP = std::numeric_limits<int>::max();

/// The most XP that one step of work on a building's level pays.
int mostXPOfAStep(const TownBuildingLevelCfg& level) {
    int most = 0;
    for (int step = 1; step <= level.getTotalStep(); ++step) {
        if (const TownBuildingStepCfg* cfg = level.getBuildingStepCfg(step)) most = std::max(most, cfg->getXP());
    }
    return most;
}

/// The most XP that one step of work on any building pays.
int mostXPOfAStep() {
    int most = 0;
    for (const auto& [id, building] : DataConfig::shareInstance()->getTownBuildingCfgs()) {
        for (int level = 1; level <= building->getMaxLevel(); ++level) {
            if (const TownBuildingLevelCfg* cfg = building->getBuildingLevelCfg(level))
                most = std::max(most, mostXPOfAStep(*cfg));
        }
    }
    return most;
}

/// The most XP that a town at this level can hold. XP comes from work on buildings alone, which the town takes to
/// the level-up that it offers as soon as XP suffices: short of its level's XP by one, and one step's pay more. At the
/// level after the last, where XP carries on, as much as the last level asked. More would pay level-ups that no play
/// earned.
int mostXP(int level) {
    if (!isTownConfigured()) return kMostXP;
    const DataConfig& config = *DataConfig::shareInstance();
    const std::int64_t step = mostXPOfAStep();
    if (const TownLevelCfg* cfg = config.getTownLevelCfg(level))
        return static_cast<int>(std::min<std::int64_t>(std::max(cfg->getXP(), 1) - 1 + step, kMostXP));
    int lastAsked = 0;
    for (int next = 1; const TownLevelCfg* cfg = config.getTownLevelCfg(next); ++next)
        lastAsked = std::max(cfg->getXP(), 0);
    return static_cast<int>(std::max<std::int64_t>(lastAsked, step));
}

/// The most XP that a town at this level, holding this XP towards the next, can have collected in all: what finishing
/// each level before it asked, and what it holds.
int mostTotalXP(int level, std::int64_t xp) {
    if (!isTownConfigured()) return kMostXP;
    std::int64_t paid = xp;
    for (int done = 1; done < level && paid < kMostXP; ++done) {
        if (const TownLevelCfg* cfg = DataConfig::shareInstance()->getTownLevelCfg(done))
            paid += std::max(cfg->getXP(), 0);
    }
    return static_cast<int>(std::min<std::int64_t>(paid, kMostXP));
}

/// The level that a town which collected this much XP in all has reached at most: each level before it finished.
int levelPaidFor(std::int64_t totalXP) {
    const DataConfig& config = *DataConfig::shareInstance();
    int level = 1;
    for (const TownLevelCfg* cfg = config.getTownLevelCfg(level); cfg && totalXP >= cfg->getXP();
         cfg = config.getTownLevelCfg(++level))
        totalXP -= std::max(cfg->getXP(), 0);
    return level;
}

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
    // Held where the file can hold it: XP beyond what the town can use would damage the file.
    xp_ = std::clamp<std::int64_t>(xp_ + xp, 0, mostXP(level_));
    totalXP_ = std::clamp<std::int64_t>(totalXP_ + xp, 0, mostTotalXP(level_, xp_));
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

void TownLevel::code(Fields& fields) {
    const int last = lastTownLevel();
    fields.bounded(kCoderKey_Level, level_, 1, std::numeric_limits<int>::max(), 1);
    const bool isBeyond = level_ > last;
    if (isBeyond) level_ = last;
    // Saved as 64-bit numbers, which no town comes near: they are held within an int.
    int xp = static_cast<int>(xp_);
    int totalXP = static_cast<int>(totalXP_);
    fields.bounded(kCoderKey_XP, xp, 0, mostXP(level_), 0);
    fields.bounded(kCoderKey_TotalXP, totalXP, 0, mostTotalXP(level_, xp), 0);
    if (isBeyond) {
        // The last level would be level-ups that the town never took: it is the one that its XP has paid for.
        level_ = levelPaidFor(totalXP);
        fields.coder()->noteDamage(kCoderKey_Level, "is beyond the town's last level", std::to_string(level_));
        xp = std::min(xp, mostXP(level_));
        totalXP = std::min(totalXP, mostTotalXP(level_, xp));
    }
    xp_ = xp;
    totalXP_ = totalXP;
}

int currentTownLevel() {
    return DataManager::currentUser()->getCurrentTownLevel();
}

int lastTownLevel() {
    if (!isTownConfigured()) return std::numeric_limits<int>::max();
    int level = 1;
    while (DataConfig::shareInstance()->getTownLevelCfg(level)) ++level;
    return level;
}

bool isTownConfigured() {
    return DataConfig::shareInstance()->getTownLevelCfg(1) != nullptr;
}

}  // namespace plumvale
