#include "liveops/bonuses/WinStreakData.h"

#include "app/save/FileConfig.h"
#include "liveops/common/Player.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Wins[] = "1";
constexpr char kCoderKey_CanAutoShow[] = "2";

}  // namespace

WinStreakData::WinStreakData() : Coded(FileConfig::kDataFileName_WinStreak) {}

bool WinStreakData::isActive() const {
    return playerLevel() > kWinStreakUnlockLevel;
}

void WinStreakData::levelCompleted() {
    if (isActive() && wins_ < kMaxWins) assign(wins_, wins_ + 1);
}

void WinStreakData::levelFail() {
    if (isActive()) assign(wins_, 0);
}

void WinStreakData::code(Fields& fields) {
    // Each count of wins has its own prize and its own picture; a streak goes no further.
    fields.bounded(kCoderKey_Wins, wins_, 0, kMaxWins, 0);
    fields.flag(kCoderKey_CanAutoShow, canAutoShow_, true);
}

}  // namespace plumvale
