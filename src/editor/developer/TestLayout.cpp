/*
 * Lays a menu's items out on a grid of equal cells, as wide as the widest item and as high as the
 * tallest.
 */
#include "editor/developer/TestLayout.h"

#include "engine/input/Menu.h"

namespace plumvale {
namespace {

/// Between rows, and between columns.
constexpr float kPadding = 5;

}  // namespace

void alignInColumns(Menu& menu, int columns) {
    const NodeList items = menu.getChildren();
    float rowHeight = 0;
    float columnWidth = 0;
    for (const Node* item : items) {
        rowHeight = std::max(rowHeight, item->getContentSize().height);
        columnWidth = std::max(columnWidth, item->getContentSize().width);
    }
    // Rounds up so that a part-filled row counts, and needs columns above 0. Three items of 100 by
    // 20 in 2 columns make 2 rows, at (-52.5, 12.5), (52.5, 12.5) and (-52.5, -12.5).
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    const float top = (rows - 1) * (rowHeight + kPadding) / 2;
    const float left = -(columns - 1) * (columnWidth + kPadding) / 2;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i]->setPosition(
            {left + (i % columns) * (columnWidth + kPadding), top - (i / columns) * (rowHeight + kPadding)});
    }
}

}  // namespace plumvale
