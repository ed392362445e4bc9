#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "liveops/FeatureIds.h"
#include "liveops/Reward.h"
#include "platform/analytics/TAIds.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPProduct;
class Level;

// What every selling screen does with a product. The store may lack any product, so each of these takes null.

/// Null when it is not on sale.
IAPProduct* findProduct(IAPProductID id);

/// Empty or zero without a product.
std::string priceOf(const IAPProduct* product);
int discountOf(const IAPProduct* product);
int rewardCountOf(const IAPProduct* product, RewardType type);
RewardList rewardsOf(const IAPProduct* product);

/// Asks the store for the product; an `IAPAlert` hears the answer. `level` is the one being played, if any, and
/// `coupon` the lucky coupon shown with the product.
void startPurchase(IAPProduct* product, TAPayScene scene, Level* level = nullptr,
                   LuckyCouponType coupon = LuckyCouponType::None);

/// Whether the device is online. If it is not, says so over `host`.
bool requireNetwork(Node* host);

}  // namespace plumvale
