#pragma once

#include <utility>

#include "editor/canvas/CanvasRedraw.h"
#include "editor/canvas/EditerToolState.h"
#include "level/LevelTypes.h"

namespace plumvale {

class EditerLevelCfg;
class ElementDataCfg;
class BlanketDataCfg;
class CofferDataCfg;
class EditerCofferDataCfg;
class EditerTarpDataCfg;
class MovableTileCfg;
class PortalData;

/// The lists of cells that a drag fills.
enum class TargetList { Paint, Popper, PaintDefault, PopperDefault, UfoUnreachable };

/// The cells that a target command put into its list or took out of it.
struct TargetChanges {
    TilePoints added;
    TilePoints removed;
};

/// The canvas's edits of the document, with the tools' choices, and nothing of the screen: each changes the document
/// and notes in `redraw` what the board must draw again. The canvas applies the notes and empties them.
class CanvasEdits {
public:
    CanvasEdits(EditerLevelCfg& level, const EditerToolState& tools) : level_(level), tools_(tools) {}

    CanvasRedraw& redraw() { return redraw_; }
    /// What has been noted since the last call.
    CanvasRedraw takeRedraw() { return std::exchange(redraw_, {}); }

    // ---- Drags from one cell to another (CanvasAreaCommands.cpp)

    void createNewBowknotCfg(TilePoint start, TilePoint end);
    void createNewSpoolCfg(TilePoint start, TilePoint end);
    /// A tap toggles its cell; a drag adds every tiled cell of its rectangle.
    TargetChanges addTargetPoints(TargetList list, TilePoint start, TilePoint end, ElementDataCfg* selected);
    void createNewTarpDataCfg(TilePoint start, TilePoint end);
    void createNewLouversDataCfg(TilePoint start, TilePoint end);
    void addCofferDataCfg(TilePoint start, TilePoint end);
    void deleteCofferDataCfg(TilePoint start, TilePoint end);
    /// The new blanket, or null when the level refuses it.
    BlanketDataCfg* createNewBlanketDataCfg(TilePoint start, TilePoint end);
    /// An element of four cells, or a drink spawn's two, with its top left at the cell.
    void createNewElementData(int row, int col, ElementType kind);

    // ---- Elements (CanvasElementEdits.cpp)

    /// Takes the element at the cell off the board with whatever is tied to it. The other cells of a larger element get
    /// plain pieces; the cell itself is left without an element, for the caller to fill.
    void clearElementDataCfg(int row, int col);
    /// A plain piece of a colour to be drawn, in place of whatever was there.
    void resetElementDataCfg(int row, int col);
    /// Unties a piece from the spools around it.
    void clearSpoolLock(int row, int col);

    // ---- Tiles, covers, locks and effects (CanvasTileEdits.cpp)

    /// Lays, changes or takes away the tile with the tool's tile type. False, after a message, on a moving tile's way.
    bool setTileTypeAt(TilePoint cell);
    void setTileCoverAt(int row, int col, CoverType type, int value);
    void setTopTileCoverAt(int row, int col, CoverType type, int value);
    void setLockedTypeAt(TilePoint cell);
    void setEffectTypeAt(TilePoint cell);
    /// Every cell with the chosen cover and its value, as far as each cell allows it.
    void autoAddCover();
    void autoClearCover();
    /// A row of plain tiles below the board; taking the bottom row away takes all that is on it.
    void addRow();
    bool deleteRow();

    // ---- Flows and walls (CanvasFlowEdits.cpp)

    void setGravityTypeAt(TilePoint cell);
    void setWallAt(TilePoint cell);
    void removeWall(TileDirection side, TilePoint cell);
    void deletePortalData(PortalData* portal);
    /// From the start cell to the end cell. False when either end refuses it.
    bool createPortal(TilePoint start, TilePoint end);
    void removeAnimalPathDataCfg();
    /// Stores the path, with the animal and the chest at its ends, and clears the way for it. False when the document
    /// refuses it or an end cannot take what it must hold; nothing is stored then.
    bool addAnimalPath(const TilePoints& corners);
    void setBubbleAt(TilePoint cell);
    void clearBubbleAt(TilePoint cell);
    void removePopsicleAt(TilePoint cell);
    /// The first belt through the cell, if any.
    bool removeConveyorAt(TilePoint cell);
    /// A belt of at least two corners, with nothing left on its way that a belt cannot carry.
    void addConveyor(const TilePoints& corners);
    /// A moving tile, and a plain tile under it at its start.
    void addMovableTile(int speed, const TilePoints& corners);

    // ---- Objects over several cells (CanvasAreaEdits.cpp)

    bool isTiled(TilePoint cell) const { return isPlayable(cell.getRow(), cell.getCol()); }
    void removeBlanketAt(TilePoint cell);
    void removeTarpAt(TilePoint cell);
    void setTarpRope(TilePoint cell, TileDirection side, int value);
    void removeLouversAt(TilePoint cell);
    void removeCofferAt(TilePoint cell);
    /// The coffer over the cell opens with so many keys, and shows its lock there.
    void lockCoffer(TilePoint cell, int count);
    const MovableTileCfg* movableTileCovering(TilePoint cell) const;
    void removeMovableTileAt(TilePoint cell);
    /// Its tile and element go: a moving tile brings its own ground.
    void clearCellForMovableTile(TilePoint cell);

    // ---- Placing elements (CanvasElementEdits.cpp)

    /// Places the kind with the tool's values, or changes the element there, as the kind's row says.
    void setElementTypeAt(TilePoint cell, ElementType kind);
    void createNewDrinkSpawnData(int row, int col);
    /// A new pinata aims at these when the tool says so.
    void setPinataDefaults(const TilePoints* targets) { pinataDefaults_ = targets; }

private:
    bool isPlayable(int row, int col) const;
    int coverValueOf(CoverType type) const;
    void removeTileAt(TilePoint cell);
    /// The tile record and its portals; false when the cell has none.
    bool dropTile(TilePoint cell);
    void clearRowCell(TilePoint cell);
    void removeCoveringAreas(TilePoint cell, bool always);
    void placePlane(TilePoint cell);
    void addToTarp(EditerTarpDataCfg* own, TilePoint start, TilePoints cells);
    void removeFromTarp(EditerTarpDataCfg* own, const TilePoints& cells);
    /// The cells of the rectangle that lie on the board.
    TilePoints boardCells(TilePoint start, TilePoint end) const;
    void dropCoffer(const CofferDataCfg* coffer);
    void storeCoffer(EditerCofferDataCfg* coffer);

    static constexpr int kTarpAdd = 0;
    static constexpr int kTarpDelete = 1;
    void unlinkBowknot(const ElementDataCfg& bowknot);
    void renumberPlanes(const ElementDataCfg& plane);
    void releaseSpool(const ElementDataCfg& spool);
    void removeShelf(const ElementDataCfg& shelf);

    EditerLevelCfg& level_;
    const EditerToolState& tools_;
    CanvasRedraw redraw_;
    const TilePoints* pinataDefaults_ = nullptr;
};

}  // namespace plumvale
