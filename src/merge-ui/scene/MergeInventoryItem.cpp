/*
 * Draws the inventory button as a looping set of effects over an invisible square. The shine fades
 * in and out under the flag isShowHint_, while the pulse is an action on the button itself,
 * recognised by its tag.
 */
#include "merge-ui/scene/MergeInventoryItem.h"

#include "engine/action/Actions.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

constexpr float kSide = 250;
constexpr int kPulseTag = 1000;
constexpr int kPulseEndTag = 1001;
constexpr float kFade = 0.2f;
constexpr float kSwell = 0.5f;

}  // namespace

MergeInventoryItem* MergeInventoryItem::create(MenuCallback callback) {
    auto* item = make<MergeInventoryItem>();
    item->initItem(std::move(callback));
    return item;
}

bool MergeInventoryItem::initItem(MenuCallback callback) {
    // An empty node gives the button its size; what is seen is the skeleton placed on it.
    initWithImage(Node::create(unitSize(kSide, kSide)), std::move(callback));
    iconAnimation_ = place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::MergeInventoryIcon), this);
    return true;
}

void MergeInventoryItem::playStoreAnimtion() {
    if (iconAnimation_) iconAnimation_->setAnimation("Store", false);
}

void MergeInventoryItem::showHintAnimation() {
    if (isShowHint_) return;
    isShowHint_ = true;
    if (shineAnimation_) {
        shineAnimation_->setVisible(true);
    } else {
        shineAnimation_ = place(loopSpine(UISpineFileID::MergeInventoryShine), this);
        if (!shineAnimation_) return;
    }
    // A fade-out still running ends in hide() and would make the shine vanish again, so it is
    // stopped first.
    shineAnimation_->stopAllActions();
    shineAnimation_->setOpacity(0);
    shineAnimation_->run(act::sineOut(act::fadeIn(kFade)));
}

void MergeInventoryItem::hiddenHintAnimation() {
    if (!isShowHint_) return;
    if (shineAnimation_) {
        shineAnimation_->stopAllActions();
        shineAnimation_->run(act::sequence(act::sineIn(act::fadeOut(kFade)), act::hide()));
    }
    isShowHint_ = false;
}

void MergeInventoryItem::showItemHintAnimation() {
    const float scale = getOriginalScale();
    Action* swell =
        act::sequence(act::sineOut(act::scaleTo(kSwell, 1.2f * scale)), act::sineOut(act::scaleTo(kSwell, scale)));
    stopAllActions();
    setScale(scale);
    // Three swells of a second each and a rest of two make a cycle of five seconds.
    run(act::forever(act::sequence(act::repeat(3, swell), act::delay(2))), kPulseTag);
}

void MergeInventoryItem::hiddenItemHintAnimation() {
    const float scale = getOriginalScale();
    // The first call eases a pulsing button back to its scale; a second call during that ease ends
    // it at once.
    if (getActionByTag(kPulseTag)) {
        stopAllActions();
        run(act::sineOut(act::scaleTo(kSwell, scale)), kPulseEndTag);
    } else if (getActionByTag(kPulseEndTag)) {
        stopAllActions();
        setScale(scale);
    }
}

}  // namespace plumvale
