/*
 * Reads the live bank of the current user into a plain value that later changes to the bank leave
 * alone.
 */
#include "store/piggy/PiggyBankOffer.h"

#include "store/piggy/PiggyBankParts.h"

namespace plumvale {

PiggyBankOffer PiggyBankOffer::current() {
    PiggyBankData* bank = piggyBank();
    // A running discount whose product is missing counts as no discount: the normal product is
    // sold and `originalProduct` stays null.
    IAPProduct* reduced = bank->isDiscountActive() ? bank->getDiscountProduct() : nullptr;
    return {
        .tier = std::max(1, bank->getPiggyID()),
        .savedCoins = bank->getSavedCoins(),
        .minCoins = bank->getMinCoins(),
        .maxCoins = bank->getMaxCoins(),
        .isDiscount = reduced != nullptr,
        .product = reduced ? reduced : bank->getIAPProduct(),
        .originalProduct = reduced ? bank->getIAPProduct() : nullptr,
    };
}

bool PiggyBankOffer::isAdvertised() {
    return piggyBank()->isActive() && !piggyBank()->isPurchased() && piggyBank()->isFull();
}

}  // namespace plumvale
