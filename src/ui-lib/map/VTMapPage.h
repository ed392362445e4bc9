#pragma once

#include <functional>
#include <string>

#include "core/loading/VTImageHelper.h"
#include "engine/graphics/Sprite.h"

namespace vantor2d {

/// One picture of a `VTMapLayer`, and whatever of it is in memory: nothing, or its sprite.
class VTMapPage : public Object {
public:
    /// Runs when a background load has delivered.
    std::function<void(VTMapPage*)> loadedCallback;

    explicit VTMapPage(std::string textureFile = {}, int pageIndex = 0, float scale = 1)
        : textureFile_(std::move(textureFile)), pageIndex_(pageIndex), scale_(scale) {}

    int getPageIndex() const { return pageIndex_; }
    const std::string& getTextureFile() const { return textureFile_; }
    bool isLoaded() const { return sprite_ != nullptr; }
    bool isLoading() const { return isLoading_; }
    bool isDisplayed() const { return sprite_ && sprite_->getParent(); }

    void load();
    void loadAsync();
    void cancelLoading();
    void unload();
    /// False when there is nothing to show yet.
    bool showInMap(Node* map, Size pageSize);

    /// Takes over what the other page has in memory; false when that is nothing.
    bool loadFromCache(const VTMapPage* other);
    void createCache(const VTMapPage* page);

private:
    void didLoadImage(VTImage image);

    std::string textureFile_;
    int pageIndex_;
    float scale_;
    Retained<Sprite> sprite_;
    bool isLoading_ = false;
};

}  // namespace vantor2d
