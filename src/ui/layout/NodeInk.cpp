#include "ui/layout/NodeInk.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace plumvale {
namespace {

/// In the space in which `toSpace` puts the node.
void addInk(const Node& node, const Transform& toSpace, std::optional<Rect>& ink) {
    const auto add = [&](const Rect& box) {
        const Rect mapped = toSpace.applyToRect(box);
        ink = ink ? ink->united(mapped) : mapped;
    };
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        // Its letters are drawn as its glyphs' ink says.
        for (const Label::GlyphInk& glyph : label->glyphInks()) add(glyph.box);
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture())
        add({Vec2{}, node.getContentSize()});
    for (const Node* child : node.ownChildren()) addInk(*child, toSpace * child->toParentTransform(), ink);
}

}  // namespace

std::optional<Rect> inkOf(const Node& node) {
    std::optional<Rect> ink;
    addInk(node, node.toParentTransform(), ink);
    return ink;
}

}  // namespace plumvale
