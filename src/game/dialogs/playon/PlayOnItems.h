#pragma once

#include "level/LevelTypes.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

// The pictures of the play-on dialog, which holds their sheets. None takes touches.

namespace plumvale {

class SpriteExt;

/// One reward on a round plate: so many moves, or a free special.
class PlayOnNode : public Node {
public:
    static PlayOnNode* createWithMoves(int moves);
    static PlayOnNode* createWithBooster(ExtraBoosterType type);
    PlayOnNode();
};

/// One step of the video chain, ticked once its video has been watched.
class PlayOnVideoCell : public Node {
public:
    static PlayOnVideoCell* create(PlayOnNode* picture, const std::string& frameName) {
        return build<PlayOnVideoCell>(picture, frameName);
    }
    bool init(PlayOnNode* picture, const std::string& frameName);
    void didWatch();

private:
    SpriteExt* bgSprite_ = nullptr;
};

/// The counter of the player's add-move boosters.
class PlayOnMovesMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static PlayOnMovesMenuItem* create() { return build<PlayOnMovesMenuItem>(); }
    bool init();
    static int stock();
};

}  // namespace plumvale
