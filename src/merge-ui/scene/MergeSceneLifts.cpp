#include "hub/top/MainTopCommonPanel.h"
#include "hub/top/TopBarButtons.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge-ui/store/MergeEnergyBoost.h"

// What a tutorial lifts out of the screen above its shadow: a card of the orders bar, a side panel, or a button. The
// screen lifts an element when the tutorial asks, puts it back when the player taps it, and then tells the tutorial.
// An element that is still up when the tutorial ends goes home first, as the overlay would take it along.

namespace plumvale {
namespace {

/// Above the overlay's shadow.
constexpr int kCardZOrder = 1;

using Element = MergeGameLayer::GuideElement;

struct Liftable {
    Element element;
    /// The element on the screen, when it may be lifted now; null otherwise.
    Node* (*find)(const MergeGameLayer& scene, int orderID);
    /// What the tutorial holds as lifted, and how it is told.
    Node* (*getter)(const MergeGuideLayer& guide);
    void (*setter)(MergeGuideLayer& guide, Node* element);
    /// A button goes into the overlay's menu, a card into the overlay itself; both go back into their own parent.
    bool isButton;
    /// What the tutorial is told once the player has tapped it and it is home.
    void (*report)(MergeGuideLayer& guide);
};

template <class Panel>
Panel* ifVisible(Panel* panel) {
    return panel && panel->isVisible() ? panel : nullptr;
}

const Liftable kLiftables[] = {
    {Element::OrderCard,
     [](const MergeGameLayer& scene, int orderID) -> Node* {
         MergeOrderPanel* card = scene.getOrderLayer() ? scene.getOrderLayer()->getOrderPanel(orderID) : nullptr;
         return card && card->canSubmitOrder() ? card : nullptr;
     },
     [](const MergeGuideLayer& guide) -> Node* { return guide.getMaskOrderPanel(); },
     [](MergeGuideLayer& guide, Node* card) { guide.setMaskOrderPanel(static_cast<MergeOrderPanel*>(card)); }, false,
     [](MergeGuideLayer& guide) { guide.didSubmitOrder(); }},
    {Element::BuildingPanel,
     [](const MergeGameLayer& scene, int) -> Node* {
         return scene.getOrderLayer() ? ifVisible(scene.getOrderLayer()->getBuildingPanel()) : nullptr;
     },
     [](const MergeGuideLayer& guide) -> Node* { return guide.getMaskBuildingPanel(); },
     [](MergeGuideLayer& guide, Node* panel) { guide.setMaskBuildingPanel(static_cast<MergeBuildingPanel*>(panel)); },
     true, [](MergeGuideLayer& guide) { guide.didClickBuildingPanel(); }},
    {Element::TempInventoryPanel,
     [](const MergeGameLayer& scene, int) -> Node* {
         return scene.getOrderLayer() ? ifVisible(scene.getOrderLayer()->getTempInventoryPanel()) : nullptr;
     },
     [](const MergeGuideLayer& guide) -> Node* { return guide.getMaskTempInventoryPanel(); },
     [](MergeGuideLayer& guide, Node* panel) {
         guide.setMaskTempInventoryPanel(static_cast<MergeTempInventoryPanel*>(panel));
     },
     true, [](MergeGuideLayer& guide) { guide.didClickTempInventoryPanel(); }},
    {Element::InventoryButton,
     [](const MergeGameLayer& scene, int) -> Node* { return ifVisible(scene.getInventoryItem()); },
     [](const MergeGuideLayer& guide) -> Node* { return guide.getMaskInventoryItem(); },
     [](MergeGuideLayer& guide, Node* button) { guide.setMaskInventoryItem(static_cast<MenuItemSpriteExt*>(button)); },
     true, [](MergeGuideLayer& guide) { guide.didClickInventoryItem(); }},
    {Element::ShopButton,
     [](const MergeGameLayer& scene, int) -> Node* { return scene.getTopCommonPanel()->getMainShopItem(); },
     [](const MergeGuideLayer& guide) -> Node* { return guide.getMaskShopItem(); },
     [](MergeGuideLayer& guide, Node* button) { guide.setMaskShopItem(static_cast<MenuItemSpriteExt*>(button)); }, true,
     [](MergeGuideLayer& guide) { guide.didClickShopItem(); }},
    {Element::EnergyBoostButton, [](const MergeGameLayer& scene, int) -> Node* { return scene.getEnergyBoostItem(); },
     [](const MergeGuideLayer& guide) -> Node* { return guide.getMaskEnergyBoostItem(); },
     [](MergeGuideLayer& guide, Node* button) {
         guide.setMaskEnergyBoostItem(static_cast<MenuItemSpriteExt*>(button));
     },
     true, [](MergeGuideLayer& guide) { guide.didClickEnergyBoostItem(); }},
};
static_assert(std::size(kLiftables) == static_cast<std::size_t>(Element::Count));

const Liftable& liftable(Element element) {
    return kLiftables[static_cast<std::size_t>(element)];
}

}  // namespace

void MergeGameLayer::onMaskElement(GuideElement element, int orderID) {
    const Liftable& row = liftable(element);
    GuideLift& lift = guideLifts_[static_cast<std::size_t>(element)];
    if (!guideLayer_ || lift.isLifted()) return;
    Node* found = row.find(*this, orderID);
    if (!found) return;
    row.setter(*guideLayer_, found);
    if (row.isButton) {
        lift.lift(static_cast<MenuItemSpriteExt*>(found), guideLayer_);
    } else {
        lift.lift(found, guideLayer_, kCardZOrder);
        // The bar beneath takes no taps while the tutorial runs; the lifted card does.
        static_cast<MergeOrderPanel*>(found)->setEnabled(true);
    }
}

bool MergeGameLayer::onClearMaskElement(GuideElement element, const Node* tapped) {
    if (!guideLayer_) return true;
    const Liftable& row = liftable(element);
    if (!tapped || row.getter(*guideLayer_) != tapped) return false;
    guideLifts_[static_cast<std::size_t>(element)].putBack();
    row.report(*guideLayer_);
    return true;
}

void MergeGameLayer::putBackGuideElements() {
    for (GuideLift& lift : guideLifts_) lift.putBack();
}

void MergeGameLayer::connectGuideLifts() {
    MergeGuideLayer* guide = guideLayer_;
    guide->orderCallback = [this](int orderID) { onMaskElement(GuideElement::OrderCard, orderID); };
    guide->buildingCallback = [this] { onMaskElement(GuideElement::BuildingPanel); };
    guide->tempInventoryCallback = [this] { onMaskElement(GuideElement::TempInventoryPanel); };
    guide->inventoryCallback = [this] { onMaskElement(GuideElement::InventoryButton); };
    guide->shopCallback = [this] { onMaskElement(GuideElement::ShopButton); };
    guide->energyBoostCallback = [this] { onMaskElement(GuideElement::EnergyBoostButton); };
}

}  // namespace plumvale
