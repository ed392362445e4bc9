#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

class IAPProduct;
class Level;

/// Travels with a purchase from the screen that sells it to the crediting, which completes and sends it.
class TAEventPay : public Object {
public:
    TAEventPay() = default;
    TAEventPay(IAPProduct* product, TAPayScene scene);
    static TAEventPay* create() { return make<TAEventPay>(); }
    static TAEventPay* create(IAPProduct* product, TAPayScene scene) { return make<TAEventPay>(product, scene); }

    bool isSameProduct(const IAPProduct* product) const;
    void setLevel(TALevelType type, int sceneID, int id);
    /// The level being played, if any.
    void setLevel(Level* level);

    int getQuantity() const { return quantity_; }
    void setQuantity(int quantity) { quantity_ = quantity; }

    std::string productIdentifier;
    std::string productName;
    float priceUSD = 0;
    /// In one unit of the product.
    int coins = 0;

    TAPayScene payScene = TAPayScene::None;
    int userLevel = 0;
    TALevelType levelType = TALevelType::Other;
    int levelSceneID = 1;
    int levelID = 0;

    std::string transactionID;
    bool isFirstPay = false;
    /// The balance before the purchase.
    int userCoins = 0;

private:
    int quantity_ = 1;
};

}  // namespace plumvale
