/*
 * Builds the overlay of a tutorial and animates its parts. `initLayer` makes the clip, menu, hand
 * and bubble, and has to run before buttons, holes or texts are added; the shadow, the arrow and
 * the tap-to-continue button are made when first shown. Holes are kept both as stencil shapes,
 * which cut the shadow, and as rects, which can be read back. `guideInfoShown_` pairs the bubble's
 * showing with its hiding, and `handStroke_` remembers where the hand points.
 */
#include "merge-ui/guide/GuideBaseLayer.h"

#include <algorithm>

#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/ShapeNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "game/guide/GuidePointers.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/Reparent.h"

namespace plumvale {
namespace {

// Shadow and menu share one order, so only the order in which `initLayer` adds them tells them
// apart: the clip goes in before the menu.
enum ZOrder { kShadowZOrder = 1, kMenuZOrder = 1, kBubbleZOrder = 3, kHandZOrder = 4, kArrowZOrder = 5 };

constexpr int kShadowOpacity = 165;
/// A menu asks its items in their order, so that what the tutorial lifted keeps its own taps.
constexpr int kAfterLiftedZOrder = 1;
constexpr float kShadowFade = 0.5f;
constexpr float kBubblePop = 0.5f;
constexpr LabelStyle kSkipStyle{.size = {65, {{lang::Cjk | lang::Vi, 60}, {lang::Th, 80}}}, .fitWidth = 360};

}  // namespace

GuideBaseLayer::~GuideBaseLayer() = default;

bool GuideBaseLayer::initLayer() {
    stencil_ = ShapeNode::create();
    auto* clip = StencilClip::create(stencil_);
    // Inverted, the clip draws its children outside the stencil's shapes: each rect added becomes
    // a hole, and with none the shadow is whole.
    clip->setInverted(true);
    clip_ = place(clip, this, Spot(Vec2{}), {anchor::kBottomLeft, kShadowZOrder});
    menu_ = place(Menu::create(), this, Spot(Vec2{}), {anchor::kBottomLeft, kMenuZOrder});
    createSkipMenuItem();
    hand_ = place(SpriteExt::create("GuideNode/hand.png"), this, Spot(Vec2{}), {anchor::kTopLeft, kHandZOrder});
    hand_->setScale(scale_);
    // Made now though hidden, because `showHandDoubleClick` uses the hand without testing for it.
    hand_->setVisible(false);
    guideInfoNode_ = place(GuideInfoNode::createWithContent("", false), this, kCentered, kBubbleZOrder);
    guideInfoNode_->setScale(scale_);
    return true;
}

float GuideBaseLayer::bubbleScale() const {
    // As the level's tutorials do: where the host shows its content smaller, as a board that gives up its room on a
    // phone with a notch, the text keeps the size that reads.
    return std::max(scale_, guideInfoNode_->leastReadableScale());
}

void GuideBaseLayer::createSkipMenuItem() {
    const float iconRise = units(perLanguage(-4, {{lang::Chinese, 0}}));
    Node* row = GridNode::createWithNodes(
        units(15), {makeLabel("Guide.Skip", kSkipStyle), SpriteExt::create("GuideNode/skipIcon.png")}, {0, iconRise});
    skipMenuItem_ = MenuItemSpriteExt::create(
        row, [this] { skipMenuItemAction(); }, row->getContentSize() * 2);
    // The safe top edge is taken off as well, so the button drops with a notch. Half the row's
    // width enters its x, so a longer text moves the middle to the left rather than the right end
    // outward.
    const float top = height() - units(500) - CommonUtil::getSafeTopEdge();
    skipMenuItem_->setPosition(width() - units(50) - row->width() / 2, top);
    skipMenuItem_->setVisible(false);
    menu_->addChild(skipMenuItem_);
}

void GuideBaseLayer::addMenuItem(MenuItemSpriteExt* item) {
    if (!item) return;
    // A button without a parent has no place on the screen to keep, and goes in with its own
    // position and scale.
    if (!item->getParent()) return menu_->addChild(item);
    // On the same spot of the screen, and as large as it was there.
    const float scale = item->getParent()->toWorldTransform().xAxis.length() * item->getOriginalScale();
    reparent(item, menu_);
    // The original scale changes along with the current one, so that the size the button takes for
    // its own is the one on show.
    item->setOriginalScale(scale);
    item->setScale(scale);
}

void GuideBaseLayer::setShowShadowLayer(bool show) {
    showShadow_ = show;
}

void GuideBaseLayer::enableTouch() {
    // One listener at most: a second call leaves the first in place, and `disableTouch` may be
    // called without one.
    if (touchListener_) return;
    touchListener_ = addTouchListener();
    touchListener_->swallows = true;
    touchListener_->onBegan = [](Touch&) { return false; };
}

void GuideBaseLayer::disableTouch() {
    if (!touchListener_) return;
    removeListener(touchListener_);
    touchListener_ = nullptr;
}

void GuideBaseLayer::addMaskRectAt(const Rect& rect) {
    // Stencil and list change together here and in `cleanMask`; a rect put in only one would be a
    // hole that text placement doesn't know, or the reverse.
    stencil_->addRect(rect);
    maskRects_.push_back(rect);
}

void GuideBaseLayer::cleanMask() {
    stencil_->clear();
    maskRects_.clear();
}

void GuideBaseLayer::fadeInShadowLayer() {
    // Without the shadow no layer is made, and `fadeOutShadowLayer` then finds nothing to fade.
    if (!showShadow_) return;
    if (!shadowLayer_) {
        shadowLayer_ = ColorLayer::create(color::kBlack.withAlpha(0));
        // Twice the overlay's size around its centre: an overlay of 1000 by 2000 gets 2000 by
        // 4000, which reaches 500 past each side and 1000 past top and bottom.
        shadowLayer_->setContentSize(getContentSize() * 2);
        // The anchor has to count, or placing the layer at the centre would not centre it.
        shadowLayer_->setIgnoreAnchorForPosition(false);
        shadowLayer_->setAnchorPoint(anchor::kCenter);
        shadowLayer_->setPosition(center());
        clip_->addChild(shadowLayer_);
    }
    // A fade still running would work against the new one. The shadow starts from clear each time,
    // even if it was dark already.
    shadowLayer_->stopAllActions();
    shadowLayer_->setOpacity(0);
    shadowLayer_->run(act::fadeTo(kShadowFade, kShadowOpacity));
}

void GuideBaseLayer::fadeOutShadowLayer() {
    if (shadowLayer_) shadowLayer_->run(act::fadeTo(kShadowFade, 0));
}

void GuideBaseLayer::showHandSpriteAt(Vec2 from, Vec2 to) {
    // The hand is replaced rather than moved. What `makeGuideHand` returns is held as a plain
    // `Node`, which is why `showHandDoubleClick` casts before it flips the picture.
    if (hand_) hand_->removeFromParent();
    hand_ = makeGuideHand(from, to, scale_);
    addChild(hand_, kHandZOrder);
    handStroke_ = HandStroke{from, to};
}

void GuideBaseLayer::showHandDoubleClick(Vec2 point) {
    hand_->setVisible(true);
    hand_->stopAllActions();
    handStroke_ = HandStroke{point, point};
    // The finger is the picture's top left corner. By the right edge the hand comes from the left, and by the bottom
    // from above, so that it shows.
    const Size hand = hand_->getContentSize() * scale_;
    const Vec2 onScreen = toWorld(point);
    const Scene* screen = Stage::runningScene();
    // With a hand 100 wide on a screen 750 wide, a point at 700 would need 800, so the hand comes
    // from the left.
    const bool fromLeft = screen && onScreen.x + hand.width > screen->width();
    const bool fromAbove = onScreen.y - hand.height < 0;
    if (auto* picture = dynamic_cast<Sprite*>(hand_)) {
        picture->setFlippedX(fromLeft);
        picture->setFlippedY(fromAbove);
    }
    // The anchor follows the flips, so that the fingertip and not another corner lies on the
    // point.
    hand_->setAnchorPoint({fromLeft ? 1.0f : 0.0f, fromAbove ? 0.0f : 1.0f});
    // At scale 1 and unflipped, the hand starts 25 to the right of the point and 40 below it.
    const Vec2 off = Vec2{fromLeft ? -25.0f : 25.0f, fromAbove ? 40.0f : -40.0f} * scale_;
    hand_->setPosition(point + off);
    hand_->setScale(1.05f * scale_);
    hand_->setOpacity(0);
    // One round takes 1.8 seconds: it fades in onto the point, draws back half the offset, presses
    // again, fades out on its way back and waits 0.6. The moves go to fixed places, so rounds
    // don't drift.
    hand_->run(act::forever(
        act::sequence(act::group(act::sineOut(act::scaleTo(0.4f, scale_)), act::sineOut(act::fadeIn(0.4f)),
                                 act::sineOut(act::moveTo(0.4f, point))),
                      act::sineOut(act::group(act::scaleTo(0.2f, 1.03f * scale_), act::moveTo(0.2f, point + off / 2))),
                      act::sineOut(act::group(act::scaleTo(0.2f, scale_), act::moveTo(0.2f, point))),
                      act::sineOut(act::group(act::scaleTo(0.4f, 1.05f * scale_), act::fadeOut(0.4f),
                                              act::moveTo(0.4f, point + off))),
                      act::delay(0.6f))));
}

void GuideBaseLayer::hiddenHandSprite() {
    // Forgotten even when there is no hand, so that `getHandStroke` is empty after each call.
    handStroke_.reset();
    if (!hand_) return;
    hand_->stopAllActions();
    hand_->setVisible(false);
}

void GuideBaseLayer::showArrowSpriteAt(Vec2 point) {
    if (arrow_) arrow_->removeFromParent();
    arrow_ = makeGuideArrow(point);
    addChild(arrow_, kArrowZOrder);
}

void GuideBaseLayer::hiddenArrowSprite() {
    if (!arrow_) return;
    arrow_->stopAllActions();
    arrow_->setVisible(false);
}

void GuideBaseLayer::updateGuideInfo(const std::string& key, bool animated) {
    guideInfoNode_->updateContent(key, animated);
}

void GuideBaseLayer::updateGuideInfo(const std::string& key, Vec2 point, bool animated) {
    updateGuideInfo(key, animated);
    guideInfoNode_->setPosition(point);
}

void GuideBaseLayer::showGuideInfoNode() {
    // Showing a bubble that is already shown does nothing, so a change of text alone does not make
    // it pop again. The flag is set as the pop begins, not when it is over.
    if (std::exchange(guideInfoShown_, true)) return;
    guideInfoNode_->stopAllActions();
    guideInfoNode_->setScale(0);
    guideInfoNode_->setOpacity(0);
    guideInfoNode_->run(
        act::group(act::sineOut(act::fadeIn(kBubblePop)), act::backOut(act::scaleTo(kBubblePop, bubbleScale()))));
}

void GuideBaseLayer::hiddenGuideInfoNode() {
    // The flag falls as the fade begins, so a bubble still fading out counts as hidden and can be
    // shown again at once.
    if (!std::exchange(guideInfoShown_, false)) return;
    guideInfoNode_->stopAllActions();
    guideInfoNode_->setScale(bubbleScale());
    guideInfoNode_->setOpacity(1);
    guideInfoNode_->run(act::group(act::sineIn(act::fadeOut(kBubblePop)), act::backIn(act::scaleTo(kBubblePop, 0))));
}

void GuideBaseLayer::moveInGuideInfoNode() {
    guideInfoNode_->stopAllActions();
    guideInfoNode_->setOpacity(0);
}

void GuideBaseLayer::moveOutGuideInfoNode() {
    guideInfoNode_->stopAllActions();
    guideInfoNode_->setOpacity(255);
    guideInfoNode_->run(act::sineOut(act::fadeOut(0.4f)));
}

void GuideBaseLayer::showTapToContinue() {
    // The button is made once and then only enabled or disabled, so a non-null item does not mean
    // that a tap is awaited.
    if (tapToContinueItem_) return tapToContinueItem_->setEnabled(true);
    tapToContinueItem_ =
        MenuItemSpriteExt::create(Node::create(getContentSize() * 2), [this] { tapToContinueAction(); });
    tapToContinueItem_->setPosition(center());
    menu_->addChild(tapToContinueItem_, kAfterLiftedZOrder);
}

void GuideBaseLayer::hiddenTapToContinue() {
    if (tapToContinueItem_) tapToContinueItem_->setEnabled(false);
}

void GuideBaseLayer::skipMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
}

}  // namespace plumvale
