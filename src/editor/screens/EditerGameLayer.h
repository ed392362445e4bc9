#pragma once

#include <functional>

#include "game/scene/GameLayer.h"

namespace plumvale {

/// The level scene of the editor's play-test: the saved level on the real board, where every way out leads back to
/// the canvas and nothing of the player's bookkeeping happens, not even on a kill. Boosters and coins are real.
///
/// In snapshot mode it photographs the level's first screen and goes on to the next level of the run, up to the last,
/// which it then plays.
class EditerGameLayer : public GameLayer {
public:
    /// Built by the loading transition. Empty when the level cannot be played.
    static Scene* sceneWithLevel(Level* level, bool snapshotMode);
    static EditerGameLayer* createWithLevel(Level* level, bool snapshotMode);

    void onEnterTransitionFinished() override;
    void onKeyBackClicked() override { returnToCanvas(); }
    void gameSuccess() override;
    void gameFail() override;

    bool isSnapshotMode() const { return snapshotMode; }
    /// "LevelSnapshoot/N_(batches)_(vertices).jpg" of the whole screen; play goes on.
    void saveLevelSnapshoot();
    void settingsMenuItemAction(Node*) { returnToCanvas(); }
    /// 1: three specials, 2: a rainbow piece, 3: the butterflies double. Free, at any time.
    void usePreBooster(int item);

protected:
    void initGameTopHubLayer() override;
    void initGameBottomHubLayer() override;

    void onMarkNeedCost() override {}
    void onClearNeedCost() override {}
    void onGameFailAlertDidRetry(GameFailAlert*) override;
    void onGameFailAlertDidCancel(GameFailAlert*) override { returnToCanvas(); }
    void onGameSuccessLayerDidNext(GameSuccessLayer*) override { returnToCanvas(); }

private:
    /// Draws the screen into the file, then runs `then` if there is one.
    void takeSnapshoot(const std::function<void()>& then);
    /// The next level of the run, or the play of this one at the run's end.
    void continueSnapshootRun();
    void showGoalsProblems() const;
    bool isChallengeLevel() const;
    void returnToCanvas();

    bool snapshotMode = false;
};

}  // namespace plumvale
