#pragma once

#include <map>
#include <string>

#include "app/TextTables.h"
#include "level/LevelTypes.h"

namespace plumvale {

/// When a booster unlocks and what its packs cost in coins.
class BoosterCfg : public Object {
public:
    /// What one booster costs when the configuration has no entry for it.
    static constexpr int kDefaultPrice = 1000;

    static BoosterCfg* createWithCfg(const VTDictionary* cfg);
    bool initWithCfg(const VTDictionary* cfg);

    BoosterType getType() const { return type_; }
    /// The designers' name for it; the player sees `getBoosterName`.
    const std::string& getName() const { return name_; }
    int getUnlockLevelID() const { return unlockLevelID_; }
    int getPrice_1() const { return price1_; }
    int getPrice_3() const { return price3_; }
    int getPrice_9() const { return price9_; }

    // In the player's language.
    static std::string getBoosterName(BoosterType type);
    static std::string getBoosterInfo(BoosterType type);
    std::string getBoosterName() const { return getBoosterName(type_); }
    std::string getBoosterInfo() const { return getBoosterInfo(type_); }

private:
    BoosterType type_ = BoosterType::None;
    int unlockLevelID_ = 0;
    int price1_ = kDefaultPrice;
    int price3_ = 3 * kDefaultPrice;
    int price9_ = 9 * kDefaultPrice;
    std::string name_;
};

/// One play-on offer: extra moves for coins, with some free specials.
class ExtraBoosterCfg : public Object {
public:
    static ExtraBoosterCfg* createWithCfg(const VTDictionary* cfg);
    bool initWithCfg(const VTDictionary* cfg);

    int getExtraBoosterID() const { return extraBoosterID_; }
    int getPrice() const { return price_; }
    int getMoves() const { return moves_; }
    const std::map<ExtraBoosterType, int>& getExtraBoosters() const { return extraBoosters_; }

private:
    int extraBoosterID_ = 0;
    int price_ = 0;
    int moves_ = 0;
    std::map<ExtraBoosterType, int> extraBoosters_;
};

}  // namespace plumvale
