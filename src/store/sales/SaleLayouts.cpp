/*
 * Gives each way of selling its cards and its behaviour on top of SpecialSaleAlert_Base. The
 * constructors turn product ids into the list of cards, and each createView lets the base build
 * those cards before it adds a button or callbacks to them. The dialogs derived from
 * StayOpenSaleAlert present the goods themselves through showClaim, which afterwards asks
 * getCellStatus again; that is how the next card or a gift opens.
 */
#include "store/sales/SaleLayouts.h"

#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using Products = std::vector<Retained<IAPProduct>>;

// Keeps the products found, in the order of the ids, then brings the list to three entries. Of
// four found, the last one, the bundle, drops off; with two found, an empty third entry is added,
// so placeCell still spaces the row for three.
Products threeCardsOf(const std::vector<IAPProductID>& ids) {
    Products products;
    for (IAPProductID id : ids) {
        if (IAPProduct* product = findProduct(id)) products.push_back(product);
    }
    products.resize(3);
    return products;
}

}  // namespace

SpecialSaleAlert_Single::SpecialSaleAlert_Single(TAPayScene payScene, IAPProductID productID, SaleDialogSkin skin)
    : SpecialSaleAlert_Base(payScene, {findProduct(productID)}, std::move(skin)) {}

// SpecialSaleAlert_BuyAll

SpecialSaleAlert_BuyAll::SpecialSaleAlert_BuyAll(TAPayScene payScene, const std::vector<IAPProductID>& productIDs,
                                                 SaleDialogSkin skin)
    : SpecialSaleAlert_Base(payScene, threeCardsOf(productIDs), std::move(skin)),
      // By its id: if the store lacks the bundle, "Buy all" must not sell the last card in its place.
      buyAllProduct_(productIDs.empty() ? nullptr : findProduct(productIDs.back())) {}

bool SpecialSaleAlert_BuyAll::createView() {
    SpecialSaleAlert_Base::createView();
    createBuyAllMenuItem();
    return true;
}

void SpecialSaleAlert_BuyAll::createBuyAllMenuItem() {
    constexpr LabelStyle kStyle{
        .size = {60, {{lang::Cjk, 55}}}, .color = {255, 253, 63}, .outline = {{158, 10, 9}, 4}, .fitWidth = 500};
    auto* button = MenuItemSpriteExt::create("Common/button_buyAll.png", nullptr);
    place(makeLabel("SpecialOffer.BuyAll", kStyle), button, {kMid, perLanguage(205, {{lang::Hi, 195}})});
    addBuyAllMenuItem(button);
}

void SpecialSaleAlert_BuyAll::addBuyAllMenuItem(MenuItemSpriteExt* button) {
    place(button, menu_, {kMid, getBuyAllPositionY()})->setRepeatBonuceAction(true);
    button->setCallback(withClick([this] { buyAllMenuItemAction(); }));
    // updateProductPrice writes to this label without a check, so a dialog's buy-all button has to
    // be added through this method.
    buyAllPriceLabel_ = place(makePriceLabel("Font/StorePrice_1.fnt", buyAllProduct_, 700, 1.05f), button, {kMid, 105});
    sells(button, buyAllProduct_);
}

void SpecialSaleAlert_BuyAll::updateProductPrice() {
    buyAllPriceLabel_->setString(priceOf(buyAllProduct_));
    SpecialSaleAlert_Base::updateProductPrice();
}

// StayOpenSaleAlert

void StayOpenSaleAlert::didPurchaseCompleted() {
    // A purchase that did not succeed ends here and leaves the cards as they were.
    if (!isPurchaseSuccess()) return;
    showClaim(PurchaseSuccessLayer::createIAPTransaction(getPurchasedTransaction()));
    // A kept transaction would block the next purchase.
    setPurchasedTransaction(nullptr);
}

void StayOpenSaleAlert::showClaim(ClaimRewardsLayer* layer, std::function<void()> claimed) {
    layer->collectRewardCallback = collectRewardCallback;
    // Runs later, when the goods are claimed. `claimed` goes first, so that whatever it notes,
    // such as a gift taken, already counts when getCellStatus is asked for each card.
    layer->claimCallback = [this, claimed] {
        if (claimed) claimed();
        for (SpecialSaleCell* cell : cells_) cell->updateCell(getCellStatus(cell->getIndex()));
        claimedReward_ = true;
    };
    layer->showInNode(this);
}

// SpecialSaleAlert_SamePrice

SpecialSaleAlert_SamePrice::SpecialSaleAlert_SamePrice(TAPayScene payScene, const std::vector<IAPProductID>& productIDs,
                                                       SaleDialogSkin skin)
    : StayOpenSaleAlert(payScene, threeCardsOf(productIDs), std::move(skin)) {}

bool SpecialSaleAlert_SamePrice::createView() {
    StayOpenSaleAlert::createView();
    // The base knows no reply to a tap on a locked card, so each card is given one here, once the
    // base has made them.
    for (SpecialSaleCell* cell : cells_) cell->lockedCallback = [this](int) { onDidLockedMenuItem(); };
    return true;
}

// GiftSaleAlert

GiftSaleAlert::GiftSaleAlert(TAPayScene payScene, IAPProductID productID, int gifts, SaleDialogSkin skin)
    : StayOpenSaleAlert(payScene, Products(1 + gifts, findProduct(productID)), std::move(skin)), gifts_(gifts) {}

bool GiftSaleAlert::createView() {
    StayOpenSaleAlert::createView();
    // The callback's own argument is not used; the cell is captured because the handler needs its
    // status, product and index.
    for (SpecialSaleCell* cell : cells_) cell->freeCallback = [this, cell](int) { onDidFreeMenuItem(*cell); };
    return true;
}

// The constructor lists the paid product once for the sale and once for each gift, so a gift
// card's own product tells what it gives. With two gifts the list is {p, p, p}: card 1 is sold,
// cards 2 and 3 are free.
void GiftSaleAlert::onDidFreeMenuItem(const SpecialSaleCell& cell) {
    if (cell.getStatus() == Status::FreeLocked) {
        showLockedInfo(gifts_ > 1 ? "SpecialOffer.Tip1" : "SpecialOffer.Tip2");
    } else if (cell.getProduct()) {
        const RewardList rewards = rewardsOf(cell.getProduct());
        // The index and the rewards are copied into the callback, since the claim comes after this
        // method has returned.
        showClaim(ClaimRewardsLayer::create(rewards),
                  [this, index = cell.getIndex(), rewards] { onDidClaimFreeReward(index, rewards); });
    }
}

}  // namespace plumvale
