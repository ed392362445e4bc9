#pragma once

#include "level/Level.h"

namespace plumvale {

/// One of the challenge levels. Its id is its place in the challenge, which has a level pack of its own.
class ChallengeLevel : public Level {
public:
    ChallengeLevel() : Level(LevelType::Challenge) {}
    static ChallengeLevel* create(int challengeID, int index) { return build<ChallengeLevel>(challengeID, index); }
    bool init(int challengeID, int index);

    int getChallengeID() const { return challengeID_; }

    std::string getLevelIDString() const override;
    LevelCfg* getLevelCfg() override;
    void updateLevelStatus() override;

private:
    int challengeID_ = 1;
};

}  // namespace plumvale
