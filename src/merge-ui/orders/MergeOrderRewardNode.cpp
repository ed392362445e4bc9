/*
 * Builds a reward's line once, with an icon chosen by the reward's type and the count beside it.
 * Nothing here refreshes it later, so MergeOrderPanel makes new nodes when an order's rewards are
 * updated.
 */
#include "merge-ui/orders/MergeOrderRewardNode.h"

#include "merge/orders/MergeOrderItem.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {
namespace {

constexpr float kItemIconScale = 0.45f;
constexpr float kCashIconScale = 0.55f;

}  // namespace

MergeOrderRewardNode* MergeOrderRewardNode::create(MergeOrderReward* reward) {
    auto* node = make<MergeOrderRewardNode>();
    return node->initNode(reward) ? node : nullptr;
}

bool MergeOrderRewardNode::initNode(MergeOrderReward* reward) {
    if (!reward) return false;
    orderReward_ = reward;
    setContentSize(unitSize(200, 80));
    setCascadeOpacity(true);
    switch (reward->getRewardType()) {
        case OrderRewardType::Item: {
            // The picture's own scale is multiplied in, so a picture with a scale of 0.8 is drawn
            // at 0.36.
            const ItemID id = reward->getItemID();
            place(MergeItemRes::getItemSpriteFrameName(id, reward->getItemLevel()), this, {40, kMid})
                ->setScale(MergeItemRes::getItemResScale(id) * kItemIconScale);
            break;
        }
        case OrderRewardType::Cash:
            place("MergeCommon/icon_cash.png", this, {40, kMid})->setScale(kCashIconScale);
            break;
        // Leaves the count standing without an icon.
        case OrderRewardType::None: break;
    }
    auto* count =
        VTLabelSpriteFrame::create(formatText("+%d", reward->getRewardCount()), "MergeGameLayer/Order/RewardNumber/");
    // Held to 120 wide around 140, the number ends by 200, the line's full width.
    count->setPerfectWidth(units(120));
    place(count, this, {140, kMid});
    return true;
}

}  // namespace plumvale
