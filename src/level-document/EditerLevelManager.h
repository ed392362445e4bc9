#pragma once

#include <map>
#include <string>

#include "app/GameConstants.h"
#include "level-document/EditerLevelCfg.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {

/// The level editor's store of documents. It counts the levels and challenges that the editor's folder and the
/// package hold, never fewer than the game ships, keeps every document that it hands out until told to drop it, and
/// writes them back.
///
/// A level's file is "Level/Level_N.plist" in the data folder, else "ConfigDev/Level/Level_N.plist" in the package;
/// a challenge's levels are in "ChallengeLevel_C/" below each. A document read from the package is marked so.
class EditerLevelManager : public Object {
public:
    /// The highest level number that the editor lists, a hundred sections of the list: a file named beyond it is
    /// left out, and no new level comes after it.
    static constexpr int kLastLevelID = 9'999;

    static EditerLevelManager* getInstance();

    int totalLevelCount() const { return totalLevelCount_; }
    int totalChallengeCount() const { return totalChallengeCount_; }
    /// The highest level number of either folder up to `kLastLevelID`, never below the shipped ones.
    void checkTotalLevelCount();
    /// The shipped challenges, and after them each that has a folder in either place, up to the first gap.
    void checkTotalChallengeCount();

    /// Null above the count. Every document is at least 9 × 9.
    EditerLevelCfg* getLevelCfg(int levelID);
    /// Null above the count or beyond the levels of a challenge.
    EditerChallengeLevelCfg* getChallengeLevelCfg(int challengeID, int levelID);

    std::string getEditerLevelCfgFile(int levelID) const;
    std::string getBundleLevelCfgFile(int levelID) const;
    std::string getEditerChallengeLevelCfgFile(int challengeID, int levelID) const;
    std::string getBundleChallengeLevelCfgFile(int challengeID, int levelID) const;

    /// Whether the file was written; when not, the old one stays as it was. The document stays in the cache.
    [[nodiscard]] bool saveLevelCfg(EditerLevelCfg* cfg);
    [[nodiscard]] bool saveChallengeLevelCfg(EditerChallengeLevelCfg* cfg);

    /// A level after the last, or null at `kLastLevelID`. It is kept on disk only once saved: a recount forgets it.
    EditerLevelCfg* createNewLevelCfg();
    /// A challenge after the last, whose folder keeps it.
    void createNewChallenge();

    /// Drops the document, and what was not saved of it.
    void reloadLevelCfg(int levelID) { levelCfgs_.erase(levelID); }
    void reloadAllLevelCfgs();
    void reloadChallengeLevelCfg(int challengeID, int levelID) { challengeLevelCfgs_.erase({challengeID, levelID}); }
    void reloadAllChallengeLevelCfgs();

    /// The levels of a screenshot run.
    int getSnapshootStartID() const { return snapshootStartID_; }
    void setSnapshootStartID(int levelID) { snapshootStartID_ = levelID; }
    int getSnapshootEndID() const { return snapshootEndID_; }
    void setSnapshootEndID(int levelID) { snapshootEndID_ = levelID; }

private:
    EditerLevelCfg* cache(EditerLevelCfg* cfg, bool fromBundle) const;

    int totalLevelCount_ = kMaxLevelID;
    int totalChallengeCount_ = kMaxChallengeID;
    int snapshootStartID_ = 0;
    int snapshootEndID_ = 0;
    std::map<int, Retained<EditerLevelCfg>> levelCfgs_;
    /// By challenge and level.
    std::map<std::pair<int, int>, Retained<EditerChallengeLevelCfg>> challengeLevelCfgs_;
};

}  // namespace plumvale
