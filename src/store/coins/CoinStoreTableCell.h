#pragma once

#include "store/coins/CoinStoreRows.h"
#include "ui-lib/scroll/VTTableLayerCell.h"
#include "ui/screen/Listening.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace plumvale {

class IAPProduct;
class ScopedPictures;

/// What the rows of one coin store have in common.
struct CoinStoreContext {
    /// The store's, so that scrolling never reads a picture twice.
    ScopedPictures& pictures;
    LuckyCouponType couponType;
};

/// A row of the coin store. On its own it is one of the two spacers.
class CoinStoreTableCell : public Listening<VTTableLayerCell> {
public:
    CoinStoreTableCell(CoinStoreCellType type, const CoinStoreContext& context);

    /// Fills the row, when it is new and whenever the table hands it back. Leaving the table stops its clocks.
    virtual void reload(IAPProduct*) {}
    /// The button that buys the product of the last `reload`, in a row that sells one.
    virtual MenuItem* buyButton() const { return nullptr; }

    void runShowAction(float delay);
    void runHiddenAction();
    void setEnabled(bool enabled);

protected:
    /// One of the store's large pictures, in the middle of the row.
    Node* addBackground(const std::string& name);

    CoinStoreContext context_;
    Menu* cellMenu_;
};

using HeaderTableCell = CoinStoreTableCell;
using FooterTableCell = CoinStoreTableCell;

/// In units.
float rowHeight(CoinStoreCellType type, LuckyCouponType couponType);

}  // namespace plumvale
