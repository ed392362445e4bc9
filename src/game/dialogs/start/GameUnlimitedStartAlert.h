#pragma once

#include "game/dialogs/start/GameStartAlert.h"

namespace plumvale {

/// The start dialog of the unlimited levels: always in the normal look, without stars or a bonus panel.
class GameUnlimitedStartAlert : public GameStartAlert {
public:
    static GameUnlimitedStartAlert* createWithLevel(Level* level, bool offerVideo) {
        return buildAlert<GameUnlimitedStartAlert>(level, offerVideo);
    }
    GameUnlimitedStartAlert(Level* level, bool offerVideo);

private:
    void createContent() override { createWinStreakOrGoals(); }
    void createTitle() override;
    Spot getGoalsPosition() const override { return {kMid, 1225}; }
    Spot getBoostersTitlePosition() const override { return {kMid, 910}; }
    Spot getBoostersNodePosition() const override { return {kMid, 435}; }
};

}  // namespace plumvale
