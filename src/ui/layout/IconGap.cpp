#include "ui/layout/IconGap.h"

#include <algorithm>

#include "ui/layout/Units.h"
#include "ui/text/LabelExt.h"

namespace plumvale {

void keepClearOfIcons(LabelExt* label, std::initializer_list<const engine::Node*> icons, float widest) {
    const float middle = label->getPosition().x;
    float width = widest;
    for (const engine::Node* icon : icons) {
        if (!icon) continue;
        const engine::Rect box = icon->getBoundingBox();
        const float halfRoom = middle < box.center().x ? box.left() - middle : middle - box.right();
        width = std::min(width, 2 * (halfRoom - units(kIconGap)));
    }
    label->setPerfectWidth(std::max(width, 0.f));
}

void keepBetweenIcons(LabelExt* label, const engine::Node& icon, const engine::Node* badge, float spotX, float widest) {
    label->setPositionX(spotX);
    keepClearOfIcons(label, {&icon}, widest);
    if (!badge) return;
    const float from = icon.getBoundingBox().right() + units(kIconGap);
    const float to = badge->getBoundingBox().left() - units(kIconGap);
    const float halfWidth = label->getBoundingBox().size.width / 2;
    if (spotX - halfWidth >= from && spotX + halfWidth <= to) return;
    label->setPositionX((from + to) / 2);
    label->setPerfectWidth(std::clamp(to - from, 0.f, widest));
}

}  // namespace plumvale
