#pragma once

#include <map>

#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTTableLayerCell.h"

namespace vantor2d {

class VTTableLayer;

/// As the height of row 0, makes every row as high as the table's row height.
constexpr float kVTTableLayerRowSameHeight = -1;

class VTTableLayerDataSource {
public:
    virtual int tableLayerNumberOfRows(VTTableLayer* table) = 0;
    /// Ask the table for a cell to reuse before making one. Null leaves the row empty.
    virtual VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) = 0;
    virtual float tableLayerHeightForRow(VTTableLayer*, int /*row*/) { return kVTTableLayerRowSameHeight; }
    /// Blank space below the last row.
    virtual float tableLayerHeightForFooter() { return 0; }

protected:
    ~VTTableLayerDataSource() = default;
};

class VTTableLayerDelegate {
public:
    virtual void tableLayerDidSelectRow(VTTableLayer* table, int row) = 0;

protected:
    ~VTTableLayerDelegate() = default;
};

/// A vertical list that has cells only for the rows in view, and reuses those that scroll out.
class VTTableLayer : public VTScrollLayer {
public:
    using Cells = std::map<int, Retained<VTTableLayerCell>>;

    /// A row's band, measured down from the top of the content.
    struct VTTableCellRowInfo {
        float start;
        float end;
        int row;
    };

    static VTTableLayer* create(Size size, VTTableLayerDataSource* source = nullptr) {
        return build<VTTableLayer>(size, source);
    }
    bool init(Size size, VTTableLayerDataSource* source = nullptr);

    /// Neither is kept alive by the table, and setting them does not reload.
    void setDataSource(VTTableLayerDataSource* source) { dataSource_ = source; }
    VTTableLayerDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(VTTableLayerDelegate* delegate) { delegate_ = delegate; }
    VTTableLayerDelegate* getDelegate() const { return delegate_; }
    void setRowHeight(float height);
    float getRowHeight() const { return rowHeight_; }

    void reloadData();
    void scrollRowToTop(int row, bool animated);
    VTTableLayerCell* dequeueReusableCellWithIdentifier(std::string_view identifier);
    /// Null for a row out of view.
    VTTableLayerCell* cellForRow(int row) const;
    const Cells& getVisibleCells() const { return visibleCells_; }
    std::vector<VTTableCellRowInfo> getVisibleCellRowInfo() const;
    /// With `reload`, asks the data source afresh also for the rows that already have a cell.
    void refreshVisibleCells(bool reload);

    void onEnter() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

protected:
    void containerDidScroll() override { refreshVisibleCells(false); }

private:
    struct Press {
        int row;
        bool wasSelected;
    };

    void measureRows();
    void showCell(const VTTableCellRowInfo& info);
    void endPress();

    VTTableLayerDataSource* dataSource_ = nullptr;
    VTTableLayerDelegate* delegate_ = nullptr;
    float rowHeight_ = 44;
    std::vector<VTTableCellRowInfo> rows_;
    Cells visibleCells_;
    std::vector<Retained<VTTableLayerCell>> reusableCells_;
    std::optional<Press> press_;
};

}  // namespace vantor2d
