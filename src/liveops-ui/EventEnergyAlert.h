#pragma once

#include "liveops-ui/EnergyMode.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class EnergyRefillMenuItem;
class EnergyVideoMenuItem;
class LabelExt;
class RewardedVideo;

/// The energy of an event mode: how much is left, when the next point comes, and a point for a video or for coins.
/// What a video or coins buy is saved with the next save of the player, the coins with it.
class EventEnergyAlert : public AlertBoard {
public:
    /// `payScene` goes to the coin store when the coins run short.
    static EventEnergyAlert* create(const EnergyMode& mode, TAPayScene payScene) {
        return buildAlert<EventEnergyAlert>(mode, payScene);
    }
    EventEnergyAlert(const EnergyMode& mode, TAPayScene payScene);

    bool createView() override;
    void unload() override;

    /// Settles the meter and brings every part in line with it.
    void updateVideoStatus();
    EnergyRefillMenuItem* getRefillMenuItem() const { return refillMenuItem_; }
    EnergyVideoMenuItem* getVideoMenuItem() const { return videoMenuItem_; }

private:
    void createEnergyIcon();
    void createButtons();
    void updateRefillTimeLabel();
    void updateVideoMenuItem();
    void refillMenuItemAction();
    void adVideoDidCompleted();
    void showCoinStore();

    const EnergyMode& mode_;
    ScopedSheet sheet_;
    TAPayScene payScene_;
    LabelExt* energyLabel_ = nullptr;
    VTLabelSpriteFrame* refillTimeLabel_ = nullptr;
    EnergyRefillMenuItem* refillMenuItem_ = nullptr;
    EnergyVideoMenuItem* videoMenuItem_ = nullptr;
    RewardedVideo* video_ = nullptr;
    int shownCount_ = -1;
};

}  // namespace plumvale
