#pragma once

#include "liveops/FeatureIds.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/TimerPanel.h"

namespace plumvale {

/// Before a round, after a lost one, and once the race is over: what comes next, with a button that says it. The
/// opener reads `isDidClickPlay` once it has gone, and joins or finishes the race itself.
class RaceInfoAlert : public AlertBoard, public TimerPanelDelegate {
public:
    /// The ranking is the player's in the round before, 0 before the first.
    static RaceInfoAlert* create(RaceType type, RaceStatus status, int round, int ranking) {
        return buildAlert<RaceInfoAlert>(type, status, round, ranking);
    }
    RaceInfoAlert(RaceType type, RaceStatus status, int round, int ranking);

    bool createView() override;
    int getRemainSeconds() override;
    /// Not its close button.
    bool isDidClickPlay() const { return didClickPlay_; }

private:
    struct Texts {
        std::string info;
        std::string button;
    };
    Texts texts() const;
    std::string goalInfo() const;
    void playMenuItemAction();

    ScopedPictures pictures_;
    RaceType type_;
    RaceStatus status_;
    int round_;
    int ranking_;
    bool didClickPlay_ = false;
};

}  // namespace plumvale
