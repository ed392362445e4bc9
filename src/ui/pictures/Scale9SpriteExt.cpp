/*
 * Builds nine-slices from files, sheet frames and textures, and the alert panels on top of them.
 * The basic factories all end in `createWithSpriteFrame`, which turns a null frame into an empty
 * sprite. `createStretched` and `AlertBackground` then set their own insets and size.
 */
#include "ui/pictures/Scale9SpriteExt.h"

#include "engine/base/Log.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

constexpr Size kCenterPatch{4, 4};

Rect capInsetsOf(AlertBackground::Type type) {
    switch (type) {
        case AlertBackground::Type::Framed:
        case AlertBackground::Type::Plain: return unitRect(160, 160, 10, 10);
        case AlertBackground::Type::Inset: return unitRect(40, 75, 10, 10);
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

Scale9SpriteExt* Scale9SpriteExt::createWithFile(const Rect& capInsets, const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::create(TextureCache::load(file), file), capInsets);
}

Scale9SpriteExt* Scale9SpriteExt::createWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    return createWithSpriteFrame(SheetCache::require(name), capInsets);
}

Scale9SpriteExt* Scale9SpriteExt::createWithTexture(Texture* texture, const Rect& area, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrame::createFromArea(texture, area), capInsets);
}

Scale9SpriteExt* Scale9SpriteExt::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = make<Scale9SpriteExt>();
    sprite->setFrame(frame);
    // Without a frame the insets are left alone, and the caller still gets a sprite.
    if (frame) sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9SpriteExt* Scale9SpriteExt::createStretched(std::string_view frameName, Size size) {
    Scale9SpriteExt* sprite = createWithSpriteFrameName(frameName);
    // Read before the resize below, which overwrites the content size. For a picture of 30 by 20,
    // a wanted size of 0 by 50 gives 30 by 50.
    const Size own = sprite->getContentSize();
    sprite->setCapInsets(centerPatchOf(own));
    sprite->setPreferredSize({size.width > 0 ? size.width : own.width, size.height > 0 ? size.height : own.height});
    return sprite;
}

Rect Scale9SpriteExt::centerPatchOf(Size picture) {
    // Half of what the patch leaves over is its origin: in a picture of 40 by 20 that is (18, 8),
    // so the patch covers 18 to 22 across and 8 to 12 up.
    return {(picture - kCenterPatch).center(), kCenterPatch};
}

AlertBackground* AlertBackground::createWithContentSize(Size size, Type type) {
    auto* panel = make<AlertBackground>();
    // The enum's value is part of the file name, so `Inset` takes "Common/AlertBackground_3.png".
    // Renumbering the enum would change the pictures.
    panel->setFrameName(formatText("Common/AlertBackground_%d.png", static_cast<int>(type)));
    panel->setCapInsets(capInsetsOf(type));
    panel->setPreferredSize(size);
    return panel;
}

}  // namespace plumvale
