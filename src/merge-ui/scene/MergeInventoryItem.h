#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class UISpineAnimation;

/// The inventory button of the merge scene. It shines while a dragged item could go in, pulses while the board's hint
/// suggests putting one away, and plays a short animation when one goes in.
class MergeInventoryItem : public MenuItemSpriteExt {
public:
    static MergeInventoryItem* create(MenuCallback callback);
    bool initItem(MenuCallback callback);

    void playStoreAnimtion();
    void showHintAnimation();
    void hiddenHintAnimation();
    void showItemHintAnimation();
    void hiddenItemHintAnimation();

private:
    Retained<UISpineAnimation> iconAnimation_;
    Retained<UISpineAnimation> shineAnimation_;
    bool isShowHint_ = false;
};

}  // namespace plumvale
