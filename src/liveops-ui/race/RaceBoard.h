#pragma once

#include "engine/input/Menu.h"
#include "game/LevelExtras.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/time/TimerPanel.h"

namespace plumvale {

class RacePlayer;
class SpriteExt;

/// The strip under the start dialog: the standings of the round under way, the box of a round won, or a Play that
/// joins the next round. It keeps the state that it was built in, but for the one change from ready to standings.
class RaceBoard : public RaceBoardBase, public TimerPanelDelegate {
public:
    /// Null without a race.
    static RaceBoard* create(float scale) { return build<RaceBoard>(scale); }
    bool init(float scale);

    void setEnabled(bool enabled) override;
    int getRemainSeconds() override { return race_->getRemainSeconds(); }

private:
    void createTitle();
    void createPlayer();
    Node* createCell(const RacePlayer& racer, int cellIndex);
    void createReady();
    void createWin();

    void boardAction();
    void startAction();
    void claimAction();

    ScopedSheet sheet_{"RaceChallenge/RaceBoard"};
    Retained<RaceChallenge> race_;
    Menu* menu_ = nullptr;
    Menu* tapMenu_ = nullptr;
    std::vector<Node*> readyNodes_;
    SpriteExt* winBox_ = nullptr;
};

}  // namespace plumvale
