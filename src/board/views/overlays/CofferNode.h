#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class CofferData;

/// A strongbox over a group of cells. The board puts its origin on the centre of cell (0, 0).
class CofferNode : public Node {
public:
    static CofferNode* create(CofferData* data);
    CofferData* getCofferData() const;
    void collectKey();
    float runRemoveAction();
};

}  // namespace plumvale
