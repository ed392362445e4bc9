#pragma once

#include "liveops/common/Fields.h"

namespace plumvale {

/// The boosters that the configuration lists for a length of streak.
class WinStreakCfg : public Object {
public:
    explicit WinStreakCfg(const VTDictionary& cfg);
    static WinStreakCfg* createWithCfg(const VTDictionary* cfg) { return cfg ? make<WinStreakCfg>(*cfg) : nullptr; }

    int getID() const { return id_; }

private:
    int id_;
    std::vector<int> boosters_;
};

}  // namespace plumvale
