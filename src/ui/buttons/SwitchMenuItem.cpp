/*
 * Swaps the frame of one icon sprite between an on and an off picture, and remembers which is
 * chosen.
 */
#include "ui/buttons/SwitchMenuItem.h"

#include "engine/graphics/SheetCache.h"
#include "ui/Kit.h"

namespace plumvale {

bool SwitchMenuItem::init(const std::string& normalFrame, const std::string& selectedFrame,
                          const std::string& onIconFrame, const std::string& offIconFrame, MenuCallback callback) {
    MenuItemSprite::init(SpriteExt::create(normalFrame), SpriteExt::create(selectedFrame), nullptr,
                         std::move(callback));
    onIconFrame_ = onIconFrame;
    offIconFrame_ = offIconFrame;
    icon_ = place(SpriteExt::create(), this, kCentered, 1);
    // The icon is created without a frame, so this call gives it its first one.
    switchFlag(isOn_);
    return true;
}

void SwitchMenuItem::switchFlag(bool on) {
    isOn_ = on;
    // A frame that is not found leaves the previous icon showing.
    if (SpriteFrame* frame = SheetCache::find(on ? onIconFrame_ : offIconFrame_)) icon_->setFrame(frame);
}

}  // namespace plumvale
