#pragma once

#include <map>

#include "level/LevelTypes.h"

namespace plumvale {

class GameLayer;
enum class PlayOnVideoType;

/// Offers more moves when they have run out, and hands over what the player took. The dialog takes the payment.
class PlayOn {
public:
    explicit PlayOn(GameLayer& scene) : scene_(scene) {}

    void showPlayOnAlert();
    /// From the opening of the dialog until the moves arrive; for good when the player declines.
    bool isOffering() const { return isOffering_; }
    /// Flies "+N" to the moves counter, and credits them there.
    void addMoves(int moves, float delay);

private:
    PlayOnVideoType chooseVideoType() const;
    void onDidQuit();
    void onDidVideoPlayOn(int moves, ExtraBoosterType booster);
    void onDidCoinsPlayOn(int moves, int coins, const std::map<ExtraBoosterType, int>& boosters);
    void onDidIAPPlayOn(int moves, ExtraBoosterType booster);
    void onDidBoosterlayOn(int moves);
    void withdrawVideoOffer();
    void grant(int moves, ExtraBoosterType booster);
    void placeSpecial(ExtraBoosterType booster, float delay);
    void addMovesDone(int moves);

    GameLayer& scene_;
    /// The number of the next offer, which sets its price.
    int playOnCount_ = 1;
    bool playOnWithVideoOrPurchase_ = false;
    bool isOffering_ = false;
};

}  // namespace plumvale
