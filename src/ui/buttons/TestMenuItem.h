#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

/// A plain grey button for developer screens. The size is in points.
class TestMenuItem : public MenuItemSpriteExt {
public:
    static TestMenuItem* create(const std::string& text, Size size, MenuCallback callback);
    bool initItem(const std::string& text, Size size, MenuCallback callback);
};

}  // namespace plumvale
