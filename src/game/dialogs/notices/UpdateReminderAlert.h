#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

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
