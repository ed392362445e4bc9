/*
 * Keeps the cells of areas in the level editor, as maps from a cell's key to the cell, and splits
 * an area that has come apart into connected pieces. The split draws a piece at random, walks
 * along shared edges and takes out what it reaches, until no cell is left. Coffers and tarps share
 * this but report it differently. A tarp also has a key point, which is moved back onto one of its
 * cells, and ropes, which belong on its outer edges.
 */
#include "level-document/EditerAreaCfgs.h"

#include "engine/system/Random.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

/// The order in which a walk looks at the neighbours of a cell.
constexpr TileDirection kWalkOrder[] = {TileDirection::Up, TileDirection::Down, TileDirection::Left,
                                        TileDirection::Right};

// Erasing a cell marks it as visited, so the walk ends and adds no cell twice. The cell comes by
// value because the caller passes the front of `piece`, whose storage can move when cells are
// added.
void walkFrom(TilePoint cell, TilePointMap& cells, TilePoints& piece) {
    for (TileDirection direction : kWalkOrder) {
        const TilePoint next = cell.neighbor(direction);
        if (cells.erase(next.getTilePointKey()) == 0) continue;
        piece.push_back(next);
        walkFrom(next, cells, piece);
    }
}

/// Takes one piece out of the cells: the cells joined by edges to one of them, drawn at random.
TilePoints takePiece(TilePointMap& cells) {
    TilePoints piece;
    if (cells.empty()) return piece;
    // The draw is over cells, not pieces: of pieces with 3 and 2 cells, the larger is drawn three
    // times in five.
    const auto start = std::next(cells.begin(), Random::shared().index(cells.size()));
    piece.push_back(start->second);
    cells.erase(start);
    walkFrom(piece.front(), cells, piece);
    return piece;
}

/// Leaves the piece that it draws first in `cells` and gives the others.
TilePieces splitOff(TilePointMap& cells) {
    const TilePoints kept = takePiece(cells);
    TilePointMap rest = std::move(cells);
    // A map that has been moved from may hold anything, so it is emptied before the kept cells go
    // back in.
    cells.clear();
    for (TilePoint cell : kept) cells[cell.getTilePointKey()] = cell;
    TilePieces pieces;
    while (!rest.empty()) pieces.push_back(takePiece(rest));
    return pieces;
}

}  // namespace

EditerBlanketDataCfg* EditerBlanketDataCfg::create(int row, int col, int rowCount, int colCount) {
    auto* blanket = make<EditerBlanketDataCfg>();
    blanket->initData(row, col, rowCount, colCount);
    return blanket;
}

bool EditerCofferDataCfg::initWithPoints(const TilePoints& points) {
    addTilePoints(points);
    return true;
}

void EditerCofferDataCfg::addTilePoint(int row, int col) {
    const TilePoint cell{row, col};
    if (tilePoints_.contains(cell.getTilePointKey())) return;
    // The first cell to arrive becomes the anchor; setPos can later move it, but only to a cell
    // that the coffer holds.
    if (tilePoints_.empty()) anchor_ = cell;
    tilePoints_[cell.getTilePointKey()] = cell;
}

void EditerCofferDataCfg::addTilePoints(const TilePoints& points) {
    for (TilePoint cell : points) addTilePoint(cell.getRow(), cell.getCol());
}

void EditerCofferDataCfg::setPos(int row, int col) {
    if (tilePoints_.contains(tileKey(row, col))) anchor_ = {row, col};
}

TilePieces EditerCofferDataCfg::getSplitTilePoints() {
    TilePieces pieces = splitOff(tilePoints_);
    // The piece that the coffer keeps is listed too, as the last one, so an unbroken coffer gives
    // a list of one.
    if (!tilePoints_.empty()) pieces.push_back(pointsOf(tilePoints_));
    return pieces;
}

bool EditerTarpDataCfg::initWithPoints(int row, int col, const TilePoints& points) {
    for (TilePoint cell : points) tilePoints_[cell.getTilePointKey()] = cell;
    initData(row, col, 1, 1);
    // Needs both the cells and the point from initData: a point outside the cells is moved to one
    // of them at random.
    checkKeyPoint();
    return true;
}

bool EditerTarpDataCfg::addTilePoints(const TilePoints& points) {
    bool added = false;
    // A cell already held stays as it is; the result is true if at least one was new.
    for (TilePoint cell : points) added |= tilePoints_.emplace(cell.getTilePointKey(), cell).second;
    return added;
}

bool EditerTarpDataCfg::deleteTilePoints(const TilePoints& points) {
    bool removed = false;
    for (TilePoint cell : points) {
        removed |= tilePoints_.erase(cell.getTilePointKey()) > 0;
        ropes_.erase(cell.getTilePointKey());
    }
    checkKeyPoint();
    return removed;
}

void EditerTarpDataCfg::checkKeyPoint() {
    // An empty tarp has no cell to move to, so its key point stays where it was.
    if (tilePoints_.empty() || tilePoints_.contains(getTilePointKey())) return;
    setTilePoint(std::next(tilePoints_.begin(), Random::shared().index(tilePoints_.size()))->second);
}

void EditerTarpDataCfg::setRope(int row, int col, TileDirection edge, TarpRopeValue value) {
    const int key = tileKey(row, col);
    if (!tilePoints_.contains(key)) return;
    auto& ropes = ropes_[key];
    const auto same = std::ranges::find(ropes, edge, &TarpRopeDataCfg::getDirection);
    // An edge carries one rope at most, so the old one goes before a new one comes. The value 0
    // stops there and thus just removes.
    if (same != ropes.end()) ropes.erase(same);
    if (value == 0) return;
    ropes.emplace_back(TarpRopeDataCfg::createWithCfg(row, col, edge, value));
    // Takes the new rope off again at once if the tarp also covers the cell across that edge.
    checkRope(row, col);
}

void EditerTarpDataCfg::checkRope(int row, int col) {
    const int key = tileKey(row, col);
    const auto ropes = ropes_.find(key);
    if (ropes == ropes_.end()) return;
    if (!tilePoints_.contains(key)) {
        ropes_.erase(ropes);
        return;
    }
    // A rope on no edge has the cell itself across it, which is always the tarp's.
    std::erase_if(ropes->second, [this, row, col](const TarpRopeDataCfg* rope) {
        const bool edge = std::ranges::count(kTileEdges, rope->getDirection()) > 0;
        const TilePoint across = edge ? TilePoint{row, col}.neighbor(rope->getDirection()) : TilePoint{row, col};
        return tilePoints_.contains(across.getTilePointKey());
    });
}

// For use after a cell has changed, since its neighbours' edges change with it. It takes ropes
// away but puts none back.
void EditerTarpDataCfg::checkAroundRopes(int row, int col) {
    checkRope(row, col);
    for (TileDirection direction : kWalkOrder) {
        const TilePoint next = TilePoint{row, col}.neighbor(direction);
        checkRope(next.getRow(), next.getCol());
    }
}

// Gives just the pieces split off, so an unbroken tarp gives an empty list. The key point may have
// gone with one of them and is then drawn anew.
TilePieces EditerTarpDataCfg::getSplitTilePoints() {
    TilePieces pieces = splitOff(tilePoints_);
    checkKeyPoint();
    return pieces;
}

// Hands over the ropes of cells that the tarp no longer holds, so it belongs after
// getSplitTilePoints. A checkRope on such a cell in between would discard them.
std::vector<Retained<TarpRopeDataCfg>> EditerTarpDataCfg::getSplitTarpRopes() {
    std::vector<Retained<TarpRopeDataCfg>> loose;
    std::erase_if(ropes_, [this, &loose](const auto& entry) {
        if (tilePoints_.contains(entry.first)) return false;
        // Copied into the list before the entry is erased, so that the ropes outlive it.
        loose.insert(loose.end(), entry.second.begin(), entry.second.end());
        return true;
    });
    return loose;
}

}  // namespace plumvale
