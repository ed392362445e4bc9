/*
 * Flanks a heading with two sprites of one frame; each side needs its own, since a node has only
 * one parent.
 */
#include "town-ui/LinedHeading.h"

#include "ui/layout/Units.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

GridNode* makeLinedHeading(Node* heading, const std::string& lineFrame, float spacing) {
    SpriteExt* mirrored = SpriteExt::createWithSpriteFrameName(lineFrame);
    mirrored->setFlippedX(true);
    return GridNode::create(units(spacing), SpriteExt::createWithSpriteFrameName(lineFrame), heading, mirrored);
}

}  // namespace plumvale
