#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace engine {
class Armature;
}

namespace plumvale {

/// The button of the bonus time. It is as large as the screen, and shows only its invitation to tap.
class SkipBonusMenuItem : public MenuItemSpriteExt {
public:
    /// Its invitation stands above `barTop`, the top of the boosters' buttons in the world, in points.
    static SkipBonusMenuItem* create(float barTop) { return build<SkipBonusMenuItem>(barTop); }
    bool init(float barTop);

    /// Ends with its removal.
    void dismiss();

private:
    void runSkipLabelIdleAction();

    Armature* skipArmature_ = nullptr;
    Node* skipLabel_ = nullptr;
    /// The label's scale once it has been fitted.
    float skipLabelScale_ = 1;
};

}  // namespace plumvale
