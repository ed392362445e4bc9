#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

class GridNode;

/// The gift of a new version: so many minutes of unlimited lives.
constexpr int kUpdateRewardMinutes = 30;

/// "30 m" in gold, as the reminder and the gift itself show it.
GridNode* makeUpdateRewardTime();

/// Asks the player to install the new version and shows the reward for it, which the new version grants.
class UpdateReminderAlert : public AlertBoard {
public:
    static UpdateReminderAlert* create() { return buildAlert<UpdateReminderAlert>(); }
    UpdateReminderAlert();

    bool createView() override;

private:
    void createReward();
    void updateMenuItemAction();

    ScopedSheet sheet_{"Alert/UpdateAlert/UpdateReminderAlert"};
};

}  // namespace plumvale
