#pragma once

#include "level/config/kinds/ElementKindCfg.h"

namespace plumvale {

/// An element that lies along a path of cells. Without a path it covers its anchor.
class PathElementCfg : public ElementDataCfg {
public:
    /// The corners.
    const TilePoints& getTilePoints() const { return tilePoints_; }
    const TilePoints& getAllTilePoints() const { return allTilePoints_; }
    /// Extends the path to a corner by cells that the caller has worked out.
    void addTilePoint(TilePoint corner, const TilePoints& tiles);

protected:
    void initTileAreaVector(TilePoints& area) const override;
    void readPath(const VTDictionary& info, std::string_view key);

private:
    TilePoints tilePoints_;
    TilePoints allTilePoints_;
};

/// A hose: its path, head first.
class HoseDataCfg : public ElementKindCfg<HoseDataCfg, ElementType::Hose, PathElementCfg> {
public:
    static constexpr char kHoseInfoKey_TilePoints[] = "1";

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;
};

/// A row of soda bottles: its path, and the colours in the order in which they must be matched.
class SodaDataCfg : public ElementKindCfg<SodaDataCfg, ElementType::Soda, PathElementCfg> {
public:
    static constexpr char kSodaInfoKey_TilePoints[] = "1";
    static constexpr char kSodaInfoKey_SodaColors[] = "2";

    const std::vector<ColorValue>& getSodaColors() const { return sodaColors_; }
    /// One bottle of unset colour on every cell of the path and one between each two.
    void initSodaColors();
    void setSodaColor(int index, ColorValue color) { setColorAt(sodaColors_, index, color); }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    std::vector<ColorValue> sodaColors_;
};

}  // namespace plumvale
