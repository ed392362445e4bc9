#pragma once

#include "level/config/kinds/ElementKindCfg.h"

namespace plumvale {

/// An element that throws something at cells of the designer's choice.
class TargetingDataCfg : public ElementDataCfg {
public:
    const TilePoints& getTargetPoints() const { return targetPoints_; }
    /// False when the cell is a target already.
    bool addTargetPoint(TilePoint point) { return addUniquePoint(targetPoints_, point); }
    bool deleteTargetPoint(TilePoint point) { return removePoint(targetPoints_, point); }
    void clearTargetPoints() { targetPoints_.clear(); }

protected:
    void readTargets(const VTDictionary& info, std::string_view key);
    void writeTargets(VTDictionary& info, std::string_view key, TilePoint origin) const;

private:
    TilePoints targetPoints_;
};

/// A pinata: where its candy lands.
class PinataDataCfg : public ElementKindCfg<PinataDataCfg, ElementType::Pinata, TargetingDataCfg> {
public:
    static constexpr char kPinataInfoKey_TargetPoints[] = "1";

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;
};

/// An element that throws a set number of things each time it goes off.
class ThrowerDataCfg : public TargetingDataCfg {
public:
    static constexpr char kThrowerInfoKey_TargetPoints[] = "1";
    static constexpr char kThrowerInfoKey_SpawnCount[] = "2";

    int getSpawnCount() const { return spawnCount_; }
    void setSpawnCount(int count) { spawnCount_ = count; }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    int spawnCount_ = 1;
};

/// A paint bucket: which pieces it repaints, and how many.
class PaintDataCfg : public ElementKindCfg<PaintDataCfg, ElementType::Paint, ThrowerDataCfg> {
public:
    static constexpr int kDefaultSpawnCount = 3;

    PaintDataCfg() { setSpawnCount(kDefaultSpawnCount); }
};

/// A popper: where its popcorn lands, and how much.
class PopperDataCfg : public ElementKindCfg<PopperDataCfg, ElementType::Popper, ThrowerDataCfg> {};

}  // namespace plumvale
