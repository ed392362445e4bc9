#pragma once

#include "liveops/modes/ChallengeLevel.h"

namespace plumvale {

// The levels that the editor's play-test plays: the file as last saved, never the document open in the editor, and a
// win that changes nothing of the player's.

class EditerLevel : public Level {
public:
    static EditerLevel* createWithLevelID(int levelID) { return build<EditerLevel>(levelID); }
    bool init(int levelID) { return initWithLevelID(levelID); }

    LevelCfg* getLevelCfg() override;
    /// Without a seed of its own it takes a new one, so that each play can be repeated.
    void reset() override;
    /// Rates the play and records nothing.
    void updateLevelStatus() override;
    void rateBonusTime() override { updateLevelStatus(); }
};

class EditerChallengeLevel : public ChallengeLevel {
public:
    static EditerChallengeLevel* create(int challengeID, int levelID) {
        return build<EditerChallengeLevel>(challengeID, levelID);
    }

    LevelCfg* getLevelCfg() override;
    void reset() override;
    /// The challenge's progress stays as it was.
    void updateLevelStatus() override {}
};

}  // namespace plumvale
