#pragma once

#include <functional>

#include "game/dialogs/start/PreBoosterAlert.h"

namespace plumvale {

class SpriteExt;

/// Starts a step of the ladder: its goals and the pre-boosters, laid out as the unlimited levels' start. The first
/// step of a run costs one energy, taken at Play; without any, Play offers the energy dialog instead.
class DreamlandLevelStartAlert : public PreBoosterAlert {
public:
    static DreamlandLevelStartAlert* create(Level* level) { return buildAlert<DreamlandLevelStartAlert>(level); }
    explicit DreamlandLevelStartAlert(Level* level);

    /// When Play has spent the energy: where, in the world, its icon on the button is, and the dialog's scale.
    std::function<void(Vec2 point, float scale)> costEnergyCallback;

    void load() override;
    void unload() override;
    bool createView() override;
    bool isCostEnergy() const { return costEnergy_; }

protected:
    void showActionDone() override;

private:
    void createGoals();
    void createPlayButton();
    void playMenuItemAction();

    SpriteExt* energyIcon_ = nullptr;
    bool costEnergy_ = false;
    Vec2 energyIconPosition_;
};

}  // namespace plumvale
