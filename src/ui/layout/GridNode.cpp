/*
 * Lays nodes out from left to right, takes the size of the row from them, and then scales the
 * whole row to its width limit. Layout ends by fitting, so a change of nodes or alignment reaches
 * the scale too, while a new limit, a new original scale or entering the stage repeats the fitting
 * alone.
 */
#include "ui/layout/GridNode.h"

#include <algorithm>

#include "ui/layout/Fitting.h"

namespace plumvale {

GridNode* GridNode::createWithNodes(float spacing, NodeList nodes, std::vector<float> verticalOffsets) {
    auto* row = make<GridNode>();
    row->initWithNodes(spacing, std::move(nodes), std::move(verticalOffsets));
    return row;
}

bool GridNode::initWithNodes(float spacing, NodeList nodes, std::vector<float> verticalOffsets) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    spacing_ = spacing;
    // Missing offsets become zero, so each node finds one at its index; a null node is then
    // skipped together with its offset, which keeps the two lists in step.
    verticalOffsets.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        nodes_.push_back(nodes[i]);
        verticalOffsets_.push_back(verticalOffsets[i]);
        addChild(nodes[i]);
    }
    updateGridNode();
    return true;
}

void GridNode::updateGridNode() {
    const Vec2 anchorPoint = alignment_ == VAlignment::Top      ? anchor::kTopLeft
                             : alignment_ == VAlignment::Center ? anchor::kLeft
                                                                : anchor::kBottomLeft;
    float x = 0;
    float rowHeight = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Node& node = *nodes_[i];
        // The gap comes only after some width: at a spacing of 10, nodes 30 and 20 wide stand at 0
        // and 40, and the row is 60 wide.
        if (x != 0) x += spacing_;
        if (rowHeight <= 0) rowHeight = node.height() * node.getScaleY();
        node.setAnchorPoint(anchorPoint);
        node.setPosition(x, rowHeight * anchorPoint.y + verticalOffsets_[i]);
        x += node.width() * node.getScaleX();
    }
    setContentSize({x, rowHeight});
    updatePerfectSize();
}

void GridNode::setVAlignment(VAlignment alignment) {
    alignment_ = alignment;
    updateGridNode();
}

void GridNode::setPerfectWidth(float width) {
    perfectWidth_ = width;
    updatePerfectSize();
}

void GridNode::setOriginalScale(float scale) {
    originalScale_ = scale;
    // Set here too, because the fitting returns early for a row without a width limit.
    setScale(scale);
    updatePerfectSize();
}

void GridNode::onEnter() {
    Node::onEnter();
    updatePerfectSize();
}

void GridNode::updatePerfectSize() {
    if (perfectWidth_ <= 0) return;
    // A row of texts, as a clock's, keeps its smallest at the smallest size that reads; where that is too wide, it
    // runs over.
    const float scale = getScale();
    // The measured size includes the row's own scale, which is divided out so that an earlier
    // fitting does not affect this one.
    const float smallest = scale > 0 ? smallestTextIn(*this) / scale : 0;
    const float least = leastLegibleScale(smallest, shownScaleOfParents(*this), originalScale_);
    // A row 200 wide with a limit of 100 would go to 0.5, but a text of 20 in it, under parents at
    // scale 1, holds it at 14 / 20 = 0.7. Without texts the least is 0 and the limit alone
    // decides.
    setScale(std::max(originalScale_ * shrinkFactor(width(), perfectWidth_), least));
}

}  // namespace plumvale
