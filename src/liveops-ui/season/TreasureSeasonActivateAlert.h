#pragma once

#include <array>
#include <string>

#include "store/IAPAlert.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

class IAPProduct;
class LabelExt;

/// The numbers on the golden ticket's five pictures, fixed by the season; an empty one has none. The first is in
/// hours and carries the hour's sign.
std::array<std::string, 5> goldenTicketNumbers(int seasonID);

/// Sells the golden ticket, which unlocks the golden cards of the season: five pictures of what they hold, three
/// lines of what else comes with it, and a button with the price. It credits nothing itself.
class TreasureSeasonActivateAlert : public OfferAlert {
public:
    static TreasureSeasonActivateAlert* create() { return buildAlert<TreasureSeasonActivateAlert>(); }
    TreasureSeasonActivateAlert();

    void load() override;
    bool createView() override;
    LabelExt* getPriceLabel() const { return priceLabel_; }
    MenuItemSpriteExt* getBuyMenuItem() const { return buyItem_; }

protected:
    bool isShowCloseMenuItem() const override { return false; }
    void updateProductPrice() override;
    bool isCanHandleProduct(IAPProductCfg* cfg) override;

private:
    void createBonusGrid();
    void createBonusLines();
    void menuItemAction();

    ScopedPictures pictures_;
    Retained<IAPProduct> product_;
    LabelExt* priceLabel_ = nullptr;
    MenuItemSpriteExt* buyItem_ = nullptr;
};

}  // namespace plumvale
