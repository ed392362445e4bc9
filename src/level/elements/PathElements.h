#pragma once

#include "level/elements/ElementData.h"

namespace plumvale {

class HoseDataCfg;
class PathElementCfg;
class SodaDataCfg;

/// An element that covers exactly the cells of its path. Its row and column stay those of its anchor; its row and
/// column counts are those of the box around the path.
class PathElementData : public ElementData, public TileBounds {
public:
    using ElementData::getColCount;
    using ElementData::getRowCount;

    /// The corners.
    const TilePoints& getTilePoints() const { return tilePoints_; }
    const TilePoints& getAllTilePoints() const { return allTilePoints_; }

protected:
    bool initPath(const PathElementCfg* cfg, ElementType type);
    void initTileAreaVector(TilePoints& area) const override { area = allTilePoints_; }

    TilePoints allTilePoints_;

private:
    TilePoints tilePoints_;
};

/// A hose, which each hit shortens from its tail.
class HoseData : public PathElementData {
public:
    static HoseData* createWithCfg(const HoseDataCfg* cfg);
    bool initWithCfg(const HoseDataCfg* cfg);

    /// Loses its last cell. The level's map is not told: remove that cell from it.
    void didBreakHose();
};

/// A row of soda bottles, which must be hit in the order of their colours.
class SodaData : public PathElementData {
public:
    /// In edit mode the view shows it as the editor needs it.
    static SodaData* createWithCfg(const SodaDataCfg* cfg, bool editMode = false);
    bool initWithCfg(const SodaDataCfg* cfg, bool editMode);

    const std::vector<ColorValue>& getSodaColors() const { return sodaColors_; }
    /// `None` when no bottle is left.
    ColorValue getCurrentSodaColor() const { return colorAt(sodaColors_, 0); }
    void setSodaColor(int index, ColorValue color) { setColorAt(sodaColors_, index, color); }
    void didBreakSoda();
    bool isEditMode() const { return editMode_; }

private:
    std::vector<ColorValue> sodaColors_;
    bool editMode_ = false;
};

}  // namespace plumvale
