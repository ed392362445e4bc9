#include "host/player/AtRest.h"

#include "ui/menus/MenuItemSpriteExt.h"

using namespace engine;

namespace player {

Rect atRest(Rect box, const Node& node) {
    for (const Node* up = &node; up; up = up->getParent()) {
        const auto* button = dynamic_cast<const plumvale::MenuItemSpriteExt*>(up);
        if (!button || !button->getParent() || button->getScaleX() <= 0 || button->getScaleY() <= 0) continue;
        const Vec2 pivot = button->getParent()->toWorld(button->getPosition());
        const float acrossShare = button->getOriginalScale() / button->getScaleX();
        const float upShare = button->getOriginalScale() / button->getScaleY();
        box = Rect(pivot.x + (box.origin.x - pivot.x) * acrossShare, pivot.y + (box.origin.y - pivot.y) * upShare,
                   box.size.width * acrossShare, box.size.height * upShare);
    }
    return box;
}

}  // namespace player
