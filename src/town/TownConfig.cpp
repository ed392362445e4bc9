/*
 * Turns the dictionaries of the town's configuration into typed rows for levels, building steps
 * and placements. Absent or non-positive counts are dropped while reading, so the rows hold only
 * amounts above zero. Positions stay in the units of the 1620 by 2880 design and are converted
 * each time a building level is asked for one. Lookups of a step or level are by number, and
 * callers use a missing step as the sign that a level ends.
 */
#include "town/TownConfig.h"

#include <algorithm>

#include "liveops/common/Lookup.h"
#include "merge/MergeConstants.h"
#include "merge/TextFields.h"
#include "merge/config/ConfigRows.h"
#include "ui-lib/values/VTResValues.h"

namespace plumvale {
namespace {

struct MaterialKey {
    const char* key;
    ItemID material;
};
// Each key is a column of a step's row; the tools have consecutive IDs from kFirstTool on.
constexpr MaterialKey kMaterialKeys[] = {
    {"Cash", item_id::kCash},
    {"Tool_1", item_id::kFirstTool},
    {"Tool_2", item_id::kFirstTool + 1},
    {"Tool_3", item_id::kFirstTool + 2},
    {"Tool_4", item_id::kFirstTool + 3},
};

/// The counts under these keys, then the merge items of "Items": "id_level|id_level_count".
RewardList readRewards(const VTDictionary* cfg, std::initializer_list<std::pair<const char*, RewardType>> keys) {
    RewardList rewards;
    for (const auto& [key, type] : keys) {
        if (const int count = intAt(cfg, key); count > 0) rewards.push_back(Reward::create(type, count));
    }
    for (const auto& item : splitEntries(textAt(cfg, "Items"), '|', '_', 2)) {
        // The count is optional and defaults to 1: "5_2|7_1_3" gives one item 5 of level 2 and
        // three items 7 of level 1.
        rewards.push_back(Reward::create(RewardType::MergeItem, item.size() > 2 ? item[2] : 1, item[0], item[1]));
    }
    return rewards;
}

/// "x,y|x,y", in whole numbers.
std::vector<Vec2> readPointList(std::string_view text) {
    std::vector<Vec2> points;
    for (const auto& point : splitEntries(text, '|', ',', 2)) points.emplace_back(point[0], point[1]);
    return points;
}

Vec2 readPoint(std::string_view text) {
    const std::vector<Vec2> points = readPointList(text);
    // Of several points the first counts; text without a point gives (0, 0).
    return points.empty() ? Vec2() : points.front();
}

Vec2 inPoints(Vec2 design) {
    return VTResVec2::createVec2Value(design, kResolution1620x2880);
}

// Takes its own copy of the list, so the configuration's points keep their design units and are
// not converted twice.
std::vector<Vec2> inPoints(std::vector<Vec2> points) {
    for (Vec2& point : points) point = inPoints(point);
    return points;
}

}  // namespace

TownLevelCfg::TownLevelCfg(const VTDictionary* cfg)
    : level_(intAt(cfg, "TownLevel")),
      xp_(intAt(cfg, "XP")),
      rewards_(readRewards(cfg, {{"Coins", RewardType::Coins}, {"Energy", RewardType::MergeEnergy}})) {}

TownBuildingStepCfg::TownBuildingStepCfg(int buildingID, int buildingLevel, const VTDictionary* cfg)
    : BuildingPart(buildingID, buildingLevel),
      step_(intAt(cfg, "Step")),
      rewards_(readRewards(cfg, {{"XP", RewardType::TownXP}})) {
    for (const auto& [key, material] : kMaterialKeys) {
        // A material that costs nothing gets no entry. TownBuildingData divides by these amounts
        // and relies on none being zero.
        if (const int amount = intAt(cfg, key); amount > 0) materials_[material] = amount;
    }
}

TownBuildingResCfg::TownBuildingResCfg(int buildingID, int buildingLevel, const VTDictionary* cfg)
    : BuildingPart(buildingID, buildingLevel),
      position_(readPoint(textAt(cfg, "Pos"))),
      zOrder_(intAt(cfg, "ZOrder")),
      buildPosition_(readPoint(textAt(cfg, "BuildPos"))),
      polygonPoints_(readPointList(textAt(cfg, "Polygon"))),
      lockedPoints_(readPointList(textAt(cfg, "LockedPos"))) {
    // The animation's type, then its place: "2|40,60" gives type 2 at (40, 60). With fewer than
    // two parts both members keep their defaults.
    const std::vector<std::string> upgrade = splitText(textAt(cfg, "Upgrade"), '|');
    if (upgrade.size() < 2) return;
    buildAnimationType_ = VTString::intValue(upgrade[0]);
    buildAnimationPosition_ = readPoint(upgrade[1]);
}

TownBuildingLevelCfg::TownBuildingLevelCfg(int buildingID, int buildingLevel, const VTArray* steps)
    : BuildingPart(buildingID, buildingLevel) {
    // Filed under each row's own step number, so the numbers in the rows, not their order in the
    // array, decide which step is which.
    fileRows(steps, steps_, &TownBuildingStepCfg::getStep, buildingID, buildingLevel);
}

int TownBuildingStepCfg::getXP() const {
    int xp = 0;
    for (const Reward* reward : rewards_) {
        // Sums the town XP alone, leaving merge items out; a negative count adds nothing, so the
        // walk in TownBuildingData never goes backwards.
        if (reward->getType() == RewardType::TownXP) xp += std::max(reward->getCount(), 0);
    }
    return xp;
}

TownBuildingStepCfg* TownBuildingLevelCfg::getBuildingStepCfg(int step) const {
    // TownBuildingData asks for the step after the current one and takes an empty answer to mean
    // that the level is complete.
    return lookUp(steps_, step);
}

Vec2 TownBuildingLevelCfg::getPosition() const {
    // A level without a placement answers (0, 0) here, and an empty list where points are asked
    // for.
    return placement_ ? inPoints(placement_->getPosition()) : Vec2();
}

Vec2 TownBuildingLevelCfg::getBuildPosition() const {
    // The build position is an offset from the building's own, added in design units before the
    // conversion: (100, 200) with an offset of (10, -20) converts (110, 180).
    return placement_ ? inPoints(placement_->getPosition() + placement_->getBuildPosition()) : Vec2();
}

Vec2 TownBuildingLevelCfg::getBuildAnimationPosition() const {
    return placement_ ? inPoints(placement_->getPosition() + placement_->getBuildAnimationPostion()) : Vec2();
}

std::vector<Vec2> TownBuildingLevelCfg::getLockedPoints() const {
    return placement_ ? inPoints(placement_->getLockedPoints()) : std::vector<Vec2>();
}

std::vector<Vec2> TownBuildingLevelCfg::getPolygonPoints() const {
    return placement_ ? inPoints(placement_->getPolygonPoints()) : std::vector<Vec2>();
}

TownBuildingCfg::TownBuildingCfg(int buildingID, const VTDictionary* cfg)
    : buildingID_(buildingID), unlockLevel_(intAt(cfg, "UnlockLevel")), maxLevel_(intAt(cfg, "MaxLevel")) {
    const VTDictionary* levels = VTDictionary::tryToGetDictionaryValue(cfg, "Levels");
    // Without "Levels" the building keeps its unlock and highest level, and every lookup of a
    // level comes back empty.
    if (!levels) return;
    for (const auto& [name, steps] : *levels) {
        // The level number is the entry's key read as an integer, so "3" files its steps under
        // level 3.
        const int level = VTString::intValue(name);
        levels_[level] = make<TownBuildingLevelCfg>(buildingID, level, levels->tryToGetArrayValue(name));
    }
}

TownBuildingLevelCfg* TownBuildingCfg::getBuildingLevelCfg(int level) const {
    return lookUp(levels_, level);
}

TownExResCfg::TownExResCfg(int exResID, const VTDictionary* cfg)
    : exResID_(exResID), position_(readPoint(textAt(cfg, "Pos"))), zOrder_(intAt(cfg, "ZOrder")) {}

}  // namespace plumvale
