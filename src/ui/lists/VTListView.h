#pragma once

#include <vector>

#include "ui-lib/scroll/VTScrollLayer.h"

namespace plumvale {

class VTListItemNode;

/// One entry of a `VTListView`. Subclasses add what it shows, and make their own kind of node.
class VTListItemData : public Object {
public:
    static VTListItemData* create(int index, Size size) { return make<VTListItemData>(index, size); }
    VTListItemData(int index, Size size) : index_(index), size_(size) {}

    virtual VTListItemNode* createItemNode();
    int getIndex() const { return index_; }
    Size getSize() const { return size_; }

private:
    int index_;
    Size size_;
};

/// Draws one entry after another. Subclasses build their children in `initNode` and fill them in `refreshNode`.
class VTListItemNode : public Node {
public:
    static VTListItemNode* create(VTListItemData* data);
    explicit VTListItemNode(VTListItemData* data) : data_(data) {}

    virtual bool initNode();
    virtual void refreshNode() {}
    /// Unless forced, the entry that it shows already changes nothing.
    void refreshData(VTListItemData* data, bool force);
    VTListItemData* getData() const { return data_; }

private:
    Retained<VTListItemData> data_;
};

/// A long grid of equal cells that scrolls one way, with nodes for only a screenful and two more lines.
/// The first entry is at the top left. A list shorter than the view shrinks it, and does not scroll.
class VTListView : public VTScrollLayer {
public:
    /// `margin` comes before the first line.
    static VTListView* create(Size viewSize, Size itemSize, float margin = 0);
    VTListView(Size viewSize, Size itemSize, float margin)
        : viewSize_(viewSize), itemSize_(itemSize), margin_(margin) {}

    /// Anything but horizontal is vertical.
    void setDirection(Direction direction) override;
    void setListView(std::vector<Retained<VTListItemData>> data, Direction direction);

protected:
    void containerDidScroll() override { refreshItem(false); }

private:
    Axis scrollAxis() const { return getDirection() == Direction::Horizontal ? Axis::X : Axis::Y; }
    /// Brings the number of nodes in line with the entries.
    void addItem();
    void refreshContentSize();
    void refreshItem(bool rebindAll);
    int firstVisibleEntry() const;
    Vec2 positionOf(int entry) const;

    Size viewSize_;
    Size itemSize_;
    float margin_;
    int entriesPerLine_ = 0;
    int linesKept_ = 0;

    std::vector<Retained<VTListItemData>> data_;
    std::vector<Retained<VTListItemNode>> nodes_;
    std::vector<Retained<VTListItemNode>> freeNodes_;
};

}  // namespace plumvale
