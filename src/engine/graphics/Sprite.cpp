/*
 * Shows one SpriteFrame in a node, stretched and mirrored to fit it. A file, name or texture is
 * first turned into a frame, and setFrame copies that frame's quad and size into the sprite. draw
 * and texCoordAt work from those copies in opposite directions, from frame to node and from node
 * back to frame, so a change to the flip or stretch in one needs its inverse in the other.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::createWithFile(const std::string& file) {
    return createWithFrame(SpriteFrame::create(TextureCache::load(file), file));
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return createWithFrame(SheetCache::require(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

void Sprite::setFrame(SpriteFrame* frame) {
    // The quad and the size are taken at the content scale of this moment; a later change of scale
    // reaches them only through another setFrame.
    frame_ = frame;
    quad_ = frame ? frame->quad() : Quad();
    frameSize_ = frame ? frame->size() : Size();
    setContentSize(frameSize_);
}

bool Sprite::setFrameName(std::string_view name) {
    SpriteFrame* frame = SheetCache::require(name);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

bool Sprite::setFile(const std::string& file) {
    SpriteFrame* frame = SpriteFrame::create(TextureCache::load(file), file);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (frameSize_.width == 0 || frameSize_.height == 0) return;
    // A point is stretched first and mirrored second: in a frame 100 wide, shown 200 wide and
    // flipped, x = 10 goes to 20 and then to 180.
    Transform pictureToWorld = flipped(toWorld);
    if (const Size size = getContentSize(); size != frameSize_) {
        pictureToWorld.xAxis *= size.width / frameSize_.width;
        pictureToWorld.yAxis *= size.height / frameSize_.height;
    }
    renderer.drawQuad(paint(), pictureToWorld, quad_, displayedColor());
}

std::optional<Vec2> Sprite::texCoordAt(Vec2 point) const {
    const Size size = getContentSize();
    if (frameSize_.width == 0 || frameSize_.height == 0 || size.width <= 0 || size.height <= 0) return std::nullopt;
    // Undoes the steps of draw in reverse order: with the same sizes, x = 180 becomes 20 and then
    // 10 in the frame.
    if (flippedX_) point.x = size.width - point.x;
    if (flippedY_) point.y = size.height - point.y;
    const Vec2 inFrame(point.x * frameSize_.width / size.width, point.y * frameSize_.height / size.height);
    if (!quad_.box.contains(inFrame)) return std::nullopt;
    return quad_.texCoordAt(inFrame);
}

Transform Sprite::flipped(const Transform& toWorld) const {
    if (!flippedX_ && !flippedY_) return toWorld;
    const Transform mirror{
        {flippedX_ ? -1 : 1, 0}, {0, flippedY_ ? -1 : 1}, {flippedX_ ? width() : 0, flippedY_ ? height() : 0}};
    return toWorld * mirror;
}

}  // namespace engine
