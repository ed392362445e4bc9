/*
 * Holds the card rules of bundle sales, deciding each card's status from the sale's record and
 * paying out its gifts.
 */
#include "store/sales/BundleSaleAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"

namespace plumvale {
namespace {

using Status = SpecialSaleCell::Status;

constexpr int kPaidCard = 1;

/// The gift of a card, from 1, or 0 when the card holds none.
int giftOf(int index, int gifts) {
    // Card 2 is gift 1. With two gifts, card 3 gives 2, while cards 1 and 4 give 0.
    const int gift = index - kPaidCard;
    return gift >= 1 && gift <= gifts ? gift : 0;
}

bool canClaim(const BundleSale& sale, int gift) {
    return gift == 1 ? sale.canClaimFreeReward_1() : gift == 2 && sale.canClaimFreeReward_2();
}

}  // namespace

Status giftCardStatus(const BundleSale* sale, const IAPProduct* product, int index, int gifts) {
    if (!sale || !product) return Status::None;
    const bool isBought = sale->isProductPurchased(product->getProductID());
    if (index == kPaidCard) return isBought ? Status::Completed : Status::Buy;
    if (!isBought) return Status::FreeLocked;
    const int gift = giftOf(index, gifts);
    // A gift already taken and a card without one both show as completed.
    return gift && canClaim(*sale, gift) ? Status::FreeUnlocked : Status::Completed;
}

Status inTurnCardStatus(const BundleSale* sale, int index) {
    if (!sale) return Status::None;
    const int bought = sale->getPurchasedCount();
    if (index <= bought) return Status::Completed;
    // After two purchases cards 1 and 2 are completed, card 3 is for sale and card 4 is locked.
    return index == bought + 1 ? Status::Buy : Status::Locked;
}

void claimGift(BundleSale* sale, int index, int gifts, const RewardList& rewards) {
    const int gift = giftOf(index, gifts);
    if (!sale || !gift || !canClaim(*sale, gift)) return;
    // Marked in the record before the credit, so that the one save below stores both.
    gift == 1 ? sale->claimFreeReward_1() : sale->claimFreeReward_2();
    // The purchased coins' scene: the gift is the purchase paid once more.
    DataManager::currentUser()->claimRewards(rewards, TACoinBonus::Purchase, true);
    DataManager::saveUserData();
}

}  // namespace plumvale
