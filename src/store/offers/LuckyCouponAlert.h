#pragma once

#include "ui/animation/UISpineLoader.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/TimerPanel.h"

namespace plumvale {

/// Announces the lucky coupon. It only closes: its opener goes on to the coin store.
class LuckyCouponAlert : public AlertBoard, public TimerPanelDelegate {
public:
    /// Null for a player who has never had a coupon.
    static LuckyCouponAlert* create();
    LuckyCouponAlert();

    bool createView() override;
    int getRemainSeconds() override;

private:
    ScopedSheet sheet_{"Alert/LuckyCouponAlert/LuckyCouponAlert"};
    ScopedPictures pictures_;
    ScopedSpine shine_{UISpineFileID::LuckyCouponShine};
};

}  // namespace plumvale
