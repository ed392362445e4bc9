/*
 * Lays the rows out as bands measured down from the top of the content and keeps cells only for
 * the bands that cross the view. A reload measures the rows, sizes the container and refreshes the
 * cells; a scroll only refreshes. Cells that leave in one refresh wait in a queue from which the
 * data source may take them in the next. A touch marks the cell under it as pressed, and the press
 * becomes a selection only if the finger lifts before it strays.
 */
#include "ui-lib/scroll/VTTableLayer.h"

#include <algorithm>

#include "core/values/VTNumber.h"

namespace vantor2d {
namespace {

constexpr float kTableScrollSpeed = 800;
constexpr float kTableScrollDurationMin = 0.3f;
constexpr float kTableScrollDurationMax = 1.5f;
constexpr float kPressSlack = 5;

}  // namespace

bool VTTableLayer::init(Size size, VTTableLayerDataSource* source) {
    dataSource_ = source;
    setDirection(Direction::Vertical);
    return VTScrollLayer::init(size, size);
}

void VTTableLayer::setRowHeight(float height) {
    // A height of zero or less becomes 1, so uniform rows always have a band to show. Without a
    // parent nothing reloads yet, as `onEnter` will do it.
    rowHeight_ = height > 0 ? height : 1;
    if (getParent()) reloadData();
}

void VTTableLayer::onEnter() {
    VTScrollLayer::onEnter();
    reloadData();
}

void VTTableLayer::reloadData() {
    const bool wasEmpty = rows_.empty();
    measureRows();

    const float footer = dataSource_ ? dataSource_->tableLayerHeightForFooter() : 0;
    const float total = (rows_.empty() ? 0 : rows_.back().end) + footer;
    // One point more than the view, so that even a short list gives way to the finger.
    container_->setContentSize({width(), std::max(total, height() + 1)});

    // The offset that shows row 0 is the lowest one: a view of 400 over content of 880 gives -480.
    // A reload keeps the player's place unless the list was empty or the content shrank. At 440
    // the top is -40, so an old offset of -480 moves up to it.
    const float topOffset = height() - container_->height();
    if (wasEmpty || getContentOffset().y < topOffset) container_->setPosition(0, topOffset);
    refreshVisibleCells(true);
}

void VTTableLayer::measureRows() {
    rows_.clear();
    if (!dataSource_) return;
    const int count = dataSource_->tableLayerNumberOfRows(this);
    // A negative height for row 0 answers for the whole table, so the other rows are not asked.
    const bool uniform = count > 0 && dataSource_->tableLayerHeightForRow(this, 0) < 0;
    float start = 0;
    for (int row = 0; row < count; ++row) {
        const float end = start + (uniform ? rowHeight_ : dataSource_->tableLayerHeightForRow(this, row));
        // `exchange` stores the old start and moves it on to this row's end, so the bands touch: 0
        // to 44, then 44 to 88.
        rows_.push_back({std::exchange(start, end), end, row});
    }
}

std::vector<VTTableLayer::VTTableCellRowInfo> VTTableLayer::getVisibleCellRowInfo() const {
    const float viewEnd = container_->height() + getContentOffset().y;
    const float viewStart = viewEnd - height();
    // The binary search relies on ends that do not fall from row to row. With 44-point rows and a
    // view of 0 to 400, it gives rows 0 to 9, as row 10 starts at 440.
    const auto first = std::ranges::partition_point(rows_, [&](const auto& row) { return row.end <= viewStart; });
    return {first, std::find_if(first, rows_.end(), [&](const auto& row) { return row.start > viewEnd; })};
}

void VTTableLayer::refreshVisibleCells(bool reload) {
    Cells leaving = std::exchange(visibleCells_, {});
    if (reload) reusableCells_.clear();

    for (const VTTableCellRowInfo& info : getVisibleCellRowInfo()) {
        if (!reload && leaving.contains(info.row)) {
            // Moving the map node keeps the cell and its place in the scene, and whatever is still
            // in `leaving` afterwards is out of view or replaced.
            visibleCells_.insert(leaving.extract(info.row));
        } else {
            showCell(info);
        }
    }

    // A queue lives from one refresh to the next: what the rows that came in now did not take goes.
    reusableCells_.clear();
    for (const auto& [row, cell] : leaving) {
        reusableCells_.push_back(cell);
        cell->removeFromParent();
    }
}

void VTTableLayer::showCell(const VTTableCellRowInfo& info) {
    VTTableLayerCell* cell = dataSource_ ? dataSource_->tableLayerCellForRow(this, info.row) : nullptr;
    if (!cell) return;
    cell->setContentSize({width(), std::abs(info.end - info.start)});
    cell->setAnchorPoint(anchor::kCenter);
    // Bands count down but positions count up, hence the subtraction. In content of 880, row 0
    // ends at 44 and its centre lies at 880 - 44 + 22 = 858. The size must be set first, since
    // `height()` is read here.
    cell->setPosition(width() / 2, container_->height() - info.end + cell->height() / 2);
    addChild(cell);
    visibleCells_[info.row] = cell;
}

VTTableLayerCell* VTTableLayer::dequeueReusableCellWithIdentifier(std::string_view identifier) {
    const auto queued = std::ranges::find_if(
        reusableCells_, [&](const auto& cell) { return cell->getReuseIdentifier() == identifier; });
    if (queued == reusableCells_.end()) return nullptr;
    VTTableLayerCell* cell = *queued;
    // The hold must come before the erase, which drops the queue's own reference to the cell.
    ReleasePool::hold(cell);
    reusableCells_.erase(queued);
    return cell;
}

VTTableLayerCell* VTTableLayer::cellForRow(int row) const {
    const auto visible = visibleCells_.find(row);
    return visible == visibleCells_.end() ? nullptr : visible->second.get();
}

void VTTableLayer::scrollRowToTop(int row, bool animated) {
    if (rows_.empty()) reloadData();
    const float start = rows_.empty() ? 0 : rows_[std::clamp<int>(row, 0, rows_.size() - 1)].start;
    // From the top of content 880 in a view of 400, row 5 starts at 220 and asks for 220 + 400 -
    // 880 = -260. The limits stop the last rows from scrolling past the end.
    const float y = std::min(std::max(start + height() - container_->height(), minOffsetY()), maxOffsetY());
    const float way = std::abs(getContentOffset().y - y);
    if (VTNumber::isFloatEqual(way, 0)) return;

    // That way of 220 would take 0.275 seconds and is raised to 0.3; a way of 1600 is cut from 2
    // to 1.5.
    const float seconds = std::clamp(way / kTableScrollSpeed, kTableScrollDurationMin, kTableScrollDurationMax);
    setContentOffset({0, y}, animated ? seconds : 0.f);
    refreshVisibleCells(false);
}

bool VTTableLayer::onTouchBegan(Touch& touch) {
    if (!VTScrollLayer::onTouchBegan(touch)) return false;
    for (const auto& [row, cell] : visibleCells_) {
        if (!cell->containsWorldPoint(touch.location())) continue;
        endPress();
        // The earlier state is read before the cell is selected, so that `endPress` can leave a
        // cell selected that already was.
        press_ = Press{row, cell->getIsSelected()};
        cell->setSelected(true, true);
        break;
    }
    return true;
}

void VTTableLayer::onTouchMoved(Touch& touch) {
    // Past the slack the touch is a scroll, and with the press gone, lifting the finger selects
    // nothing.
    if (std::abs(touch.location().y - touch.startLocation().y) > kPressSlack) endPress();
    VTScrollLayer::onTouchMoved(touch);
}

void VTTableLayer::onTouchEnded(Touch& touch) {
    if (press_ && delegate_) delegate_->tableLayerDidSelectRow(this, press_->row);
    endPress();
    VTScrollLayer::onTouchEnded(touch);
}

void VTTableLayer::endPress() {
    const auto press = std::exchange(press_, std::nullopt);
    if (!press || press->wasSelected) return;
    // The cell is looked up by row, because a refresh during the press may have replaced it or
    // taken it out of view.
    if (VTTableLayerCell* cell = cellForRow(press->row)) cell->setSelected(false, true);
}

}  // namespace vantor2d
