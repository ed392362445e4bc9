/*
 * Creates sprites from sheet frames, picture files and textures. The factories that take a name go
 * through `createOrReport`, which sends an analytics event when there is no frame and still
 * returns a sprite. Those given a frame or a texture skip that report, and all of them end in
 * `createWithSpriteFrame`.
 */
#include "ui/pictures/SpriteExt.h"

#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"

namespace plumvale {
namespace {

SpriteExt* createOrReport(SpriteFrame* frame, const std::string& name) {
    if (!frame) TAManager::event(ta_event::kSpriteError, {{"name", name}});
    return SpriteExt::createWithSpriteFrame(frame);
}

}  // namespace

SpriteExt* SpriteExt::create(const std::string& name) {
    SpriteFrame* frame = SheetCache::find(name);
    // A frame in a loaded sheet wins over a file of the same name, and the texture cache is asked
    // only when there is no such frame.
    return createOrReport(frame ? frame : SpriteFrame::create(TextureCache::load(name), name), name);
}

SpriteExt* SpriteExt::create(const std::string& file, const Rect& area) {
    return createOrReport(SpriteFrame::createFromArea(TextureCache::load(file), area, file), file);
}

SpriteExt* SpriteExt::createWithSpriteFrameName(const std::string& name) {
    return createOrReport(SheetCache::require(name), name);
}

SpriteExt* SpriteExt::createWithSpriteFrame(SpriteFrame* frame) {
    SpriteExt* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

SpriteExt* SpriteExt::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

SpriteExt* SpriteExt::createWithTexture(Texture* texture, const Rect& area) {
    return createWithSpriteFrame(SpriteFrame::createFromArea(texture, area));
}

}  // namespace plumvale
