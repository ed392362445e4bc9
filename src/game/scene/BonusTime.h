#pragma once

#include "engine/scene/Node.h"
#include "game/scene/BonusCoinFlights.h"
#include "level/grid/TilePoint.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class GameLayer;
class SkipBonusMenuItem;

/// The celebration between the last goal and the success screen: the specials go off, and each move that is left
/// becomes another, until there are neither. A tap skips to the result.
class BonusTime {
public:
    explicit BonusTime(GameLayer& scene) : scene_(scene), coinFlights_(scene) {}

    void startBonusTime();
    bool hasBegun() const { return phase_ != Phase::NotBegun; }
    /// The next step, whenever the board has come to rest.
    void bonusTime();
    void onAddEffectBonusCoins(EffectType effect, int row, int col);

private:
    enum class Phase { NotBegun, Banner, Exploding, Converting, Over };

    void addBaseBonusCoins();
    void onBannerDidDismiss();
    void showSkipBonusMenuItem();
    void explode();
    void bonusRemainMoves();
    void bonusEffectAtElementNode(TilePoint cell);
    void skipBonusMenuItemAction();
    void creditSkippedBonus();
    /// Pays what the bonus time added and, after the pause, clears the screen.
    void bonusTimeDone(float pause);

    GameLayer& scene_;
    BonusCoinFlights coinFlights_;
    SkipBonusMenuItem* skipBonusMenuItem_ = nullptr;
    Phase phase_ = Phase::NotBegun;
    /// The success screen's counters draw from the hubs' sheet, which a level does not hold: taken with the banner, it
    /// is decoded and sent to the card in the seconds before the screen shows it.
    ScopedSheet countersSheet_{{}};
};

}  // namespace plumvale
