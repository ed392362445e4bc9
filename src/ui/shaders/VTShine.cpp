#include "ui/shaders/VTShine.h"

#include "engine/graphics/Sprite.h"

namespace plumvale {

void VTShine::onStart() {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite) return;
    if (!shine_) shine_ = VTShaders::createShader(ShaderType::Shine);
    // Another shine may be running, and its look is not the sprite's own.
    Material* current = sprite->getMaterial();
    if (!current || current->shader() != shine_->shader()) ownMaterial_ = current;
    sprite->setMaterial(shine_);
    onUpdate(0);
}

void VTShine::onUpdate(float progress) {
    Node& node = *target();
    // The band keeps its slant on screen however the sprite is turned.
    const float rotation = node.getRotation();
    node.setRotation(0);
    const Vec2 start = node.toWorld(node.getContentSize().at(start_));
    const Vec2 end = node.toWorld(node.getContentSize().at(end_));
    node.setRotation(rotation);
    VTShaders::updateShine(node.width(), start, end, band_, progress, shine_);
}

void VTShine::onStop() {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (sprite && sprite->getMaterial() == shine_) sprite->setMaterial(ownMaterial_);
}

}  // namespace plumvale
