/*
 * Holds what the package says about one product and answers which kind of product an id is. The
 * data is read once in the constructor and has no setters, so a configuration can be shared
 * without being copied. The kind is not stored but worked out from ranges of ids. Each test exists
 * in a static form, for code that has only an id, and in a member form that passes on its own id.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/purchases/IAPIds.h"

namespace vantor2d {
// Declared in its own namespace, since a declaration inside `plumvale` would name a different
// class.
class VTDictionary;
}

namespace plumvale {

class Reward;
// An enum class declared without its values has `int` as its underlying type, which is enough to
// pass it by value here. Code that names a value needs the full definition.
enum class RewardType;

/// A product as the package configures it. What kind of product it is follows from its id.
class IAPProductCfg : public Object {
public:
    // Copies what it needs, and keeps no pointer to `cfg`.
    explicit IAPProductCfg(const VTDictionary* cfg);
    static IAPProductCfg* create(const VTDictionary* cfg) { return make<IAPProductCfg>(cfg); }

    IAPProductID getProductID() const { return id_; }
    /// The store's name for it.
    const std::string& getProductIdentifier() const { return identifier_; }
    const std::string& getProductName() const { return name_; }
    bool isConsumable() const { return consumable_; }
    float getPriceInUSD() const { return priceInUSD_; }
    /// "$4.99": what is shown until the store has sent its own prices.
    std::string getProductPrice() const;
    /// In percent.
    int getDiscount() const { return discount_; }
    // In the order of the store's dialogs, and empty when the entry lists no goods. The reference
    // is valid as long as this object lives.
    const std::vector<Retained<Reward>>& getRewards() const { return rewards_; }
    int getRewardCount(RewardType type) const;

    // The ranges of the different kinds must not overlap, or one product would be taken for two.
    // Ids 7 to 10 belong to neither coins nor bundles.
    static bool isCoinStoreCoins(IAPProductID id) { return isWithin(id, 1, 6); }
    // Has to stay as long as the coins' range, because `IAPManager::getMatchedCoinsProductID`
    // moves between the two by a fixed step.
    static bool isCoinStoreBundle(IAPProductID id) { return isWithin(id, 11, 16); }
    /// The coin store's own goods, whose coins a lucky coupon raises.
    static bool takesCoupon(IAPProductID id) { return isCoinStoreCoins(id) || isCoinStoreBundle(id); }
    static bool isUnlimitedLives2HR(IAPProductID id) { return id == IAPProductID::UnlimitedLives2HR; }
    static bool isSpecialOffer(IAPProductID id) { return isWithin(id, 31, 34); }
    // Takes in the two discounted piggy banks, 46 and 47, besides the five regular ones.
    static bool isPiggyBank(IAPProductID id) { return isWithin(id, 41, 47); }
    static bool isHolidaySale(IAPProductID id);
    static bool isGoldenTicket(IAPProductID id) { return id == IAPProductID::GoldenTicket; }
    static bool isPlayOnOffer(IAPProductID id) { return id == IAPProductID::PlayOnOffer; }
    /// The endless treasure and the endless sale sell the same products.
    static bool isEndlessTreasure(IAPProductID id) { return isWithin(id, 71, 78); }
    static bool isEndlessSale(IAPProductID id) { return isEndlessTreasure(id); }
    static bool isEnergySale(IAPProductID id);
    // Only the first tier has a name in `IAPProductID`; the others are reached by adding to it, as
    // with 2001 + 5 = 2006, the last one. A further tier needs a wider range here.
    static bool isWeekendSale(IAPProductID id) { return isWithin(id, 2001, 2006); }
    static bool isStarChallenge(IAPProductID id) { return isWithin(id, 3001, 3004); }

    bool isCoinStoreCoins() const { return isCoinStoreCoins(id_); }
    bool isCoinStoreBundle() const { return isCoinStoreBundle(id_); }
    bool isUnlimitedLives2HR() const { return isUnlimitedLives2HR(id_); }
    bool isSpecialOffer() const { return isSpecialOffer(id_); }
    bool isPiggyBank() const { return isPiggyBank(id_); }
    bool isHolidaySale() const { return isHolidaySale(id_); }
    bool isGoldenTicket() const { return isGoldenTicket(id_); }
    bool isPlayOnOffer() const { return isPlayOnOffer(id_); }
    bool isEndlessTreasure() const { return isEndlessTreasure(id_); }
    bool isEndlessSale() const { return isEndlessSale(id_); }
    bool isEnergySale() const { return isEnergySale(id_); }
    bool isWeekendSale() const { return isWeekendSale(id_); }
    bool isStarChallenge() const { return isStarChallenge(id_); }

private:
    // Both ends are included: for 11 to 16, id 16 matches and 17 does not. Ids without a name in
    // the enum work as well, because only the number counts.
    static bool isWithin(IAPProductID id, int first, int last) {
        return first <= static_cast<int>(id) && static_cast<int>(id) <= last;
    }

    IAPProductID id_;
    std::string identifier_;
    std::string name_;
    bool consumable_;
    float priceInUSD_;
    int discount_;
    // At most one entry for each type, with a count above zero.
    std::vector<Retained<Reward>> rewards_;
};

}  // namespace plumvale
