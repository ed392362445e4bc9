#pragma once

#include <string>
#include <string_view>

#include "level/tiles/PortalData.h"
#include "level/tiles/TileCover.h"

namespace plumvale {

/// One cell of a level file's tile rows, and the base of the tile in play.
class TileDataCfg : public Object {
public:
    static TileDataCfg* create(int row, int col) { return build<TileDataCfg>(row, col); }
    /// Null for a cell of the bar form without a tile type.
    static TileDataCfg* createWithCfg(int row, int col, std::string_view cell);
    bool init(int row, int col);
    bool initWithCfg(int row, int col, std::string_view cell);
    std::string createCfgString() const;

    TilePoint getTilePoint() const { return tilePoint_; }
    int getRow() const { return tilePoint_.getRow(); }
    int getCol() const { return tilePoint_.getCol(); }
    int getTilePointKey() const { return tilePoint_.getTilePointKey(); }
    TileType getTileType() const { return tileType_; }
    /// It is part of the board, not a hole.
    bool isPlayable() const { return tileType_ != TileType::None; }
    int getGeneratorID() const { return generatorID_; }
    GravityType getGravityType() const { return gravityType_; }

    /// The cover under the element. Null only in a configuration: a tile in play always has both cover records.
    TileCover* getTileCover() const { return tileCover_; }
    CoverType getTileCoverType() const { return tileCover_ ? tileCover_->getCoverType() : CoverType::None; }
    CoverValue getTileCoverValue() const { return tileCover_ ? tileCover_->getCoverValue() : 0; }
    bool hasTileCover() const { return tileCover_ && tileCover_->isPresent(); }
    void setTileCover(CoverType type, CoverValue value);

    /// The cover over the element.
    TileCover* getTopTileCover() const { return topTileCover_; }
    CoverType getTopTileCoverType() const { return topTileCover_ ? topTileCover_->getCoverType() : CoverType::None; }
    CoverValue getTopTileCoverValue() const { return topTileCover_ ? topTileCover_->getCoverValue() : 0; }
    bool hasTopTileCover() const { return topTileCover_ && topTileCover_->isPresent(); }
    void setTopTileCover(CoverType type, CoverValue value);

    /// Portals are named from the tile's side: pieces arrive by its enter portal and leave by its exit portal. So the
    /// tile at a portal's enter cell holds it as its exit portal.
    PortalData* getEnterPortalData() const { return enterPortalData_; }
    void setEnterPortalData(PortalData* portal) { enterPortalData_ = portal; }
    PortalData* getExitPortalData() const { return exitPortalData_; }
    void setExitPortalData(PortalData* portal) { exitPortalData_ = portal; }

    /// Joins two tiles by a new portal. Null when either is missing or a hole, when `from` is an exit for drinks or
    /// when `to` is an entrance.
    static PortalData* linkByPortal(TileDataCfg* from, TileDataCfg* to);

protected:
    TilePoint tilePoint_;
    TileType tileType_ = TileType::Normal;
    int generatorID_ = 0;
    GravityType gravityType_ = GravityType::Down;

private:
    bool readBarForm(std::string_view cell);
    void readLegacyForm(std::string_view cell);

    Retained<TileCover> tileCover_;
    Retained<TileCover> topTileCover_;
    Retained<PortalData> enterPortalData_;
    Retained<PortalData> exitPortalData_;
};

}  // namespace plumvale
