#pragma once

#include "board/views/obstacles/IconKinds.h"
#include "engine/animation/Armature.h"

namespace plumvale {

/// Jam, which spreads between moves and which any hit clears. It is a barrier with an armature in place of an icon.
class GrapeJamNode : public BarrierNode {
public:
    /// Jam that grows onto its cell during play.
    static GrapeJamNode* createNewGrapeJamNode(ElementData* data);
    bool initWithData(ElementData* data) override;

    /// The splash is the board's.
    float runBreakBarrierAction() override;

private:
    Retained<Armature> armature_;
};

}  // namespace plumvale
