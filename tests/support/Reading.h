#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"

namespace plumvale {

/// The visible texts in and below a node, in letters or digit pictures, joined by spaces.
inline std::string textOf(const Node* node) {
    if (!node->isVisible()) return {};
    if (dynamic_cast<const Label*>(node) || dynamic_cast<const VTLabelSpriteFrame*>(node)) return node->caption();
    std::string all;
    for (const Node* child : node->ownChildren()) {
        const std::string text = textOf(child);
        all += (all.empty() || text.empty() ? "" : " ") + text;
    }
    return all;
}

}  // namespace plumvale
