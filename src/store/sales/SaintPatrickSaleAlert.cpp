/*
 * Dresses the buy-all dialog with a title picture and two side pictures. createView makes the side
 * pictures hidden; moveSides then places and slides them, driven by the dialog's show and dismiss
 * actions. They are children of the dialog but take their places from the window, so moveSides
 * works out the window's corners anew on each call.
 */
#include "store/sales/SaintPatrickSaleAlert.h"

#include "ui/Kit.h"
#include "ui/effects/LoopedArmature.h"

namespace plumvale {
namespace {

constexpr int kSidesZOrder = 20;
constexpr float kSideSeconds = 0.3f;
constexpr int kSideActionTag = 206;
constexpr LabelStyle kTitle = LabelStyle{.size = 120,
                                         .color = {254, 255, 177},
                                         .outline = {{0, 109, 41}, 8},
                                         .shadow = {{0, 85, 32}, 0, -4},
                                         .fitWidth = 1350}
                                  .arched({1700, {{lang::Ru, 1800}}});
constexpr LabelStyle kInfo{.size = {75, {{lang::Th, 85}}}, .outline = {{57, 11, 0}, 4}, .fitWidth = 1350};

}  // namespace

bool SaintPatrickSaleAlert::createView() {
    HolidaySaleAlert_BuyAll::createView();
    Node* title = place(pictures_.show("Alert/HolidaySale/SaintPatrickSaleTitle.webp"), this, {kMid, 2500});
    place(makeIconShine(), title, {kMid, 450}, -1);
    place(makeLabel("SaintPatrickSale.Title", kTitle), title, {kMid, perLanguage(380, {{lang::Hi, 360}})});
    Node* info = place(makeLabel("SpecialOffer.Info1", kInfo), this, {kMid, 2110});
    // The cards exist only once the base's createView has run. The base keeps their badges clear
    // of the skin's own texts, but it does not know this title and info line.
    for (SpecialSaleCell* cell : cells_) cell->keepBadgeUnder({title, info});

    // On the dialog itself, where the container's scale and entrance do not move them.
    leftBgNode_ = pictures_.show("Alert/HolidaySale/SaintPatrickBg_1.webp");
    rightBgNode_ = pictures_.show("Alert/HolidaySale/SaintPatrickBg_2.webp");
    // With the anchors in the outer bottom corners, each picture can be set right on a corner of
    // the window, and its scale makes it grow inwards and upwards.
    leftBgNode_->setAnchorPoint(anchor::kBottomLeft);
    rightBgNode_->setAnchorPoint(anchor::kBottomRight);
    for (Node* side : {leftBgNode_, rightBgNode_}) {
        side->setScale(alertContainerScale());
        addChildInLayer(side, kSidesZOrder);
        side->setVisible(false);
    }
    return true;
}

void SaintPatrickSaleAlert::moveSides(bool shown) {
    // The window's corners in the dialog's own coordinates, in which its children are placed.
    const Vec2 bottomLeft = toLocal({0, 0});
    const Vec2 bottomRight = toLocal({View::size().width, 0});
    for (auto [side, x] : {std::pair{leftBgNode_, bottomLeft.x}, {rightBgNode_, bottomRight.x}}) {
        if (!side) continue;
        // At this height the picture's top just meets the window's bottom edge: a picture 600 high
        // at scale 0.5 starts 300 below it.
        const float below = bottomLeft.y - side->height() * side->getScaleY();
        // The first call sets the starting place, so that the picture rises from out of sight.
        // Later calls go on from wherever it stands.
        if (!side->isVisible()) {
            side->setPosition({x, below});
            side->setVisible(true);
        }
        // A dismissal during the rise would otherwise leave two moves working against each other
        // on one picture.
        side->stopActionByTag(kSideActionTag);
        side->run(act::sineOut(act::moveTo(kSideSeconds, {x, shown ? bottomLeft.y : below})), kSideActionTag);
    }
}

void SaintPatrickSaleAlert::runShowAlertAction(Animation animation) {
    HolidaySaleAlert_BuyAll::runShowAlertAction(animation);
    moveSides(true);
}

void SaintPatrickSaleAlert::runDismissAlertAction(Animation animation, bool callDone) {
    moveSides(false);
    HolidaySaleAlert_BuyAll::runDismissAlertAction(animation, callDone);
}

}  // namespace plumvale
