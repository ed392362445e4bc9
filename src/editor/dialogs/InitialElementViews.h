#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class ElementDataCfg;

/// A cell of an initial element sequence: a tile square showing the element, or the label of a colour still to be
/// drawn ("随机\n元素", "随机\n爪子", "随机\n烟花"). A kind without a view leaves it empty.
Node* createInitialElementCell(const ElementDataCfg& cfg, float scale);

}  // namespace plumvale
