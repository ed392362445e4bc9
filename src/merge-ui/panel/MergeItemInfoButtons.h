#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class GridNode;
class LabelExt;

/// What a sale pays, on the panel's sell button.
class MergeSellButton : public MenuItemSpriteExt {
public:
    static MergeSellButton* create(MenuCallback callback);
    bool initButton(MenuCallback callback);
    void updateCash(int amount);

private:
    LabelExt* cashLabel_ = nullptr;
};

/// Brings back what was sold or removed, taking back what a sale paid.
class MergeCancelButton : public MenuItemSpriteExt {
public:
    static MergeCancelButton* create(MenuCallback callback);
    bool initButton(MenuCallback callback);
    /// Below 1, no amount shows.
    void updateCash(int amount);

private:
    GridNode* row_ = nullptr;
    LabelExt* cashLabel_ = nullptr;
};

}  // namespace plumvale
