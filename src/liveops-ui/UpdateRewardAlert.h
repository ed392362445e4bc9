#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Once after an update: hands over its gift of unlimited lives. Claiming is the only way out.
class UpdateRewardAlert : public AlertBoard {
public:
    static UpdateRewardAlert* create() { return buildAlert<UpdateRewardAlert>(); }
    UpdateRewardAlert();

    bool createView() override;
    void onKeyBackClicked() override {}

protected:
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }

private:
    void claimMenuItemAction();

    ScopedSheet sheet_{"Alert/UpdateAlert/UpdateRewardAlert"};
    ScopedPictures pictures_;
};

}  // namespace plumvale
