/*
 * Answers three questions about a product from one table of kinds: whether it is sold once,
 * whether another product pays for the same thing, and whether it is owned. Each question first
 * finds the product's row through `kindOf`. Ownership is read from the current user's data at the
 * moment of asking, so nothing here has to be kept up to date.
 */
#include "platform/purchases/SoldOnce.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "platform/purchases/IAPProductCfg.h"

namespace plumvale {
namespace {

struct SoldOnceKind {
    bool (*isOfKind)(IAPProductID);
    /// Whether all the kind's products pay for the one thing on offer, whichever is sold.
    bool isOneGood;
    /// Null where the feature's own screen stops selling it once bought.
    bool (*isOwned)(IAPProductID);
};

PurchaseData& purchases() {
    return *DataManager::currentUser()->getPurchaseData();
}

/// The offer of this window has been bought: it leaves its product behind.
bool isSpecialOfferBought(IAPProductID) {
    // `None` alone does not count as bought: the time must be above zero too.
    return purchases().getSpecialOfferProductID() == IAPProductID::None && purchases().getSpecialOfferTime() > 0;
}

// Without merge data the pack counts as not bought.
bool isEnergyPackBought(IAPProductID id) {
    MergeData* merge = DataManager::currentMergeData();
    return merge && merge->getEnergySaleData()->isProductPurchased(id);
}

// The first row that accepts an id decides for it, so a new kind must not overlap one above it.
constexpr SoldOnceKind kKinds[] = {
    {&IAPProductCfg::isGoldenTicket, true,
     [](IAPProductID) { return DataManager::currentUser()->getTreasureSeasonData()->isBuyGoldenTicket(); }},
    {&IAPProductCfg::isStarChallenge, true,
     [](IAPProductID) { return DataManager::currentUser()->getStarChallengeData()->isPurchased(); }},
    {&IAPProductCfg::isSpecialOffer, true, &isSpecialOfferBought},
    {&IAPProductCfg::isEndlessTreasure, true, nullptr},
    {&IAPProductCfg::isHolidaySale, false,
     [](IAPProductID id) { return purchases().getHolidaySaleData()->isProductPurchased(id); }},
    {&IAPProductCfg::isWeekendSale, false,
     [](IAPProductID id) { return purchases().getWeekendSaleData()->isProductPurchased(id); }},
    {&IAPProductCfg::isPlayOnOffer, true, nullptr},
    {&IAPProductCfg::isEnergySale, false, &isEnergyPackBought},
};

const SoldOnceKind* kindOf(IAPProductID id) {
    for (const SoldOnceKind& kind : kKinds) {
        if (kind.isOfKind(id)) return &kind;
    }
    return nullptr;
}

}  // namespace

bool isSoldOnce(IAPProductID id) {
    return kindOf(id) != nullptr;
}

// Two different steps of an endless chain match, since their kind is one good; two different
// weekend packs do not, so buying one leaves the other on sale. Equal ids match even outside the
// table.
bool isSameGood(IAPProductID id, IAPProductID other) {
    const SoldOnceKind* kind = kindOf(id);
    return id == other || (kind && kind->isOneGood && kind->isOfKind(other));
}

// False for a kind without an `isOwned` check, even after a purchase.
bool isOwned(IAPProductID id) {
    const SoldOnceKind* kind = kindOf(id);
    return kind && kind->isOwned && kind->isOwned(id);
}

}  // namespace plumvale
