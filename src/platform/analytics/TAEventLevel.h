/*
 * Collects the figures of one level in a plain record: its identity at construction, counters and
 * choices during play, and the outcome. Nothing is checked or sent here, and no setter touches
 * another field, so the caller keeps related values consistent. Counters grow through calls such
 * as useProp1 and addUsedCoins, while the setters overwrite, so the last value wins.
 */
#pragma once

#include "core/Prelude.h"
#include "liveops/FeatureIds.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

/// What happened in one level. The level scene fills it during play and sends it at every end.
/// "Boosters" here are the three chosen before the level, "props" the three used in it.
class TAEventLevel : public Object {
public:
    /// The scene id is 1 for a main level, else the id of its challenge, group or ladder.
    TAEventLevel(TALevelType levelType, int levelSceneID, int levelID)
        : levelType_(levelType), levelSceneID_(levelSceneID), levelID_(levelID) {}
    static TAEventLevel* create(TALevelType levelType, int levelSceneID, int levelID) {
        return make<TAEventLevel>(levelType, levelSceneID, levelID);
    }

    // These three have no setters, so one record stays tied to one level.
    TALevelType getLevelType() const { return levelType_; }
    int getLevelSceneID() const { return levelSceneID_; }
    int getLevelID() const { return levelID_; }
    bool getIsAlreadyPassed() const { return isAlreadyPassed_; }
    void setIsAlreadyPassed(bool value) { isAlreadyPassed_ = value; }

    TALevelBoosterVideo getBoosterVideo() const { return boosterVideo_; }
    void setBoosterVideo(TALevelBoosterVideo value) { boosterVideo_ = value; }
    TALevelBoosterUse getUseBooster1() const { return useBooster1_; }
    void setUseBooster1(TALevelBoosterUse value) { useBooster1_ = value; }
    TALevelBoosterUse getUseBooster2() const { return useBooster2_; }
    void setUseBooster2(TALevelBoosterUse value) { useBooster2_ = value; }
    TALevelBoosterUse getUseBooster3() const { return useBooster3_; }
    void setUseBooster3(TALevelBoosterUse value) { useBooster3_ = value; }

    int getUseProp1() const { return useProp1_; }
    void useProp1() { ++useProp1_; }
    int getUseProp2() const { return useProp2_; }
    void useProp2() { ++useProp2_; }
    int getUseProp3() const { return useProp3_; }
    void useProp3() { ++useProp3_; }
    // Kept apart from the counter: marking a free use does not call useProp1. A tutorial use that
    // should count needs both calls, giving for example a count of 1 together with Tutorial.
    TALevelPropUseFree getUseProp1Free() const { return useProp1Free_; }
    void setUseProp1Free(TALevelPropUseFree value) { useProp1Free_ = value; }
    TALevelPropUseFree getUseProp2Free() const { return useProp2Free_; }
    void setUseProp2Free(TALevelPropUseFree value) { useProp2Free_ = value; }
    TALevelPropUseFree getUseProp3Free() const { return useProp3Free_; }
    void setUseProp3Free(TALevelPropUseFree value) { useProp3Free_ = value; }

    int getPlayOnNum() const { return playOnNum_; }
    void playOn() { ++playOnNum_; }
    TALevelPlayOnFree getPlayOnFree() const { return playOnFree_; }
    // Unlike playOn, this records the kind of free continue and leaves playOnNum_ alone.
    void playOnFree(TALevelPlayOnFree kind) { playOnFree_ = kind; }
    int getPlayOnDisplay() const { return playOnDisplay_; }
    int getPlayOnFreeDisplay() const { return playOnFreeDisplay_; }
    // Showings with a free offer count in both totals. Three showings, two of them with a free
    // offer, give playOnDisplay_ 3 and playOnFreeDisplay_ 2, so the second never exceeds the
    // first.
    void playOnDisplay(bool withFree) {
        ++playOnDisplay_;
        if (withFree) ++playOnFreeDisplay_;
    }

    int getUsedCoins() const { return usedCoins_; }
    void addUsedCoins(int coins) { usedCoins_ += coins; }
    int getShuffles() const { return shuffles_; }
    // Replaces the count, whereas shuffle adds to it: setShuffles(2) and then shuffle() gives 3.
    void setShuffles(int value) { shuffles_ = value; }
    void shuffle() { ++shuffles_; }

    TALevelEndStatus getEndStatus() const { return endStatus_; }
    void setEndStatus(TALevelEndStatus value) { endStatus_ = value; }
    TALevelFailClose getFailClose() const { return failClose_; }
    void setFailClose(TALevelFailClose value) { failClose_ = value; }
    int getStars() const { return stars_; }
    void setStars(int value) { stars_ = value; }
    /// -1 while the win streak is not active.
    int getWinStreak() const { return winStreak_; }
    void setWinStreak(int value) { winStreak_ = value; }
    RaceType getRaceType() const { return raceType_; }
    void setRaceType(RaceType value) { raceType_ = value; }
    int getRaceRound() const { return raceRound_; }
    void setRaceRound(int value) { raceRound_ = value; }

private:
    TALevelType levelType_;
    int levelSceneID_;
    int levelID_;
    bool isAlreadyPassed_ = false;
    // Empty braces give the code 0, which is None in this enum and in the other TALevel enums
    // below, so an untouched field reports that nothing was recorded.
    TALevelBoosterVideo boosterVideo_{};
    TALevelBoosterUse useBooster1_{}, useBooster2_{}, useBooster3_{};
    int useProp1_ = 0, useProp2_ = 0, useProp3_ = 0;
    TALevelPropUseFree useProp1Free_{}, useProp2Free_{}, useProp3Free_{};
    int playOnNum_ = 0;
    TALevelPlayOnFree playOnFree_{};
    int playOnDisplay_ = 0;
    int playOnFreeDisplay_ = 0;
    int usedCoins_ = 0;
    int shuffles_ = 0;
    TALevelEndStatus endStatus_{};
    TALevelFailClose failClose_{};
    int stars_ = 0;
    // Starts at -1 because 0 is a possible streak; a default of 0 would make an inactive streak
    // look like an active one with no wins.
    int winStreak_ = -1;
    RaceType raceType_{};
    int raceRound_ = 0;
};

}  // namespace plumvale
