/*
 * Reads, limits and writes one entry of a tile generator's list. Both ways of filling it end in
 * `init`, which holds the numbers in range, and the limits that depend on the type come from
 * `traitsOf`. `getCfgInfo` writes under the same keys that `initWithCfg` reads.
 */
#include "level/config/GeneratorCfg.h"

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"
#include "level/config/GeneratorTraits.h"

namespace plumvale {
namespace {

constexpr char kTypeKey[] = "Type";
constexpr char kWeightKey[] = "Weight";
constexpr char kMaxCountKey[] = "MaxCount";
constexpr char kValueKey[] = "Value";
constexpr char kSpawnCountKey[] = "SpawnCount";
constexpr char kDirectionsKey[] = "Directions";

}  // namespace

GeneratorCfg* GeneratorCfg::create(GeneratorType type, int weight, int maxCount, int value, int spawnCount) {
    return build<GeneratorCfg>(type, weight, maxCount, value, spawnCount);
}

GeneratorCfg* GeneratorCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<GeneratorCfg>(cfg);
}

bool GeneratorCfg::init(GeneratorType type, int weight, int maxCount, int value, int spawnCount) {
    type_ = type;
    weight_ = std::clamp(weight, 0, kMaxWeight);
    maxCount_ = std::max(maxCount, 0);
    // The range depends on the type: a dice asked for 9 becomes 6, and 0 becomes 1. `std::clamp`
    // needs a maximum of at least 1, so each row of the traits table must have one.
    value_ = std::clamp(value, 1, getMaxValue(type));
    spawnCount_ = std::max(spawnCount, 0);
    return true;
}

bool GeneratorCfg::initWithCfg(const VTDictionary* cfg) {
    if (!cfg) return false;
    // An entry without a type reads as a drink, and one without a value gets 1, the lowest that
    // `init` allows.
    init(GeneratorType{cfg->tryToGetIntValue(kTypeKey, toInt(GeneratorType::Drink))}, cfg->tryToGetIntValue(kWeightKey),
         cfg->tryToGetIntValue(kMaxCountKey), cfg->tryToGetIntValue(kValueKey, 1),
         cfg->tryToGetIntValue(kSpawnCountKey));
    directionTypes_ = splitValues<DirectionType>(cfg->tryToGetText(kDirectionsKey), ',');
    if (type_ == GeneratorType::Firecracker && directionTypes_.empty()) {
        directionTypes_.assign(kAllDirections.begin(), kAllDirections.end());
    }
    return true;
}

VTDictionary* GeneratorCfg::getCfgInfo() const {
    VTDictionary* cfg = VTDictionary::create();
    cfg->setValueForKey(type_, kTypeKey);
    cfg->setValueForKey(weight_, kWeightKey);
    if (maxCount_ > 0) cfg->setValueForKey(maxCount_, kMaxCountKey);
    if (value_ > 1) cfg->setValueForKey(value_, kValueKey);
    if (spawnCount_ > 0) cfg->setValueForKey(spawnCount_, kSpawnCountKey);
    // A list of all eight directions is left out, and `initWithCfg` gives it back to a firecracker
    // that has none.
    if (!directionTypes_.empty() && directionTypes_.size() < kAllDirections.size()) {
        cfg->setValueForKey(joinValues(directionTypes_, ','), kDirectionsKey);
    }
    return cfg;
}

int GeneratorCfg::getMaxValue(GeneratorType type) {
    return traitsOf(type).maxValue;
}

int GeneratorCfg::getPriority() const {
    return traitsOf(type_).priority;
}

DirectionType GeneratorCfg::getDirectionType() const {
    // This also keeps the bound below from becoming -1. Each call draws anew, so a caller that
    // needs one direction twice has to keep it.
    if (directionTypes_.empty()) return DirectionType::Up;
    return directionTypes_[VTRandom::randomInt(static_cast<int>(directionTypes_.size()) - 1)];
}

}  // namespace plumvale
