#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"

namespace plumvale {

constexpr int kWinStreakUnlockLevel = 25;

/// How many levels the player has won in a row. The next level starts with a bonus for it.
class WinStreakData : public Coded<FileRecord> {
public:
    static constexpr int kMaxWins = 3;

    WinStreakData();
    static WinStreakData* create() { return loadRecord<WinStreakData>(); }

    bool isActive() const;
    int getWins() const { return wins_; }
    void levelCompleted();
    /// Also for a level that was quit or left unfinished.
    void levelFail();

    /// The introduction pops up once only.
    bool canAutoShow() const { return canAutoShow_; }
    void didAutoShow() { assign(canAutoShow_, false); }

private:
    void code(Fields& fields) override;

    int wins_ = 0;
    bool canAutoShow_ = true;
};

}  // namespace plumvale
