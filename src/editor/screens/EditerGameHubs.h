#pragma once

#include <functional>

#include "game/boosters/GameBoosterMenuItem.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"

namespace vantor2d {
class VTSystemAlert;
class VTSystemAlertButton;
}  // namespace vantor2d

namespace plumvale {

class LabelExt;

/// The play-test's top bar: the game's, with the running score under its right end.
class EditerGameTopHubLayer : public GameTopHubLayer {
public:
    static EditerGameTopHubLayer* createWithLevel(Level* level);
    bool initWithLevel(Level* level) override;
    void updateScore(int gained) override;

    LabelExt* getScoreLabel() const { return scoreLabel; }

private:
    LabelExt* scoreLabel = nullptr;
};

/// The play-test's bottom bar: every booster open, and three buttons of the developer's at the right.
class EditerGameBottomHubLayer : public GameBottomHubLayer {
public:
    std::function<void()> saveLevelCallback;
    /// With the item's number, 1 to 3.
    std::function<void(int item)> preBoosterCallback;

    static EditerGameBottomHubLayer* createWithLevel(Level* level);
    bool initWithLevel(Level* level) override;

    /// Asks which item to add.
    void preBoosterMenuItemAction(MenuItem* sender);
    /// Tells the seed that this board was dealt with.
    void seedMenuItemAction(MenuItem* sender);
    void saveLevelMenuItem(MenuItem* sender);
    void usePreBooster_1(VTSystemAlert* alert, VTSystemAlertButton* button);
    void usePreBooster_2(VTSystemAlert* alert, VTSystemAlertButton* button);
    void usePreBooster_3(VTSystemAlert* alert, VTSystemAlertButton* button);

protected:
    GameBoosterMenuItem* createBoosterMenuItem(BoosterType type, bool guide) override;

private:
    void usePreBooster(int item) const;
};

/// A booster button that is never locked, whatever the player has reached.
class EditerGameBoosterMenuItem : public GameBoosterMenuItem {
public:
    static EditerGameBoosterMenuItem* createWithType(BoosterType type, bool guide);
    bool isBoosterLocked() const override { return false; }
};

}  // namespace plumvale
