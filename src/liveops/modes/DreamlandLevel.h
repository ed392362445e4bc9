#pragma once

#include "level/Level.h"

namespace plumvale {

/// One step of the dream ladder. Its id is the number of its level in the dream ladder's pack.
class DreamlandLevel : public Level {
public:
    DreamlandLevel() : Level(LevelType::DreamLadder) {}
    static DreamlandLevel* create(int step, int packLevel) { return build<DreamlandLevel>(step, packLevel); }
    bool init(int step, int packLevel);

    /// The step, from 1.
    int getDreamlandID() const { return dreamlandID_; }

    std::string getLevelIDString() const override;
    LevelCfg* getLevelCfg() override;
    void updateLevelStatus() override;

private:
    int dreamlandID_ = 1;
};

}  // namespace plumvale
