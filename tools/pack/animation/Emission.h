#pragma once

#include "engine/animation/Rig.h"
#include "engine/system/Random.h"
#include "pack/animation/EasedCurve.h"

namespace pack {

/// The way of one loose sprite through its life, in points.
struct Flight {
    /// Shares of the move that throws it.
    float birth = 0;
    float life = 1;
    /// A life that passes the end of the move goes on at its start, so that a loop has no seam.
    bool wraps = false;

    engine::Vec2 start;
    engine::Vec2 travel;
    float fall = 0;
    float rotation = 0;
    float spin = 0;
    engine::Vec2 baseScale{1, 1};

    EasedCurve path{"0,1~out"};
    EasedCurve scale{"1"};
    EasedCurve scaleX{"1"};
    EasedCurve scaleY{"1"};
    EasedCurve opacity{"1"};

    void pose(float progress, engine::BonePose& pose) const;
};

/// The options of an "emit" move that say how its sprites fly.
class Emission {
public:
    /// Takes its options out of the phrase. Throws PhraseError.
    Emission(Phrase& options, engine::Vec2 origin, engine::Vec2 scale);

    int count() const { return count_; }
    Flight flightOf(int index, engine::Random& random) const;

private:
    Flight common_;
    int count_;
    engine::Size area_;
    float angle_;
    float spread_;
    float from_;
    float reach_;
    float variety_;
    bool aims_;
    bool tumbles_;
};

}  // namespace pack
