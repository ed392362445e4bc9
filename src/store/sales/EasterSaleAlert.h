#pragma once

#include "store/sales/HolidaySaleAlert.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/buttons/StretchedButton.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

/// A long green button with a price, which reads Bought once its bundle is the player's. Its tag is the number of its
/// cell.
class EasterSaleItem : public StretchedButton {
public:
    /// The title is shown as it stands.
    static EasterSaleItem* createWithPrice(const std::string& title, MenuCallback callback) {
        auto* item = make<EasterSaleItem>();
        return item->initWithTitle(title, std::move(callback)) ? item : nullptr;
    }
    bool initWithTitle(const std::string& title, MenuCallback callback);

    void updateTitle(const std::string& title);
    /// Only once the bundle has been credited: a price that waits for the store stays a price, greyed.
    void setBought(bool bought);

    LabelExt* getPriceLabel() const { return priceLabel_; }

private:
    void createTitleLabel();

    LabelExt* priceLabel_ = nullptr;
    LabelExt* boughtLabel_ = nullptr;
};

/// The Easter sale: a small bundle and a large one in two cells, under a bunny, each with its own button. Each sells
/// once; a bought cell's button reads Bought. The dialog closes after a purchase.
class EasterSaleAlert : public HolidaySaleAlert {
public:
    static EasterSaleAlert* create() { return buildAlert<EasterSaleAlert>(); }
    EasterSaleAlert();

    void load() override;
    Node* createBackgroundNode() override;
    bool createView() override;

    void updateBuyStatus();
    EasterSaleItem* getBuyItem(int cell) const { return cell == 1 ? buyItem_1 : buyItem_2; }

protected:
    void updateProductPrice() override;

private:
    /// A cell's frame, with its discount and its button.
    Node* createCellBg(int cellIndex, float cellHeight, float panelHeight);
    void createCell_1();
    void createCell_2();
    void createFigure();
    void onClickBuyMenuItem(MenuItem* sender);
    IAPProduct* productOf(int cell) const { return cell == 1 ? cellProduct_1 : cellProduct_2; }

    ScopedPictures pictures_;
    ScopedSpine figure_{UISpineFileID::EasterSaleDog};
    Retained<IAPProduct> cellProduct_1;
    Retained<IAPProduct> cellProduct_2;
    EasterSaleItem* buyItem_1 = nullptr;
    EasterSaleItem* buyItem_2 = nullptr;
};

}  // namespace plumvale
