#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

namespace plumvale {

/// The large picture of a booster.
Node* makeBoosterPicture(BoosterType type);
/// The same in front of turning rays, as a dialog presents it. The node has no size.
Node* makeShiningBooster(BoosterType type, float pictureScale = 1);

}  // namespace plumvale
