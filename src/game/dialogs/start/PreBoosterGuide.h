#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class PreBoostersNode;

/// The tutorial of the level that unlocks the pre-boosters: it lifts their buttons over a dark screen, selects them and
/// explains them.
class PreBoosterGuide : public Node {
public:
    explicit PreBoosterGuide(PreBoostersNode* row);

    /// Call it once the guide is in place over the row.
    void start(int levelID);
    /// Puts the buttons back, still selected, and fades away.
    void finish();

private:
    void moveButtonsTo(Node* parent);

    PreBoostersNode* row_;
};

}  // namespace plumvale
