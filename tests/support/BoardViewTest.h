#pragma once

#include <set>
#include <string>

#include "board/views/elements/ElementNode.h"
#include "support/Levels.h"
#include "support/UiTest.h"

namespace plumvale {

/// The views of a level on stage, without a board controller or any rule.
class BoardViewTest : public UiTest {
protected:
    /// Replaces the board with this level's: its ground, tile features and elements.
    void layOut(Level* level);
    /// Puts a view on its cells, and an element with its lock and ready for portals. Null is passed through.
    template <std::derived_from<TileNode> T>
    T* add(T* view, TileBoardZOrder layer) {
        if (view) addView(view, layer, view->getTileNodePosition(), view->getTilePoint());
        return view;
    }
    ElementNode* addElement(ElementData* data);

    /// The view of the element on that cell, or null.
    ElementNode* elementAt(int row, int col) const;

    /// What the visible sprites and animations in and below the node show: "Item/Item_0_1.png", "Effect_Cloud:Idle_2".
    /// A turned one has its degrees added: "Tarp/board_1.png@90".
    static std::multiset<std::string> picturesOf(Node* node);
    /// The same for those on the board whose names start so and whose middles lie on that cell.
    std::multiset<std::string> picturesAt(int row, int col, std::string_view prefix = {}) const;

    Retained<Level> level_;
    Retained<Node> board_;

private:
    void addView(Node* view, TileBoardZOrder layer, Vec2 position, TilePoint cell = {});
    void addTile(const TileData& tile);
    void addWalls();
    void addOverlays();
    void addTracks();
};

}  // namespace plumvale
