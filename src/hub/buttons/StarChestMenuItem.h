#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace engine {
class Armature;
}

namespace plumvale {

class Scale9SpriteExt;
class SpriteExt;

/// The star chest on top of the right column: a bar of the stars that it holds, and a chest that glows once it is
/// full. Stars that a won level still has to fly here are held back until each arrives.
class StarChestMenuItem : public MainMenuItem {
public:
    static StarChestMenuItem* create() { return createItem<StarChestMenuItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;

    /// One of the flying stars has arrived.
    void runNewStarAction();
    /// The stars that were held back will not fly after all: the bar shows them at once.
    void settleNewStars();

    void showProgressLabel();
    void hiddenProgressLabel();
    void showChestSprite();
    void hiddenChestSprite();
    void showChestArmature();
    void hiddenChestArmature();
    void showStarSprite();
    void hiddenStarSprite();

    LabelExt* getProgressLabel() const { return progressLabel_; }
    Scale9SpriteExt* getProgressBar() const { return progressBar_; }
    SpriteExt* getChestSprite() const { return chestSprite_; }
    Armature* getChestArmature() const { return chestArmature_; }

private:
    /// The fill's width for a share of the stars, in points.
    float fillWidth(float width) const;

    ScopedSheet sheet_{kMergeCommonSheet};
    SpriteExt* progressBg_ = nullptr;
    Scale9SpriteExt* progressBar_ = nullptr;
    SpriteExt* starSprite_ = nullptr;
    LabelExt* progressLabel_ = nullptr;
    SpriteExt* chestSprite_ = nullptr;
    Armature* chestArmature_ = nullptr;
    int newStarCount_ = 0;
    /// In points.
    float progressHeight_ = 0;
};

}  // namespace plumvale
