#pragma once

#include <optional>
#include <string>

#include "store/sales/EndlessSaleBaseAlert.h"
#include "ui/text/LabelStyle.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {

/// How one edition of the endless sale looks, on a canvas of 1620 x 2880 units without a panel.
struct EndlessSaleLook {
    struct Timer {
        /// A frame at `plateSpot`, which holds the clock and the label; without one the label stands on the canvas.
        std::string plate{};
        Spot plateSpot = kCentered;
        Spot labelSpot = kCentered;
        TimerOptions label{};
    };

    EndlessSaleID saleID;
    TAPayScene payScene;
    EndlessSaleBaseAlert::Layout layout;
    std::string closeFile;
    Vec2 closePosition;
    std::string titleBackground;
    float titleBackgroundY;
    int titleBackgroundZOrder;
    std::string titleKey;
    LabelStyle titleStyle;
    PerLanguage titleY;
    LabelStyle infoStyle;
    PerLanguage infoY;
    /// The line stands close under the countdown's plate, and goes down with it where a cutout moves the plate down.
    bool infoFollowsTimer = false;
    /// Under the cells.
    std::string decoration{};
    Timer timer{};
    EndlessSaleCellOptions cell{};
    /// The centre of a slot of the window, from 0.
    Spot (*cellPosition)(int slot);
};

/// The endless sale in the look of its edition.
class EndlessSaleAlert : public EndlessSaleBaseAlert {
public:
    /// The dialog of the running sale's edition; null for any other.
    static EndlessSaleBaseAlert* create();
    static EndlessSaleAlert* create(const EndlessSaleLook& look) { return buildAlert<EndlessSaleAlert>(look); }
    /// Null for an id without a look.
    static const EndlessSaleLook* findLook(EndlessSaleID id);

    explicit EndlessSaleAlert(const EndlessSaleLook& look);

    void load() override;
    bool createView() override;

protected:
    void createTimer() override;
    EndlessSaleCell* createCell(EndlessSaleReward* reward) override;
    Spot getCellPosition(int slot) const override { return look_.cellPosition(slot); }

private:
    const EndlessSaleLook& look_;
    ScopedPictures pictures_;
    /// The countdown's plate, where the look has one.
    Node* timerPlate_ = nullptr;
};

}  // namespace plumvale
