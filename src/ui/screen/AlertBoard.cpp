/*
 * Takes a dialog from building through entrance and exit to removal, and keeps the items at its
 * edges on the screen. initAlert builds everything with the menu off; showInNode adds the dialog
 * to a parent and starts the entrance, whose end in showActionDone turns input on; dismiss turns
 * it off and leads to dismissActionDone, which removes the dialog. didShow_ and didDismiss_ let
 * each way run once. A pushed dialog is a child of the one beneath, which slides out but stays in
 * the tree. The measuring methods work out where items will stand at rest, so they can be used
 * before the dialog is shown.
 */
#include "ui/screen/AlertBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/graphics/ColorLayer.h"
#include "engine/text/Label.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/PictureFaces.h"
#include "ui/screen/AlertMotion.h"

namespace plumvale {
namespace {

constexpr float kShadowFadeSeconds = 0.3f;
/// In screens: it must still cover everything when the dialog is off centre.
constexpr float kShadowSize = 1.5f;
constexpr Size kCloseTouchSize = unitSize(120, 120);
// One below the menu's order, so that buttons are drawn over the title plate.
constexpr int kTitleZOrder = LayerBoard::kMenuZOrder - 1;
/// In units from the foot of the title plate: the middle of its face.
constexpr float kTitleFaceMiddle = 127;
constexpr int kEntranceActionTag = 8889;
/// In points: what an item at an edge of the dialog keeps from the screen's edge, where it would reach past it.
constexpr float kEdgeRoom = 2;

/// What a player reads or taps of a node, in its parent's points.
Rect takenBox(const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node)) return node.getBoundingBox();
    // A node without ink falls back to its plain box.
    return inkOf(node).value_or(node.getBoundingBox());
}

PurchaseResultAlerts& purchaseResultAlerts() {
    // Made on first use, so it does not depend on the order in which other statics are set up.
    static PurchaseResultAlerts alerts;
    return alerts;
}

void fadeShadow(Node* shadow, int opacity, bool animated) {
    // A fade still running would go on writing the opacity, as when a dialog is dismissed while
    // its shadow is fading in.
    shadow->stopAllActions();
    if (animated) {
        shadow->run(act::fadeTo(kShadowFadeSeconds, opacity));
    } else {
        shadow->setOpacity(opacity);
    }
}

/// Widens the box to the ink of the glyphs of the texts in the node, which the marks above and below a line can take
/// beyond it.
void addGlyphInk(const Node& node, const Transform& toSpace, Rect& box) {
    // A hidden node ends the walk for its whole subtree, since nothing under it is drawn.
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        for (const Label::GlyphInk& glyph : label->glyphInks()) box = box.united(toSpace.applyToRect(glyph.box));
    }
    // Each level multiplies in the child's own transform, so the glyph boxes of deep labels still
    // come out in the space of the first call.
    for (const Node* child : node.ownChildren()) addGlyphInk(*child, toSpace * child->toParentTransform(), box);
}

}  // namespace

// Building

AlertBoard::AlertBoard(AlertOptions options) : options_(std::move(options)) {
    listen(kCustomEvent_UpdatedLanguage, [this] { listenUpdatedLanguage(); });
}

bool AlertBoard::initAlert() {
    load();
    setBackgroundNode(createBackgroundNode());
    // The scale must be set before createView, because placing the close button measures it
    // through the container's transform.
    if (layerContainer_) layerContainer_->setScale(alertContainerScale());
    return createView();
}

void AlertBoard::load() {
    ResourceManager::loadTextureForKey(kCommonSheet);
}

bool AlertBoard::createView() {
    // A second call stops here, so the shadow and the close button are not built twice.
    if (getLayerCreated()) return true;
    enableTouch();
    LayerBoard::createView();
    // The menu waits for showActionDone, so no button reacts during the entrance.
    menu_->setEnabled(false);
    createShadowLayer();
    createCloseMenuItem();
    return true;
}

Node* AlertBoard::createBackgroundNode() {
    if (options_.backgroundFile.empty()) {
        return options_.containerSize == Size() ? nullptr : Node::create(units(options_.containerSize));
    }
    if (options_.backgroundSize == Size()) return NodeUtil::createBackgroundNode(options_.backgroundFile);
    return NodeUtil::createBackgroundNode(options_.backgroundFile, units(options_.backgroundSize));
}

void AlertBoard::createShadowLayer() {
    if (shadowLayer_ || options_.shadowOpacity == 0) return;
    // The member is set before place adds the layer: attachChild knows the shadow by this pointer
    // and keeps it out of the container, with whose scale and motion it would otherwise go.
    shadowLayer_ = ColorLayer::create(color::kBlack.withAlpha(options_.shadowOpacity), View::size() * kShadowSize);
    place(shadowLayer_, this, kCentered, -1);
}

void AlertBoard::createCloseMenuItem() {
    if (!isShowCloseMenuItem() || options_.closeFile.empty()) return;
    const Vec2 offset = options_.closeOffset;
    // A closePosition of zero counts as not given, and the button then hangs from the top right
    // corner.
    const Spot spot = options_.closePosition != Vec2() ? Spot(units(options_.closePosition))
                                                       : Spot(kRightEdge + offset.x, kTopEdge + offset.y);
    auto* close = MenuItemSpriteExt::create(
        options_.closeFile, [this] { closeMenuItemAction(); }, kCloseTouchSize);
    placeCloseButton(close, menu_, spot);
}

MenuItemSpriteExt* AlertBoard::placeCloseButton(MenuItemSpriteExt* button, Node* parent, Spot spot) {
    closeMenuItem_ = place(button, parent, spot);
    // First the button comes onto the screen, then out of the insets. The second distance is kept
    // in closeLift_, so that moveTogether later adds only what is still lacking.
    keepOnScreen(*closeMenuItem_);
    closeLift_ = safeRoomLift(std::array<const Node*, 1>{closeMenuItem_});
    moveOnScreen(*closeMenuItem_, closeLift_);
    return closeMenuItem_;
}

// The safe room

Rect AlertBoard::atRest(const Node& item, const std::function<Rect(const Transform&)>& inDialog) const {
    // At rest the dialog's middle stands where `showInNode` puts it, and the container has its own scale.
    const Vec2 restOrigin = room().center() + containerOffset() - center();
    // The inverse cancels wherever the dialog stands now, so the result is the same before and
    // after showInNode. The container's current transform still counts.
    const Rect box = inDialog(toWorldTransform().inverse() * item.getParent()->toWorldTransform());
    return {box.origin + restOrigin, box.size};
}

Rect AlertBoard::boxAtRest(const Node& item) const {
    return atRest(item, [&item](const Transform& toDialog) {
        Rect box = toDialog.applyToRect(item.getBoundingBox());
        addGlyphInk(item, toDialog * item.toParentTransform(), box);
        return box;
    });
}

Rect AlertBoard::takenBoxAtRest(const Node& item) const {
    return atRest(item, [&item](const Transform& toDialog) { return toDialog.applyToRect(takenBox(item)); });
}

float AlertBoard::safeRoomLift(std::span<const Node* const> items) const {
    const Rect screen({}, View::size());
    const Rect safe = VTResolutionManager::getSafeWinRect();
    float lift = 0;
    float drop = 0;
    for (const Node* item : items) {
        // Only the part on the screen is measured. A null item, or one wholly above or below the
        // screen, has no height left and asks for no move.
        const Rect box = item ? boxAtRest(*item).intersection(screen) : Rect();
        if (box.size.height <= 0) continue;
        // With a safe room from 34 to 800, a box whose bottom is at 20 needs a lift of 14, and one
        // whose top is at 830 a drop of 30. Together they give 14 - 30 = -16, which is downwards.
        lift = std::max(lift, safe.bottom() - box.bottom());
        drop = std::max(drop, box.top() - safe.top());
    }
    // A group taller than the room shares what it lacks between the two edges.
    return lift - drop;
}

void AlertBoard::keepOnScreen(Node& item) const {
    const Rect box = atRest(item, [&item](const Transform& toDialog) {
        return toDialog.applyToRect(inkOf(item).value_or(item.getBoundingBox()));
    });
    const auto inward = [](float low, float high, float length) {
        // On a length of 400, a box starting at -3 moves by 5 and one ending at 405 by -7. If both
        // ends reach past, the low end decides.
        if (low < kEdgeRoom) return kEdgeRoom - low;
        return high > length - kEdgeRoom ? length - kEdgeRoom - high : 0.f;
    };
    const Size screen = View::size();
    const Vec2 by(inward(box.left(), box.right(), screen.width), inward(box.bottom(), box.top(), screen.height));
    if (by == Vec2()) return;
    const Node* parent = item.getParent();
    // The shift is in screen points, so it is added in world space: under a parent scaled to 0.5,
    // 10 points on the screen are 20 of the parent's.
    item.setPosition(parent->toLocal(parent->toWorld(item.getPosition()) + by));
}

bool AlertBoard::standsHigh(const Node& item) const {
    return boxAtRest(item).center().y > View::size().height / 2;
}

void AlertBoard::keepEdgesToSafeRoom(std::initializer_list<Node*> measured, std::initializer_list<Node*> moved) {
    keepEdgesToSafeRoom(std::span(measured.begin(), measured.size()), std::span(moved.begin(), moved.size()));
}

void AlertBoard::keepEdgesToSafeRoom(std::span<Node* const> measured, std::span<Node* const> moved) {
    for (const bool high : {true, false}) {
        const auto onEdge = [&](const Node* item) { return item && standsHigh(*item) == high; };
        std::vector<const Node*> edgeMeasured;
        // The measured items alone decide the distance; the moved ones follow it, whether or not
        // they need it themselves.
        std::ranges::copy_if(measured, std::back_inserter(edgeMeasured), onEdge);
        std::vector<Node*> edgeMoved;
        std::ranges::copy_if(moved, std::back_inserter(edgeMoved), onEdge);
        // The close button goes with the upper group even if the caller does not name it, and the
        // search keeps it from being listed twice.
        if (high && closeMenuItem_ && std::ranges::find(edgeMoved, closeMenuItem_) == edgeMoved.end()) {
            edgeMoved.push_back(closeMenuItem_);
        }
        moveTogether(safeRoomLift(edgeMeasured), edgeMoved);
    }
}

void AlertBoard::moveTogether(float lift, std::span<Node* const> items) {
    for (Node* item : items) {
        if (item != closeMenuItem_) {
            moveOnScreen(*item, lift);
            continue;
        }
        // The close button has kept to the room on its own already: it goes on only as far as the others go further.
        const float further = std::abs(lift) > std::abs(closeLift_) ? lift : closeLift_;
        // If the button has gone -20 and the group needs -30, it moves by the remaining -10. If
        // the group needs only -12, it stays where it is.
        moveOnScreen(*item, further - closeLift_);
        closeLift_ = further;
    }
    // A text keeps to the face of the picture under it, which may have moved beside it.
    if (lift != 0) std::ranges::for_each(items, keepOnFaceBeneath);
}

void AlertBoard::moveOnScreen(Node& item, float lift) {
    if (lift == 0) return;
    const Node* parent = item.getParent();
    item.setPosition(parent->toLocal(parent->toWorld(item.getPosition()) + Vec2{0, lift}));
}

Node* AlertBoard::createTileBgNode() {
    return NodeUtil::createBackgroundNode("Common/AlertTitleBg_1_1.webp");
}

void AlertBoard::updateAlertTitleLabel(const std::string& text, bool recreate) {
    if (!titleBgNode_) {
        titleBgNode_ = place(createTileBgNode(), this, {kMid, kTopEdge - 60}, kTitleZOrder);
        titleBgNode_->setCascadeOpacity(true);
        titleBgNode_->setCascadeColor(true);
    }
    // A new string alone keeps the label and its font; only a recreation goes on to remove the old
    // label and make another.
    if (titleLabel_ && !recreate) return titleLabel_->setString(text);
    if (titleLabel_) titleLabel_->removeFromParent();
    // The plate's face holds it off the rim, with the marks above and below its line.
    titleLabel_ = place(makeText(text, kTitleStyle), titleBgNode_, {kMid, kTitleFaceMiddle});
}

float AlertBoard::containerPerfectHeight() const {
    // A height of zero or less falls back to the default, which keeps the divisor in
    // alertContainerScale above zero.
    return units(options_.perfectHeight > 0 ? options_.perfectHeight : AlertOptions().perfectHeight);
}

Rect AlertBoard::room() const {
    return options_.keepsToSafeRoom ? VTResolutionManager::getSafeWinRect() : Rect({}, View::size());
}

float AlertBoard::alertContainerScale() const {
    // A room three quarters of the perfect height gives 0.75 of the original scale. The cap at 1
    // means a higher room does not enlarge the dialog.
    return containerOriginalScale() * std::min(1.f, room().size.height / containerPerfectHeight());
}

float AlertBoard::reachIntoCutout(const Node& node) const {
    const float top = takenBoxAtRest(node).top();
    // Dividing turns screen points into the container's: a reach of 30 at scale 0.75 is 40.
    return std::max(0.f, top - VTResolutionManager::getSafeWinRect().top()) / alertContainerScale();
}

float AlertBoard::reachOntoHomeBar(const Node& node) const {
    const float bottom = takenBoxAtRest(node).bottom();
    return std::max(0.f, VTResolutionManager::getSafeWinRect().bottom() - bottom) / alertContainerScale();
}

void AlertBoard::comeDownOutOfCutout(std::initializer_list<const Node*> highest) {
    float reach = 0;
    for (const Node* node : highest) reach = std::max(reach, reachIntoCutout(*node));
    // The offset is in screen points, so the scale is multiplied back in. showInNode reads the
    // offset when it sets the position, so a later change would not move the dialog. A second call
    // measures with the new offset and does not add the same reach again.
    options_.offset.y -= reach * alertContainerScale();
}

// Children

void AlertBoard::attachChild(Node* child) {
    // A pushed dialog must stay outside the container, or it would slide out together with this
    // dialog's content. Before there is a container, everything goes to the layer.
    const bool staysOnLayer =
        !layerContainer_ || child == layerContainer_ || child == shadowLayer_ || dynamic_cast<AlertBoard*>(child);
    if (staysOnLayer) {
        LayerBoard::attachChild(child);
    } else {
        layerContainer_->addChild(child);
    }
}

void AlertBoard::addChildInLayer(Node* child) {
    if (child) addChildInLayer(child, child->getZOrder());
}

void AlertBoard::addChildInLayer(Node* child, int zOrder) {
    if (child) addChildInLayer(child, zOrder, child->getTag());
}

void AlertBoard::addChildInLayer(Node* child, int zOrder, int tag) {
    if (!child) return;
    child->removeFromParent(Cleanup::No);
    child->setZOrder(zOrder);
    child->setTag(tag);
    // Calls the base directly, since the override above would put the child into the container.
    LayerBoard::attachChild(child);
}

// Showing and dismissing

void AlertBoard::showInNode(Node* parent, Animation animation) {
    animationType_ = animation;
    showInNode(parent, true);
}

void AlertBoard::showInNode(Node* parent, bool animated) {
    // The parent is tested first, so a call with null does not use up the one showing.
    if (!parent || std::exchange(didShow_, true)) return;
    // With the anchor at the centre and not ignored, the position below means the dialog's middle.
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(anchor::kCenter);
    setPosition(parent->toLocal(room().center()) + containerOffset());
    parent->addChild(this, alertZorder(), alertTag());

    showCallback(this);
    if (showSoundEffect() != SoundEffect::None) playEffect(showSoundEffect());
    showShadowLayer(animated);
    if (animated) {
        runShowAlertAction(animationType_);
    } else {
        showActionDone();
    }
}

void AlertBoard::runShowAlertAction(Animation animation) {
    // Without a motion the end comes at once, so didShowCallback has run before showInNode
    // returns.
    if (animation == Animation::None || !layerContainer_) return showActionDone();
    Action* entrance = AlertMotion(*this).prepareEntrance(animation);
    // The tag lets dismiss stop this sequence, and with it the pending call to showActionDone.
    layerContainer_->run(act::sequence(entrance, act::call([this] { showActionDone(); })), kEntranceActionTag);
}

void AlertBoard::showActionDone() {
    didShow_ = true;
    didShowCallback(this);
    // A didShowCallback may itself dismiss the dialog; input then stays off.
    if (!didDismiss_) setEnabled(true);
}

void AlertBoard::dismiss(Animation animation) {
    animationType_ = animation;
    dismiss(true);
}

void AlertBoard::dismiss(bool animated) {
    // The flag is set before any callback runs, so a dismissCallback that dismisses again returns
    // here.
    if (std::exchange(didDismiss_, true)) return;
    setEnabled(false);
    if (layerContainer_) layerContainer_->stopActionByTag(kEntranceActionTag);
    dismissCallback(this);
    dismissShadowLayer(animated);
    if (animated) {
        runDismissAlertAction(animationType_, true);
    } else {
        dismissActionDone();
    }
}

void AlertBoard::runDismissAlertAction(Animation animation, bool callDone) {
    if (animation == Animation::None || !layerContainer_) {
        // Without callDone the dialog only moves out and stays in the tree, as pushAlert needs.
        if (callDone) dismissActionDone();
        return;
    }
    layerContainer_->run(act::sequence(AlertMotion(*this).exit(animation),
                                       callDone ? act::call([this] { dismissActionDone(); }) : nullptr));
}

void AlertBoard::fadeAway() {
    // Runs on the dialog itself, not on its container, so everything attached to the layer is
    // covered too.
    run(act::sequence(act::fadeOut(kShadowFadeSeconds), act::call([this] { dismissActionDone(); })));
}

void AlertBoard::dismissActionDone() {
    didDismiss_ = true;
    didDismissCallback(this);
    // The host is taken before the removal, which clears the parent, and is retained so that it
    // outlives the callbacks. After the removal this object may be gone, so only the local is
    // used.
    const Retained<LayerBoard> host = dynamic_cast<LayerBoard*>(getParent());
    removeFromParent();
    if (host) host->onAlertDismissed();
}

void AlertBoard::showShadowLayer(bool animated) {
    if (!shadowLayer_) return;
    // The layer is created at its full opacity, so it must go to zero for the fade in to have a
    // start.
    shadowLayer_->setOpacity(0);
    fadeShadow(shadowLayer_, shadowLayerOpacity(), animated);
}

void AlertBoard::dismissShadowLayer(bool animated) {
    if (shadowLayer_) fadeShadow(shadowLayer_, 0, animated);
}

void AlertBoard::hiddenShadowLayer() {
    // The pointer is cleared as well, which makes later calls to show or fade the shadow do
    // nothing.
    if (shadowLayer_) std::exchange(shadowLayer_, nullptr)->removeFromParent();
}

// The stack

void AlertBoard::pushAlert(AlertBoard* child) {
    if (!child) return;
    // This dialog's own shadow stays while its container slides out, and a second one would darken
    // the screen twice.
    child->hiddenShadowLayer();
    child->showInNode(this, Animation::Right);
    child->markFromPush();
    setEnabled(false);
    // False keeps this dialog in the tree: removing it would take the child along.
    runDismissAlertAction(Animation::Left, false);
}

void AlertBoard::popAlert() {
    auto* parent = dynamic_cast<AlertBoard*>(getParent());
    if (!parent || didDismiss_) return;
    // The entrance runs again and ends in showActionDone, which turns the parent's input on and
    // calls its didShowCallback once more.
    parent->runShowAlertAction(Animation::Left);
    dismiss(Animation::Right);
}

void AlertBoard::dismissAlert() {
    if (fromPush_) {
        popAlert();
    } else {
        dismiss(true);
    }
}

// Input

void AlertBoard::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (menu_) menu_->setEnabled(enabled);
    if (enabled) {
        enableKeyboard();
    } else {
        disableKeyboard();
    }
}

void AlertBoard::closeMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    dismissAlert();
}

void AlertBoard::onKeyBackClicked() {
    // While another dialog is open on this one, the back key is left to that one.
    if (enabled_ && !hasAlert()) dismissAlert();
}

// Purchases

void AlertBoard::setPurchaseResultAlerts(PurchaseResultAlerts alerts) {
    purchaseResultAlerts() = std::move(alerts);
}

void AlertBoard::onCoinStorePurchaseCompleted(IAPTransaction* transaction) {
    if (!transaction) return;
    const PurchaseResultAlerts& alerts = purchaseResultAlerts();
    const IAPProductID id = transaction->getProductID();
    const bool isCollectedElsewhere =
        IAPProductCfg::isGoldenTicket(id) || IAPProductCfg::isEndlessTreasure(id) || IAPProductCfg::isEndlessSale(id);

    AlertBoard* result = nullptr;
    // The piggy bank is tested first. If its maker is not set, no dialog follows, rather than the
    // general one for received goods.
    if (IAPProductCfg::isPiggyBank(id)) {
        if (alerts.piggyBankOpened) result = alerts.piggyBankOpened();
    } else if (isCollectedElsewhere) {
        if (alerts.productUnlocked) result = alerts.productUnlocked(id);
    } else if (alerts.goodsReceived) {
        result = alerts.goodsReceived(transaction);
    }
    if (!result) return;
    // Handed on before showing, so the rewards can fly to the same counters. Products collected on
    // their own screen go without it.
    if (!isCollectedElsewhere) result->collectRewardCallback = collectRewardCallback;
    result->showInNode(this);
}

}  // namespace plumvale
