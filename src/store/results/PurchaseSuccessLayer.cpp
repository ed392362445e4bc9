/*
 * Turns a transaction into the list of goods it brought and shows them under a localized title
 * picture, with a line of confirmation below.
 */
#include "store/results/PurchaseSuccessLayer.h"

#include "liveops/sales/LuckyCouponData.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/Purchase.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"

namespace plumvale {

PurchaseSuccessLayer* PurchaseSuccessLayer::createIAPTransaction(IAPTransaction* transaction) {
    RewardList goods;
    for (const Reward* reward : rewardsOf(transaction ? transaction->getProduct() : nullptr)) {
        // Scaled by the quantity first, so the coupon raises the whole sum of coins: 100 coins
        // bought three times go into `raiseCoins` as 300.
        int count = reward->getCount() * transaction->getQuantity();
        if (reward->getType() == RewardType::Coins)
            count = LuckyCouponData::raiseCoins(count, transaction->getCouponType());
        goods.push_back(Reward::create(reward->getType(), count, reward->getItemID(), reward->getItemLevel()));
    }
    return create(std::move(goods));
}

void PurchaseSuccessLayer::showTitle() {
    const std::string file = VTLocalizedFile::sharedInstance()->getLocalizedFile(
        "Alert/PurchaseAlert/PurchaseSuccessful/PurchaseSuccessful.webp", true);
    NodeUtil::runShowAction(place(pictures_.show(file), this, {kMid, getTitlePositionY()}), 0.1f);
}

void PurchaseSuccessLayer::showInfo() {
    LabelExt* info = createInfoLabel(gameText("Purchase.successfulInfo"));
    info->setPerfectWidth(units(1160));
    Node* row = GridNode::create(units(10), SpriteExt::create("Common/tick.png"), info);
    // Hangs below the rewards, so `rewardsHeight_` must be known by now: at 600 the row lies 300 +
    // 180 = 480 under the middle.
    NodeUtil::runShowAction(place(row, this, {kMid, kMid - rewardsHeight_ / 2 - 180}), 0.2f);
}

}  // namespace plumvale
