/*
 * Shows an element as a single sprite and swaps or cross-fades it when the frame changes.
 * `initWithData` draws the first picture through the virtual `getIconSpriteFrameName`, and kinds
 * that redraw themselves use `changeIcon`.
 */
#include "board/views/elements/IconNode.h"

#include "board/views/ViewParts.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"

namespace plumvale {
namespace {

constexpr float kFadeDelay = 0.1f;
constexpr float kFadeTime = 0.3f;

}  // namespace

bool IconNode::initWithData(ElementData* data) {
    if (!ElementNode::initWithData(data)) return false;
    updateIconSprite();
    return true;
}

void IconNode::updateIconSprite() {
    showFrame(iconSprite_, getIconSpriteFrameName(), contentNode_);
}

void IconNode::changeIcon(const std::string& frameName, bool animated) {
    if (animated && iconSprite_) {
        iconSprite_->run(act::sequence(act::delay(kFadeDelay), act::fadeOut(kFadeTime), act::removeSelf()));
        // The old sprite fades and removes itself. Letting go of it makes `showIcon` create a
        // second sprite instead of changing the frame of the fading one.
        forgetIcon();
    }
    showIcon(frameName);
    // After a cross-fade the bubble has gone with the old icon, so the new one needs its own.
    if (getElementData()->isCoverBubble()) showBubbleSprite();
    if (animated && iconSprite_) {
        iconSprite_->setOpacity(0);
        iconSprite_->run(act::sequence(act::delay(kFadeDelay), act::fadeIn(kFadeTime)));
    }
}

std::string IconNode::stageFrameName(const std::string& pattern) const {
    const ElementValue stages = getElementData()->getElementValue();
    return stages > 0 ? util::Format(pattern, stages) : std::string();
}

}  // namespace plumvale
