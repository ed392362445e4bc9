#pragma once

#include <map>
#include <string_view>

#include "level/grid/BasicsData.h"

namespace plumvale {

// What lies over a group of cells and holds the elements under it in place.

/// Slats that run from their anchor in one direction. The base of both their configuration and their record in play.
class LouversShape : public BasicsData {
public:
    LouversType getLouversType() const { return louversType_; }
    DirectionType getDirectionType() const { return directionType_; }

protected:
    /// Sets the size to that of `length` slats from the anchor.
    void setLength(int length);
    /// Empty unless the direction is up, left, down or right.
    void initTileAreaVector(TilePoints& area) const override;

    LouversType louversType_ = LouversType::Single;
    DirectionType directionType_ = DirectionType::Down;
};

/// Louvers, from the text "type_size_direction".
class LouversDataCfg : public LouversShape {
public:
    static LouversDataCfg* createWithCfg(int row, int col, std::string_view text);
    bool initWithCfg(int row, int col, std::string_view text);
    bool init(int row, int col, LouversType type, int size, DirectionType direction);

    int getLouversSize() const { return louversSize_; }

protected:
    int louversSize_ = 0;
};

/// A blanket, from the text "count_type_columns_rows". One without a count or a type is refused.
class BlanketDataCfg : public BasicsData {
public:
    static BlanketDataCfg* createWithCfg(int row, int col, std::string_view text);
    bool initWithCfg(int row, int col, std::string_view text);

    BlanketType getBlanketType() const { return blanketType_; }
    int getTargetCount() const { return targetCount_; }

protected:
    BlanketType blanketType_ = BlanketType::None;
    int targetCount_ = 0;
};

/// A rope that holds a tarp down on one edge of a cell.
class TarpRopeDataCfg : public Object {
public:
    static TarpRopeDataCfg* createWithCfg(int row, int col, TileDirection edge, TarpRopeValue value);
    bool initWithCfg(int row, int col, TileDirection edge, TarpRopeValue value);

    int getRow() const { return tilePoint_.getRow(); }
    int getCol() const { return tilePoint_.getCol(); }
    TileDirection getDirection() const { return direction_; }
    TarpRopeValue getValue() const { return value_; }

private:
    TilePoint tilePoint_{-1, -1};
    TileDirection direction_ = TileDirection::None;
    TarpRopeValue value_ = 0;
};

/// A tarp, from the text "row,col,rope,rope|row,col|...". Its area is its anchor alone; it lies on its tile points.
class TarpDataCfg : public BasicsData {
public:
    using Ropes = std::map<int, std::vector<Retained<TarpRopeDataCfg>>>;

    static TarpDataCfg* createWithCfg(int row, int col, std::string_view text);
    bool initWithCfg(int row, int col, std::string_view text);

    const TilePointMap& getTilePoints() const { return tilePoints_; }
    /// By the tile key of their cell.
    const Ropes& getTarpRopes() const { return ropes_; }

protected:
    TilePointMap tilePoints_;
    Ropes ropes_;
};

/// A coffer, from the text "row#col#keys#cell|cell|...". Its row and column are where its lock shows.
class CofferDataCfg : public Object {
public:
    static CofferDataCfg* createWithCfg(std::string_view text);
    bool initWithCfg(std::string_view text);

    int getRow() const { return anchor_.getRow(); }
    int getCol() const { return anchor_.getCol(); }
    int getKey() const { return anchor_.getTilePointKey(); }
    int getCount() const { return count_; }
    const TilePointMap& getTilePoints() const { return tilePoints_; }

protected:
    TilePoint anchor_;
    int count_ = 0;
    TilePointMap tilePoints_;
};

}  // namespace plumvale
