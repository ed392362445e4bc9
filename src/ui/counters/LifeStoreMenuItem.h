#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class LabelExt;
class SpriteExt;

/// The life counter that matches `CoinStoreMenuItem`: the lives on a heart, beside the time to the next or "Full".
class LifeStoreMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static LifeStoreMenuItem* create() { return build<LifeStoreMenuItem>(); }
    bool init();

    /// Refreshes it, and goes on doing so every second while there is a time to show.
    void updateMenuItem();
    void showAddIconSprite();
    void hiddenAddIconSprite();
    /// Where lives fly to: in the item, or in the world. The origin without an icon.
    Vec2 getLifeIconPosition(bool world) const;

private:
    void updateLifeStoreMenuItem();
    void showTimeLabel(int seconds);
    void hiddenTimeLabel();
    void showFullLabel();
    void hiddenFullLabel();

    SpriteExt* lifeIcon_ = nullptr;
    LabelExt* countLabel_ = nullptr;
    SpriteExt* unlimitedIcon_ = nullptr;
    SpriteExt* addIcon_ = nullptr;
    VTLabelSpriteFrame* timeLabel_ = nullptr;
    LabelExt* fullLabel_ = nullptr;
};

}  // namespace plumvale
