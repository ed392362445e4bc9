/*
 * Lays out a grid of equal cells and recycles a limited set of nodes over its entries.
 * `setListView` fixes the cells per line, brings the nodes in line, sizes the content and binds
 * the entries, in that order. After that, scrolling leads to `refreshItem`, which works out the
 * first entry in view and moves and rebinds nodes from there. A line is a row when scrolling
 * vertically and a column when scrolling horizontally.
 */
#include "ui/lists/VTListView.h"

namespace plumvale {
namespace {

// A view of 500 with cells of 120 holds 4 whole lines, but can touch 6 when the first and last are
// cut.
constexpr int kSpareLines = 2;

int cellsIn(float length, float cell) {
    return cell > 0 ? static_cast<int>(length / cell) : 0;
}

}  // namespace

VTListItemNode* VTListItemData::createItemNode() {
    return VTListItemNode::create(this);
}

VTListItemNode* VTListItemNode::create(VTListItemData* data) {
    auto* node = make<VTListItemNode>(data);
    return node->initNode() ? node : nullptr;
}

bool VTListItemNode::initNode() {
    if (data_) setContentSize(data_->getSize());
    return true;
}

// Entries are compared by pointer, so one that was changed in place shows its change only when
// forced.
void VTListItemNode::refreshData(VTListItemData* data, bool force) {
    if (data == data_ && !force) return;
    data_ = data;
    refreshNode();
}

VTListView* VTListView::create(Size viewSize, Size itemSize, float margin) {
    auto* list = make<VTListView>(viewSize, itemSize, margin);
    return list->init(viewSize, viewSize) ? list : nullptr;
}

void VTListView::setDirection(Direction direction) {
    const bool isHorizontal = direction == Direction::Horizontal;
    VTScrollLayer::setDirection(isHorizontal ? Direction::Horizontal : Direction::Vertical);
    const int columns = cellsIn(viewSize_.width, itemSize_.width);
    const int rows = cellsIn(viewSize_.height, itemSize_.height);
    entriesPerLine_ = isHorizontal ? rows : columns;
    linesKept_ = (isHorizontal ? columns : rows) + kSpareLines;
}

void VTListView::setListView(std::vector<Retained<VTListItemData>> data, Direction direction) {
    setDirection(direction);
    data_ = std::move(data);
    // Must come before anything that scrolls, as `refreshItem` relies on there being no more nodes
    // than entries.
    addItem();
    refreshContentSize();
    // Forced, because a new node already holds its entry and would otherwise never be filled by
    // `refreshNode`.
    refreshItem(true);
}

void VTListView::addItem() {
    const std::size_t wanted = std::min<std::size_t>(entriesPerLine_ * linesKept_, data_.size());
    while (nodes_.size() > wanted) {
        nodes_.back()->removeFromParent();
        freeNodes_.push_back(std::move(nodes_.back()));
        nodes_.pop_back();
    }
    while (nodes_.size() < wanted) {
        // A spare node is taken whichever entry made it, so the entries of one list need nodes
        // that can stand in for each other.
        if (freeNodes_.empty()) freeNodes_.emplace_back(data_[nodes_.size()]->createItemNode());
        nodes_.push_back(std::move(freeNodes_.back()));
        freeNodes_.pop_back();
        addChild(nodes_.back());
    }
}

void VTListView::refreshContentSize() {
    const Axis axis = scrollAxis();
    // Rounds up: 10 entries at 3 per line take 4 lines.
    const auto lines = entriesPerLine_ > 0 ? (std::ssize(data_) + entriesPerLine_ - 1) / entriesPerLine_ : 0;
    const float length = margin_ + along(axis, itemSize_) * lines;
    const Size content = axis == Axis::X ? Size(length, viewSize_.height) : Size(viewSize_.width, length);
    const bool scrolls = length >= along(axis, viewSize_);

    setBoundSize(scrolls ? viewSize_ : content);
    setScrollSize(content);
    setContentOffset({0, height() - content.height}, false);
    if (scrolls) {
        enableTouch();
    } else {
        disableTouch();
    }
}

void VTListView::refreshItem(bool rebindAll) {
    if (nodes_.empty() || entriesPerLine_ == 0) return;
    const int count = static_cast<int>(nodes_.size());
    // Near the end the start is held back so that the last node gets the last entry: with 30
    // entries and 18 nodes it is at most 12.
    const int start = std::min(firstVisibleEntry(), static_cast<int>(data_.size()) - count);
    // An entry always gets the same node, so a scroll rebinds only the line that has come into view.
    for (int entry = start; entry < start + count; ++entry) {
        VTListItemNode& node = *nodes_[entry % count];
        node.setPosition(positionOf(entry));
        node.refreshData(data_[entry], rebindAll);
    }
}

int VTListView::firstVisibleEntry() const {
    const Axis axis = scrollAxis();
    const Vec2 offset = getContentOffset();
    // How far the content has moved from its start. Vertically, a view of 500 on content of 1200
    // starts at offset -700, which gives 0; offset -400 gives 300.
    const float scrolled = axis == Axis::X ? -offset.x : offset.y - height() + getScrollSize().height;
    const float cell = along(axis, itemSize_);
    if (cell <= 0) return 0;
    return std::max(0, static_cast<int>(std::ceil((scrolled - margin_ - cell) / cell)) * entriesPerLine_);
}

Vec2 VTListView::positionOf(int entry) const {
    const int line = entry / entriesPerLine_;
    const int slot = entry % entriesPerLine_;
    const float top = getScrollSize().height - itemSize_.height;
    if (scrollAxis() == Axis::X) return {margin_ + line * itemSize_.width, top - slot * itemSize_.height};
    return {slot * itemSize_.width, top - margin_ - line * itemSize_.height};
}

}  // namespace plumvale
