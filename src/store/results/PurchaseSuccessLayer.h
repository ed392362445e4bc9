#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {

/// Presents the goods of a purchase, which have been credited already.
class PurchaseSuccessLayer : public ClaimRewardsLayer {
public:
    static PurchaseSuccessLayer* createIAPTransaction(IAPTransaction* transaction);
    static PurchaseSuccessLayer* create(RewardList rewards) {
        return buildAlert<PurchaseSuccessLayer>(std::move(rewards));
    }
    using ClaimRewardsLayer::ClaimRewardsLayer;

protected:
    void showTitle() override;
    void showInfo() override;

private:
    ScopedPictures pictures_;
};

}  // namespace plumvale
