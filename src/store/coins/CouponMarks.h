#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// The coins that a product holds without the coupon, struck through.
class CoinsDiscountLabel : public Node {
public:
    static CoinsDiscountLabel* create(int coins) { return make<CoinsDiscountLabel>(coins); }
    explicit CoinsDiscountLabel(int coins);

    void updateCoins(int coins);
    std::string getCoinsString() const;

private:
    VTLabelSpriteFrame* coinsLabel_;
    Node* lineSprite_;
    int coins_ = 0;
};

/// The sash across a row's corner that says how much the coupon adds.
class CoinsDiscountBanner : public Node {
public:
    static CoinsDiscountBanner* create(int percent) { return make<CoinsDiscountBanner>(percent); }
    explicit CoinsDiscountBanner(int percent);
};

}  // namespace plumvale
