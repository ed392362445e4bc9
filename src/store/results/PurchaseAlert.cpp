/*
 * Shows the outcome of a purchase as a picture, a mark with a message and an OK button. The
 * product chooses the picture, and `successful_` chooses the title, the mark and the message.
 */
#include "store/results/PurchaseAlert.h"

#include "store/Goods.h"
#include "store/piggy/PiggyBankOffer.h"
#include "store/piggy/PiggyBankParts.h"
#include "ui/Widgets.h"
#include "ui/effects/LoopedArmature.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

// The first match wins, and a product that matches nothing falls back to the coins. A coin store
// bundle is named by its number: bundle 3 gives "Alert/PurchaseAlert/PurchaseIcon_3.webp".
std::string iconNameOf(IAPProductID id) {
    using Cfg = IAPProductCfg;
    if (Cfg::isSpecialOffer(id) || Cfg::isEndlessSale(id)) return "specialOffer";
    if (Cfg::isHolidaySale(id) || Cfg::isWeekendSale(id)) return "4";
    if (Cfg::isEnergySale(id)) return "EnergySale";
    if (Cfg::isStarChallenge(id)) return "StarChallenge";
    if (Cfg::isCoinStoreBundle(id)) return std::to_string(bundleNumberOf(id));
    if (Cfg::isUnlimitedLives2HR(id)) return "unlimitedLives";
    if (Cfg::isGoldenTicket(id)) return "GoldenTicket";
    return "coins";
}

}  // namespace

PurchaseAlert::PurchaseAlert(IAPProductID productID, bool successful)
    : AlertBoard({.backgroundFile = "AlertBg/AlertBg_3.webp", .closeFile = ""}),
      productID_(productID),
      successful_(successful) {}

std::string PurchaseAlert::getPurchaseIconFileName() const {
    // Piggy banks leave before `iconNameOf`, since their picture follows the tier of the current
    // offer and not the product alone.
    if (IAPProductCfg::isPiggyBank(productID_)) return piggyPictureFile(PiggyBankOffer::current().tier);
    return "Alert/PurchaseAlert/PurchaseIcon_" + iconNameOf(productID_) + ".webp";
}

bool PurchaseAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText(successful_ ? "Purchase.successful" : "Purchase.cancelled"));

    constexpr Spot kIconSpot{kMid, 880};
    place(makeIconShine(), this, kIconSpot);
    Node* icon = place(pictures_.show(getPurchaseIconFileName()), this, kIconSpot);
    // The piggy picture is not one of the purchase icons and is halved for this place.
    if (IAPProductCfg::isPiggyBank(productID_)) icon->setScale(0.5f);

    Node* mark = SpriteExt::create(successful_ ? "PurchaseAlert/success.png" : "PurchaseAlert/fail.png");
    Node* message = makeLabel(successful_ ? "Purchase.successfulInfo" : "Purchase.cancelledInfo",
                              kInfoStyle.sized(72).aligned(HAlign::Left).boxed(1000, 190));
    place(GridNode::create(units(20), mark, message), place("PurchaseAlert/bg.png", this, {kMid, 480}));

    place(makePositiveButton("Common.OK", [this] { dismissAlert(); }), menu_, {kMid, 210});
    return true;
}

}  // namespace plumvale
