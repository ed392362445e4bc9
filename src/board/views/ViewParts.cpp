#include "board/views/ViewParts.h"

#include "ui/pictures/SpriteExt.h"

namespace plumvale {

void showFrame(Retained<Sprite>& sprite, const std::string& frame, Node* parent, Spot spot, Placement placement) {
    if (frame.empty()) {
        discard(sprite);
    } else if (sprite) {
        sprite->setFrameName(frame);
    } else {
        sprite = place(frame, parent, spot, placement);
    }
}

Sprite* placeTurned(const std::string& frame, Node* parent, Vec2 position, float degrees, int zOrder) {
    Sprite* sprite = place(frame, parent, position, zOrder);
    sprite->setRotation(degrees);
    return sprite;
}

}  // namespace plumvale
