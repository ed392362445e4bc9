/*
 * Reads a streak's ID, falling back to 100, and its booster numbers, split at underscores.
 */
#include "liveops/bonuses/WinStreakCfg.h"

namespace plumvale {
namespace {

constexpr int kDefaultID = 100;

}  // namespace

WinStreakCfg::WinStreakCfg(const VTDictionary& cfg)
    : id_(cfg.tryToGetIntValue("ID", kDefaultID)), boosters_(splitNumbers(cfg.tryToGetText("Boosters"), "_")) {}

}  // namespace plumvale
