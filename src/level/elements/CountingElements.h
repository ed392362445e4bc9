#pragma once

#include "level/elements/ElementData.h"

namespace plumvale {

// The kinds that carry a count or a state of their own. `createWithCfg` gives null for null.

class DiceDataCfg;
class DoughnutPlatterDataCfg;
class PlaneDataCfg;
class WatchDataCfg;

/// A plane, which takes off when it has collected enough pieces of its colour.
class PlaneData : public ElementData {
public:
    static PlaneData* createWithCfg(const PlaneDataCfg* cfg);
    bool initWithCfg(const PlaneDataCfg* cfg);

    /// The pieces that it still needs, and those it needed at the start.
    int getTargetCount() const { return targetCount_; }
    int getCfgTargetCount() const { return cfgTargetCount_; }
    void collect(int count) { targetCount_ -= count; }

private:
    int targetCount_ = 0;
    int cfgTargetCount_ = 0;
};

/// A dice: it matches like a piece and loses a pip each time.
class DiceData : public ElementData {
public:
    static DiceData* create(int row, int col, int count);
    static DiceData* createWithCfg(const DiceDataCfg* cfg);
    bool initWithCfg(const DiceDataCfg* cfg);

    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }

private:
    int count_ = 0;
};

/// A watch, which gives extra moves.
class WatchData : public ElementData {
public:
    static WatchData* create(int row, int col, int moves);
    static WatchData* createWithCfg(const WatchDataCfg* cfg);
    bool initWithCfg(const WatchDataCfg* cfg);

    int getMoves() const { return moves_; }

private:
    int moves_ = 0;
};

/// A cracker box, which opens and closes between moves.
class CrackerBoxData : public ElementData {
public:
    static CrackerBoxData* create(int row, int col) { return build<CrackerBoxData>(row, col, ElementType::CrackerBox); }
    static CrackerBoxData* createWithCfg(const ElementDataCfg* cfg);
    bool initWithCfg(const ElementDataCfg* cfg);

    CrackerBoxStatus getStatus() const { return boxStatus_; }
    void setStatus(CrackerBoxStatus status) { boxStatus_ = status; }

private:
    CrackerBoxStatus boxStatus_ = CrackerBoxStatus::Open;
};

/// A platter of doughnuts, each collected by its own colour. A slot whose doughnut is gone holds `None`.
class DoughnutPlatterData : public ElementData {
public:
    static DoughnutPlatterData* createWithCfg(const DoughnutPlatterDataCfg* cfg);
    bool initWithCfg(const DoughnutPlatterDataCfg* cfg);

    const std::vector<ColorValue>& getColorValues() const { return colorValues_; }
    ColorValue getColorValueByIndex(int index) const { return colorAt(colorValues_, index); }
    void setColorValueByIndex(ColorValue color, int index) { setColorAt(colorValues_, index, color); }
    bool checkAllCollected() const;

private:
    std::vector<ColorValue> colorValues_;
};

}  // namespace plumvale
