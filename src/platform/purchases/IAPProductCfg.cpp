/*
 * Reads one product's entry into fields and a list of rewards, and sorts the wider id ranges into
 * kinds of sale. The constructor does all the reading; the other methods only compute from what it
 * stored.
 */
#include "platform/purchases/IAPProductCfg.h"

#include "core/values/VTDictionary.h"
#include "engine/base/Log.h"
#include "liveops/Reward.h"

namespace plumvale {
namespace {

/// In the order in which the store's dialogs list the goods.
constexpr std::pair<const char*, RewardType> kRewardKeys[] = {
    {"Coins", RewardType::Coins},
    {"Life", RewardType::Life},
    {"Unlimited Lives", RewardType::UnlimitedLives},
    {"Booster_1", RewardType::Booster1},
    {"Booster_2", RewardType::Booster2},
    {"Booster_3", RewardType::Booster3},
    {"Booster_4", RewardType::Booster4},
    {"Booster_5", RewardType::Booster5},
    {"Booster_6", RewardType::Booster6},
    {"Energy", RewardType::MergeEnergy},
};

}  // namespace

// A product counts as consumable unless its entry says otherwise.
IAPProductCfg::IAPProductCfg(const VTDictionary* cfg)
    : id_(static_cast<IAPProductID>(VTDictionary::tryToGetIntValue(cfg, "ID"))),
      identifier_(VTDictionary::tryToGetText(cfg, "Identifier")),
      name_(VTDictionary::tryToGetText(cfg, "Name")),
      consumable_(VTDictionary::tryToGetBoolValue(cfg, "IsConsumable", true)),
      priceInUSD_(VTDictionary::tryToGetFloatValue(cfg, "Price_USD")),
      discount_(VTDictionary::tryToGetIntValue(cfg, "Discount")) {
    for (const auto& [key, type] : kRewardKeys) {
        const int count = VTDictionary::tryToGetIntValue(cfg, key);
        // Goods with a count of zero or less are left out, so an entry with 500 coins and no other
        // goods yields a single reward.
        if (count > 0) rewards_.push_back(Reward::create(type, count));
    }
}

// Two decimals in each case: 4.99 gives "$4.99" and 5 gives "$5.00".
std::string IAPProductCfg::getProductPrice() const {
    return formatText("$%.2f", priceInUSD_);
}

// Zero when the product does not contain the type.
int IAPProductCfg::getRewardCount(RewardType type) const {
    int count = 0;
    for (const Reward* reward : rewards_) {
        if (reward->getType() == type) count += reward->getCount();
    }
    return count;
}

// The sale's id blocks are not adjacent, and the gaps belong to others: 58 is a holiday product,
// but 61 is the golden ticket.
bool IAPProductCfg::isHolidaySale(IAPProductID id) {
    return isWithin(id, 51, 58) || isWithin(id, 101, 112) || isWithin(id, 201, 204) || isWithin(id, 301, 304) ||
           isWithin(id, 401, 412) || isWithin(id, 501, 504);
}

// Three blocks of four ids, so 1004 and 1011 match but 1005 does not.
bool IAPProductCfg::isEnergySale(IAPProductID id) {
    return isWithin(id, 81, 84) || isWithin(id, 1001, 1004) || isWithin(id, 1011, 1014);
}

}  // namespace plumvale
