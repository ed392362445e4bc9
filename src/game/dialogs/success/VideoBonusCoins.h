#pragma once

#include <array>
#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// A bar of multiples with an arrow that sweeps over them. The one under the arrow multiplies a video's coins.
class VideoBonusCoins : public Node {
public:
    static constexpr int kCellCount = 5;

    /// The arrow has moved on to another cell.
    std::function<void(int multiple)> multipleChangedCallback;

    static VideoBonusCoins* create() { return build<VideoBonusCoins>(); }
    bool init();

    /// Sets off to the right from wherever the arrow stands.
    void startArrowAction();
    /// Fixes the multiple.
    void stopArrowAction();
    /// The cell under the arrow.
    int getIndex() const;
    static int getMultiple(int index);

private:
    struct Cell {
        Node* label = nullptr;
        /// The frame, with the highlighted label on it.
        Node* highlight = nullptr;
    };

    void update(float) override { selected(getIndex()); }
    Cell createCell(int index);
    void selected(int index);
    float getMultiplePositionX(int index) const;

    std::array<Cell, kCellCount> cells_;
    Node* arrow_ = nullptr;
    int index_ = -1;
};

}  // namespace plumvale
