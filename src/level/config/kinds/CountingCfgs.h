#pragma once

#include "level/config/kinds/ElementKindCfg.h"

namespace plumvale {

/// A plane: how many pieces of its colour it collects. Its priority comes from the element info, not from the cell.
class PlaneDataCfg : public ElementKindCfg<PlaneDataCfg, ElementType::Plane> {
public:
    static constexpr char kPlaneInfoKey_Direction[] = "1";
    static constexpr char kPlaneInfoKey_TargetCount[] = "2";
    static constexpr char kPlaneInfoKey_Priority[] = "4";

    static PlaneDataCfg* create(int row, int col, ColorValue color, DirectionType direction, int targetCount,
                                int priority);
    bool init(int row, int col, ColorValue color, DirectionType direction, int targetCount, int priority);
    bool initWithCfg(int row, int col, std::string_view cell) override;

    int getTargetCount() const { return targetCount_; }
    void setTargetCount(int count) { targetCount_ = count; }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    int targetCount_ = 0;
};

/// A watch: the moves that it gives.
class WatchDataCfg : public ElementKindCfg<WatchDataCfg, ElementType::Watch> {
public:
    static constexpr char kWatchInfoKey_Moves[] = "1";
    static constexpr int kDefaultMoves = 5;

    static WatchDataCfg* create(int row, int col, int moves) { return build<WatchDataCfg>(row, col, moves); }
    bool init(int row, int col, int moves);

    int getMoves() const { return moves_; }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    int moves_ = kDefaultMoves;
};

/// A dice: the pips that it starts with.
class DiceDataCfg : public ElementKindCfg<DiceDataCfg, ElementType::Dice> {
public:
    static constexpr char kDiceInfoKey_Count[] = "1";
    static constexpr int kDefaultCount = 5;
    /// The faces that a dice can show.
    static constexpr int kFewestPips = 1;
    static constexpr int kMostPips = 9;

    static DiceDataCfg* create(int row, int col, int count) { return build<DiceDataCfg>(row, col, count); }
    bool init(int row, int col, int count);

    int getCount() const { return count_; }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    int count_ = kDefaultCount;
};

}  // namespace plumvale
