#pragma once

#include <string_view>

#include "level/config/CfgText.h"
#include "level/config/TileDataCfg.h"
#include "level/config/TileWallCfg.h"
#include "level/goals/LevelGoal.h"
#include "level/goals/LevelStar.h"

namespace plumvale {

// The editor's forms of a level file's small records: each adds the setters that play never needs.

class EditerLevelGoalCfg : public LevelGoalCfg {
public:
    static EditerLevelGoalCfg* create() { return make<EditerLevelGoalCfg>(); }
    /// Null without a type.
    static EditerLevelGoalCfg* create(GoalType type, int count) { return build<EditerLevelGoalCfg>(type, count); }

    void setType(GoalType type) { type_ = type; }
    void setCount(int count) { count_ = count; }
};

class EditerLevelStarCfg : public LevelStarCfg {
public:
    /// A text with fewer than three scores gives the defaults.
    static EditerLevelStarCfg* createWithCfg(std::string_view text) { return buildWithCfg<EditerLevelStarCfg>(text); }

    void setTargetScore(int stars, int score) { targetScores_[stars] = score; }
};

class EditerTileDataCfg : public TileDataCfg {
public:
    static EditerTileDataCfg* create(int row, int col) { return build<EditerTileDataCfg>(row, col); }
    /// Null for a cell that names no tile.
    static EditerTileDataCfg* createWithCfg(int row, int col, std::string_view cell) {
        return buildWithCfg<EditerTileDataCfg>(row, col, cell);
    }

    void setTileType(TileType type) { tileType_ = type; }
    void setGeneratorID(int generatorID) { generatorID_ = generatorID; }
    void setGravityType(GravityType gravity) { gravityType_ = gravity; }

    /// Whether the tile takes a wall of that type on that edge. Pieces must still come in by its entry edge and leave
    /// by its exit edge, and a portal's ends keep theirs open.
    bool checkAddWall(TileDirection edge, WallType type) const;
};

class EditerTileWallCfg : public TileWallCfg {
public:
    static EditerTileWallCfg* create(int row, int col, WallType type, WallValue value, TileDirection edge) {
        return build<EditerTileWallCfg>(row, col, type, value, edge);
    }

    void setWallType(WallType type) { wallType_ = type; }
    void setWallValue(WallValue value) { wallValue_ = value; }
};

}  // namespace plumvale
