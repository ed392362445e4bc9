#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class MenuItemSpriteExt;

// What the screens that present a reward have in common.

/// The lettering over a reward, in the current language.
Node* makeRewardTitle();

/// Pops a button in after the delay. Only then does it breathe, which would fight over its scale.
void popInButton(MenuItemSpriteExt* button, float delay);

/// The opposite of a pop: shrinks, fades and removes the node.
void shrinkAway(Node* node, float seconds);

}  // namespace plumvale
