/*
 * Loads a map picture at once or in the background, places it as a sprite and lets it go again.
 * Both loads put their result in sprite_, and isLoading_ keeps a second load from starting while
 * one is under way. The sprite has to be there before showInMap() can add it to the map.
 */
#include "ui-lib/map/VTMapPage.h"

#include "engine/graphics/TextureCache.h"

namespace vantor2d {

void VTMapPage::load() {
    if (sprite_ || isLoading_) return;
    sprite_ = Sprite::createWithFile(textureFile_);
    // The sprite alone holds the texture, so that unloading the page frees it.
    TextureCache::drop(textureFile_);
}

void VTMapPage::loadAsync() {
    if (isLoaded() || isLoading_) return;
    isLoading_ = true;
    VTImageHelper::sharedInstance()->loadImageAsync(textureFile_, this,
                                                    [this](VTImage image) { didLoadImage(std::move(image)); });
}

void VTMapPage::didLoadImage(VTImage image) {
    isLoading_ = false;
    if (image) {
        sprite_ = Sprite::createWithTexture(Texture::create(*image));
        // Uploaded before the page comes into sight, where the window draws.
        if (TextureCache::isDecodingAhead()) sprite_->getTexture()->prepareAhead();
    }
    // Runs after a failed load too, so the callback has to ask isLoaded().
    if (loadedCallback) loadedCallback(this);
}

void VTMapPage::cancelLoading() {
    if (std::exchange(isLoading_, false)) VTImageHelper::sharedInstance()->unbindLoadImageAsync(textureFile_, this);
}

void VTMapPage::unload() {
    cancelLoading();
    if (sprite_) sprite_->removeFromParent();
    sprite_ = nullptr;
}

bool VTMapPage::showInMap(Node* map, Size pageSize) {
    if (!map || !isLoaded()) return false;
    if (isDisplayed()) return true;

    sprite_->setScale(scale_);
    sprite_->setAnchorPoint(anchor::kBottom);
    // Pages stack upwards by index: with a page height of 800, page 2 starts at 1600.
    sprite_->setPosition(pageSize.width / 2, pageSize.height * static_cast<float>(pageIndex_));
    map->addChild(sprite_);
    return true;
}

// Both pages then hold the same sprite, so unloading either one takes it off the map.
bool VTMapPage::loadFromCache(const VTMapPage* other) {
    if (!other || !other->isLoaded()) return false;
    sprite_ = other->sprite_;
    return true;
}

void VTMapPage::createCache(const VTMapPage* page) {
    if (loadFromCache(page)) pageIndex_ = page->pageIndex_;
}

}  // namespace vantor2d
