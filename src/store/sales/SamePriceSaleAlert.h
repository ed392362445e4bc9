#pragma once

#include <string>
#include <vector>

#include "store/sales/HolidaySaleAlert.h"

namespace plumvale {

/// The badge of a same-price card past the first: how much more it holds than the first, "100%" and "200%" whatever
/// the discount, over the word "More". Lengths are in units.
struct SamePriceBadge {
    struct Label {
        LabelStyle style{};
        Spot spot = kCentered;
        /// The point of the label at its spot: a word set by its top takes further lines downwards.
        Vec2 anchorPoint = anchor::kCenter;
    };

    /// A frame; "{0}" is the card's number less one.
    std::string picture{};
    /// On the card.
    Spot spot = kCentered;
    Label percent{};
    Label word{};
    /// The ink of each card's labels, from the second card on; the styles' serves past the list's end.
    std::vector<Color> cardOutlines{};
    float rotation = 0;
    /// The point of the picture that stays where it is where it grows to hold the words, as `DiscountOptions` says.
    Vec2 growsFrom = anchor::kCenter;
};

/// A same-price card with its badge.
class SamePriceSaleCell : public SpecialSaleCell {
public:
    static SamePriceSaleCell* create(int index, IAPProduct* product, SaleCardSkin skin, SamePriceBadge badge) {
        return build<SamePriceSaleCell>(index, product, std::move(skin), std::move(badge));
    }
    bool init(int index, IAPProduct* product, SaleCardSkin skin, SamePriceBadge badge);

protected:
    void createDiscountNode() override;

private:
    SamePriceBadge badge_;
};

/// A holiday's three cards at one price, bought in turn, which say how much more each holds.
class SamePriceSaleAlert : public HolidaySaleAlert_SamePrice {
public:
    SamePriceSaleAlert(HolidaySaleID id, const std::vector<IAPProductID>& productIDs, SaleDialogSkin skin,
                       SamePriceBadge badge)
        : HolidaySaleAlert_SamePrice(id, productIDs, std::move(skin)), badge_(std::move(badge)) {}

protected:
    SpecialSaleCell* createCell(int index, IAPProduct* product) override {
        return placeCell(SamePriceSaleCell::create(index, product, skin_.card, badge_));
    }

private:
    SamePriceBadge badge_;
};

}  // namespace plumvale
