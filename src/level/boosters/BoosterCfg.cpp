/*
 * Fills booster and play-on records from configuration dictionaries, and looks up the words that
 * the player reads about a booster. Both `createWithCfg` go through `buildWithCfg`, so a null
 * dictionary, which `initWithCfg` refuses, gives a null record.
 */
#include "level/boosters/BoosterCfg.h"

#include "app/TextTables.h"
#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

constexpr std::pair<const char*, ExtraBoosterType> kFreeSpecialKeys[] = {
    {"RowCol", ExtraBoosterType::RowCol},       {"Bomb", ExtraBoosterType::Bomb},
    {"Butterfly", ExtraBoosterType::Butterfly}, {"Rainbow", ExtraBoosterType::Rainbow},
    {"Coloring", ExtraBoosterType::Coloring},
};

std::string textOf(BoosterType type, const char* field) {
    // The text tables are keyed by the number of the type: for type 3 and the field "title" the
    // key is "Booster_3.title".
    return boosterText("Booster_" + std::to_string(toInt(type)) + '.' + field);
}

}  // namespace

BoosterCfg* BoosterCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<BoosterCfg>(cfg);
}

bool BoosterCfg::initWithCfg(const VTDictionary* cfg) {
    if (!cfg) return false;
    type_ = BoosterType{cfg->tryToGetIntValue("Type")};
    name_ = cfg->tryToGetText("Name");
    unlockLevelID_ = cfg->tryToGetIntValue("UnlockLevelID");
    // These replace the member defaults, so the prices built from `kDefaultPrice` stand only in a
    // record that no dictionary has filled.
    price1_ = cfg->tryToGetIntValue("Price_1");
    price3_ = cfg->tryToGetIntValue("Price_3");
    price9_ = cfg->tryToGetIntValue("Price_9");
    return true;
}

std::string BoosterCfg::getBoosterName(BoosterType type) {
    return textOf(type, "title");
}

std::string BoosterCfg::getBoosterInfo(BoosterType type) {
    return textOf(type, "info");
}

ExtraBoosterCfg* ExtraBoosterCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<ExtraBoosterCfg>(cfg);
}

bool ExtraBoosterCfg::initWithCfg(const VTDictionary* cfg) {
    if (!cfg) return false;
    extraBoosterID_ = cfg->tryToGetIntValue("ID", 1);
    price_ = cfg->tryToGetIntValue("Coins", 900);
    moves_ = cfg->tryToGetIntValue("Moves", 5);
    for (const auto& [key, type] : kFreeSpecialKeys) {
        // Only counts above 0 are entered, so whoever walks `getExtraBoosters` meets no special
        // with nothing to give.
        if (const int count = cfg->tryToGetIntValue(key); count > 0) extraBoosters_[type] = count;
    }
    return true;
}

}  // namespace plumvale
