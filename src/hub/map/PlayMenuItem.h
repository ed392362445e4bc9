#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class Level;

/// The hub's big button that starts the next level, with that level's number on it.
class PlayMenuItem : public MenuItemSpriteExt {
public:
    /// Without a level or its configuration the button has no pictures.
    static PlayMenuItem* createWithLevel(Level* level);
};

/// The town's way back to the level map.
class MatchMapMenuItem : public MenuItemSpriteExt {
public:
    static MatchMapMenuItem* create();
};

}  // namespace plumvale
