/*
 * Shows a lock either as a looping UFO animation or as a still picture, and swaps one for the
 * other when the lock changes.
 */
#include "board/views/elements/ElementLockedNode.h"

#include "board/views/ViewParts.h"
#include "board/views/elements/ElementNode.h"
#include "core/text/Format.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {

bool ElementLockedNode::init(LockedType type, LockedValue value) {
    setContentSize(tileArea());
    setAnchorPoint(anchor::kCenter);
    setCascadeColor(true);
    setCascadeOpacity(true);
    updateLockedNode(type, value);
    return true;
}

void ElementLockedNode::updateLockedNode(LockedType type, LockedValue value) {
    type_ = type;
    value_ = value;
    // A UFO lock with no strength left takes the other branch, where the empty frame name removes
    // the sprite as well.
    if (type == LockedType::Ufo && value > 0) {
        discard(sprite_);
        showUfo();
    } else {
        discard(ufo_);
        showFrame(sprite_, getLockedSpriteFrameName(), this);
    }
}

std::string ElementLockedNode::getLockedSpriteFrameName() const {
    return ElementNode::getLockedSpriteFrameName(type_, value_);
}

void ElementLockedNode::showUfo() {
    constexpr LockedValue kStages = 2;
    if (!ufo_) ufo_ = place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::UFO), this);
    // Idle animations are asked for only up to stage 2; a higher value leaves the animation as it
    // is.
    if (ufo_ && value_ <= kStages) ufo_->setAnimation(util::Format("Idle_{0}", value_), true);
}

}  // namespace plumvale
