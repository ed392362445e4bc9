#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class LabelExt;

/// A wait as its two largest units that say something: "2d 5h", "4m 30s", "9s". Its owner updates it.
class CountdownLabel : public Node {
public:
    static CountdownLabel* create();
    /// Lengths are in points.
    static CountdownLabel* create(float numberSize, float unitSize) {
        return build<CountdownLabel>(numberSize, unitSize);
    }
    bool init(float numberSize, float unitSize);

    void updateLabel(int seconds);
    /// When positive, the label scales itself down to this width.
    void setPerfectWidth(float width);
    /// Takes this as its own width, and fits again.
    void updatePerfectWidth(float width);
    /// On stage, its parents' scale is known, which keeps its texts at a size that reads.
    void onEnter() override;

private:
    struct Pair {
        LabelExt* number = nullptr;
        LabelExt* unit = nullptr;
    };

    /// Days, hours, minutes and seconds.
    std::array<Pair, 4> pairs_;
    float perfectWidth_ = -1;
};

}  // namespace plumvale
