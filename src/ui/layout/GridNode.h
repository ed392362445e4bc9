#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// A few nodes in one row, such as an icon and a price. The first one that has a height gives the row its own.
/// Lengths are in points: `GridNode::create(units(10), coin, price)`.
class GridNode : public Node {
public:
    enum class VAlignment { Top, Center, Bottom };

    /// Null nodes are left out.
    template <class... Nodes>
    static GridNode* create(float spacing, Nodes*... nodes) {
        return createWithNodes(spacing, {static_cast<Node*>(nodes)...});
    }
    static GridNode* createWithNodes(float spacing, NodeList nodes, std::vector<float> verticalOffsets = {});
    bool initWithNodes(float spacing, NodeList nodes, std::vector<float> verticalOffsets);

    /// Call it after a node's size has changed.
    void updateGridNode();
    void setVAlignment(VAlignment alignment);

    /// When positive, the row scales itself down to this width.
    void setPerfectWidth(float width);
    void setOriginalScale(float scale);
    void updatePerfectSize();
    /// On stage, its parents' scale is known, which keeps its texts at a size that reads.
    void onEnter() override;

private:
    float spacing_ = 0;
    NodeList nodes_;
    std::vector<float> verticalOffsets_;
    float perfectWidth_ = -1;
    float originalScale_ = 1;
    VAlignment alignment_ = VAlignment::Center;
};

}  // namespace plumvale
