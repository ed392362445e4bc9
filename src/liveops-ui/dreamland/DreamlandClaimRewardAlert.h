#pragma once

#include <functional>

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Asks before a run is given up: the jackpot that the top would win, and the pot that claiming takes now.
class DreamlandClaimRewardAlert : public AlertBoard {
public:
    static DreamlandClaimRewardAlert* create() { return buildAlert<DreamlandClaimRewardAlert>(); }
    DreamlandClaimRewardAlert();

    /// Only the claim button runs it; cancel, close and the back key only close the dialog.
    std::function<void()> claimCallback;

    void load() override;
    void unload() override;
    bool createView() override;

private:
    void claimMenuItemAction();
};

}  // namespace plumvale
