#pragma once

#include "liveops-ui/EventLossPanel.h"

namespace plumvale {

class GridNode;

/// What giving up a ladder step would lose: the run's pot, crossed out.
class DreamlandQuitNode : public EventLossPanel {
public:
    /// Null while the pot is empty: there is nothing to warn of.
    static DreamlandQuitNode* create();
    bool init();
};

/// The pot of the run in a row, each reward crossed out; `spacing` in units.
GridNode* makeLostRewardsRow(float spacing);

}  // namespace plumvale
