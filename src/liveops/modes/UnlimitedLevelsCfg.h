#pragma once

#include "liveops/common/GiftTable.h"

namespace plumvale {

/// Which main level an unlimited level copies, and the moves that it adds.
class UnlimitedLevelsInfo : public Object {
public:
    explicit UnlimitedLevelsInfo(const VTDictionary& cfg);
    static UnlimitedLevelsInfo* create(const VTDictionary* cfg) {
        return cfg ? make<UnlimitedLevelsInfo>(*cfg) : nullptr;
    }

    int getLevelID() const { return levelID_; }
    int getMoves() const { return moves_; }

private:
    int levelID_;
    int moves_;
};

/// The levels of every edition of the unlimited levels.
class UnlimitedLevelsCfg : public Object {
public:
    explicit UnlimitedLevelsCfg(const VTArray& rows);
    static UnlimitedLevelsCfg* createWithCfg(const VTArray* rows) {
        return rows ? make<UnlimitedLevelsCfg>(*rows) : nullptr;
    }

    UnlimitedLevelsInfo* getInfo(int edition, int index) const;
    /// Both give 1 for a level that the table lacks.
    int getLevelID(int edition, int index) const;
    int getMoves(int edition, int index) const;

private:
    /// By "edition_index".
    std::map<std::string, Retained<UnlimitedLevelsInfo>> infos_;
};

/// The gifts after the fifth, tenth and last of the unlimited levels.
class UnlimitedLevelsReward : public GiftTable {
public:
    static UnlimitedLevelsReward* createWithCfg(const VTArray* rows) { return build<UnlimitedLevelsReward>(rows); }
};

}  // namespace plumvale
