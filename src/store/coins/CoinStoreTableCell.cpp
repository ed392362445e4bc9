/*
 * Gives the store's rows a common frame: a size taken from the row's kind, a menu laid over the
 * whole row for its buttons, a way to add a large background, and the animations for appearing and
 * leaving.
 */
#include "store/coins/CoinStoreTableCell.h"

#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {
namespace {

// Above what a row adds to itself later, so that a background does not cover the buttons.
constexpr int kCellMenuZOrder = 100;

}  // namespace

float rowHeight(CoinStoreCellType type, LuckyCouponType couponType) {
    return couponType == LuckyCouponType::None ? kindOfRow(type).height : kindOfRow(type).heightWithCoupon;
}

CoinStoreTableCell::CoinStoreTableCell(CoinStoreCellType type, const CoinStoreContext& context)
    : context_(context), cellMenu_(VTScrollMenu::create()) {
    init(kindOfRow(type).identifier);
    setContentSize({View::size().width, units(rowHeight(type, context.couponType))});
    // Without this the fades below would change the row alone and not the pictures in it.
    setCascadeOpacity(true);

    cellMenu_->setContentSize(getContentSize());
    cellMenu_->setCascadeOpacity(true);
    place(cellMenu_, this, kCentered, kCellMenuZOrder);
}

Node* CoinStoreTableCell::addBackground(const std::string& name) {
    return place(context_.pictures.show("Alert/CoinStoreLayer/" + name + ".webp"), this);
}

void CoinStoreTableCell::runShowAction(float delay) {
    setOpacity(0);
    setScale(0);
    run(act::sequence(act::delay(delay), act::sineOut(act::group(act::fadeIn(0.2f), act::scaleTo(0.2f, 1.05f))),
                      act::sineIn(act::scaleTo(0.2f, 1))));
}

void CoinStoreTableCell::runHiddenAction() {
    // A show action still waiting out its delay would otherwise bring the row back up to full
    // size.
    stopAllActions();
    run(act::group(act::sineIn(act::scaleTo(0.15f, 0.5f)), act::fadeOut(0.15f)));
}

void CoinStoreTableCell::setEnabled(bool enabled) {
    cellMenu_->setEnabled(enabled);
}

}  // namespace plumvale
