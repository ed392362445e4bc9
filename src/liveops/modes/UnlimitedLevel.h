#pragma once

#include "level/Level.h"

namespace plumvale {

/// One of the unlimited levels: the board of a main level with its moves adjusted. Its id is its place in the edition.
class UnlimitedLevel : public Level {
public:
    UnlimitedLevel() : Level(LevelType::Unlimited) {}
    static UnlimitedLevel* create(int edition, int index, int mainLevelID, int moveAdjust);
    /// From what `createLevelData` made; null for null.
    static UnlimitedLevel* createWithLevelData(const VTDictionary* data);
    void initWithData(const VTDictionary* data);
    /// Whether the data holds no key but those that `createLevelData` writes.
    static bool holdsOnlyItsOwnKeys(const VTDictionary& data);

    int getUnlimitedID() const { return unlimitedID_; }
    int getMainLevelID() const { return mainLevelID_; }
    int getMoveAdjust() const { return moveAdjust_; }

    VTDictionary* createLevelData() const override;
    std::string getLevelIDString() const override;
    LevelCfg* getLevelCfg() override;
    /// Only the current level counts, for the win streak and the race too. It earns no stars.
    void updateLevelStatus() override;

private:
    int unlimitedID_ = 1;
    int mainLevelID_ = 1;
    int moveAdjust_ = 0;
};

}  // namespace plumvale
