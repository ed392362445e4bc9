/*
 * Keeps one building's place as a level and the next step to pay for, and works out from the
 * configuration what that step costs and pays. An upgrade checks the cost, takes it, credits the
 * rewards and moves the place on. The same walk through the steps, started from the beginning,
 * tells how much XP the place stands for and can take a building back to what a given XP covers.
 */
#include "town/TownBuildingData.h"

#include <limits>
#include <utility>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "merge/MergeData.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "town/TownConfig.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

// These keys name the saved fields; under a changed key, values saved before would not be found.
constexpr char kCoderKey_BuildingID[] = "1";
constexpr char kCoderKey_BuildingLevel[] = "2";
constexpr char kCoderKey_BuildingStep[] = "3";

constexpr int kMostInt = std::numeric_limits<int>::max();

/// The share of the progress that cash makes up when a step also needs tools.
constexpr float kCashShare = 0.99f;

int amountHeld(ItemID material) {
    const MergeData& merge = *DataManager::currentMergeData();
    return material == item_id::kCash ? merge.getCashData()->getNumReal()
                                      : merge.getInventoryData()->getToolCount(material);
}

void pay(ItemID material, int amount) {
    const MergeData& merge = *DataManager::currentMergeData();
    if (material != item_id::kCash) return merge.getInventoryData()->useTools(material, amount);
    merge.getCashData()->use(amount);
    DataManager::notifyCashChanged();
}

}  // namespace

TownBuildingCfg* TownBuildingData::getBuildingCfg() const {
    return DataConfig::shareInstance()->getTownBuildingCfg(buildingID_);
}

TownBuildingLevelCfg* TownBuildingData::getBuildingLevelCfg() const {
    return DataConfig::shareInstance()->getTownBuildingLevelCfg(buildingID_, level_);
}

TownBuildingStepCfg* TownBuildingData::getBuildingStepCfg(int step) const {
    const TownBuildingLevelCfg* level = getBuildingLevelCfg();
    return level ? level->getBuildingStepCfg(step) : nullptr;
}

int TownBuildingData::getTotalBuildingStep() const {
    const TownBuildingLevelCfg* level = getBuildingLevelCfg();
    return level ? level->getTotalStep() : 0;
}

// Zero for a building without configuration, which makes isMaxLevel true for it at any level from
// 0 up.
int TownBuildingData::getMaxLevel() const {
    const TownBuildingCfg* cfg = getBuildingCfg();
    return cfg ? cfg->getMaxLevel() : 0;
}

int TownBuildingData::getUnlockLevel() const {
    const TownBuildingCfg* cfg = getBuildingCfg();
    return cfg ? cfg->getUnlockLevel() : 0;
}

bool TownBuildingData::isLocked() const {
    // Only a building still at its first level can be locked. With an unlock level of 5 and a town
    // at level 3, a building at level 1 is locked, but one already at level 2 stays open.
    return level_ <= 1 && currentTownLevel() < getUnlockLevel();
}

const TownBuildingStepCfg* TownBuildingData::getOpenStep() const {
    return isLocked() || isMaxLevel() ? nullptr : getBuildingStepCfg();
}

bool TownBuildingData::canUpgrade() const {
    const TownBuildingStepCfg* step = getOpenStep();
    // A step without materials passes, since all_of is true for an empty list.
    return step && std::ranges::all_of(step->getMaterials(),
                                       [](const auto& cost) { return amountHeld(cost.first) >= cost.second; });
}

// Zero without an open step. Take half the cash: a step of cash alone gives 50; if it also needs
// tools, 50 * 0.99 is cut to 49, and holding all the tools makes it 50. All the cash without the
// tools stops at 99.
int TownBuildingData::getUpgradeProgress() const {
    const TownBuildingStepCfg* step = getOpenStep();
    if (!step) return 0;

    float cashPercent = 0;
    bool needsTools = false;
    bool hasTools = true;
    for (const auto& [material, amount] : step->getMaterials()) {
        if (material == item_id::kCash) {
            // The conversion to float comes before the multiplication by 100, which could overflow
            // an int. The division relies on the configuration storing only amounts above zero.
            cashPercent = std::min(static_cast<float>(amountHeld(material)) * 100 / static_cast<float>(amount), 100.0f);
        } else {
            needsTools = true;
            hasTools = hasTools && amountHeld(material) >= amount;
        }
    }
    if (!needsTools) return static_cast<int>(cashPercent);
    return static_cast<int>(cashPercent * kCashShare) + (hasTools ? 1 : 0);
}

const RewardList& TownBuildingData::getUpgradeRewards() {
    const TownBuildingStepCfg* step = getBuildingStepCfg();
    // Built on the first call and then reused, so a caller who asks before the upgrade holds the
    // same objects that upgradeBuilding credits.
    if (step && upgradeRewards_.empty()) {
        for (const Reward* reward : step->getRewards()) upgradeRewards_.push_back(Reward::create(reward));
    }
    return upgradeRewards_;
}

bool TownBuildingData::upgradeBuilding() {
    // Checks the whole cost before anything is taken, so a step is never part paid. It also
    // guarantees the step that the next line reads without a null check.
    if (!canUpgrade()) return false;
    for (const auto& [material, amount] : getBuildingStepCfg()->getMaterials()) pay(material, amount);
    DataManager::currentUser()->addRewards(getUpgradeRewards(), true);
    // Reported before the place moves on, so the event carries the level and step just paid for.
    TAManager::townBuilidngUpgrade(TAEventTownBuilding::create(buildingID_, level_, step_));

    if (isMajorUpgrade()) {
        ++level_;
        step_ = 1;
    } else {
        ++step_;
    }
    // The list belongs to the finished step; left filled, it would be handed out again for the
    // next one.
    upgradeRewards_.clear();
    dataChanged();
    return true;
}

TownBuildingData::Progress TownBuildingData::progressWithin(std::int64_t xp) const {
    Progress progress;
    const TownBuildingCfg* cfg = getBuildingCfg();
    if (!cfg) return progress;
    // Pairs compare by level first and then by step, so the walk stops where the building stands,
    // at the last level, or at a step that is not configured.
    while (std::pair(progress.level, progress.step) < std::pair(level_, step_) && progress.level < cfg->getMaxLevel()) {
        const TownBuildingLevelCfg* level = cfg->getBuildingLevelCfg(progress.level);
        const TownBuildingStepCfg* step = level ? level->getBuildingStepCfg(progress.step) : nullptr;
        // Work that exactly uses up the XP still counts. With steps paying 10, 20 and 30 and a
        // limit of 35, the walk pays 10 and 20, finds 60 too much and stops at step 3 with 30
        // paid.
        if (!step || progress.paidXP + step->getXP() > xp) break;
        progress.paidXP += step->getXP();
        // As an upgrade moves on: to the next step, or past the last to the next level.
        if (level->getBuildingStepCfg(progress.step + 1)) {
            ++progress.step;
        } else {
            ++progress.level;
            progress.step = 1;
        }
    }
    return progress;
}

std::int64_t TownBuildingData::getPaidXP() const {
    // The largest limit there is, so only the building's own place or the configuration ends the
    // walk.
    return progressWithin(std::numeric_limits<std::int64_t>::max()).paidXP;
}

bool TownBuildingData::holdToPaidXP(std::int64_t xp) {
    const Progress progress = progressWithin(xp);
    if (std::pair(progress.level, progress.step) == std::pair(level_, step_)) return false;
    level_ = progress.level;
    step_ = progress.step;
    dataChanged();
    return true;
}

bool TownBuildingData::isConfigured(int buildingID) {
    // While the town has no configuration every ID passes, as there is nothing to check it
    // against.
    return !isTownConfigured() || DataConfig::shareInstance()->getTownBuildingCfg(buildingID);
}

void TownBuildingData::code(Fields& fields) {
    // A level holds steps up to its last; the last level has none, and waits at step 1.
    const bool configured = isTownConfigured();
    // At least 1 even where the configuration gives 0, as it does for the steps of the last level,
    // so the range from 1 is never empty.
    const auto mostOr = [configured](int most) { return configured ? std::max(most, 1) : kMostInt; };
    fields.known(kCoderKey_BuildingID, buildingID_, isConfigured, 0);
    fields.bounded(kCoderKey_BuildingLevel, level_, 1, mostOr(getMaxLevel()));
    // The limit depends on the ID and the level as the two calls above leave them, so the order of
    // the three matters.
    fields.bounded(kCoderKey_BuildingStep, step_, 1, mostOr(getTotalBuildingStep()));
}

}  // namespace plumvale
