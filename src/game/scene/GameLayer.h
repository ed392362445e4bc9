#pragma once

#include <memory>

#include "level/LevelTypes.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {

class BonusTime;
class BoosterUseInfo;
class CollectFlights;
class ComboBanner;
class GameBottomHubLayer;
class GameFailAlert;
class GameSuccessLayer;
class GameTopHubLayer;
class HudControls;
class ItemLayer;
class Level;
class Mission;
class PlayOn;
class QuitLevelAlert;
class Reward;
class StartBonuses;
class TAEventLevel;
class Tutorial;
enum class TALevelEndStatus;
struct LevelEnding;

/// The screen on which one attempt at a level is played; see docs/level-scene.md. It builds the board and the HUD,
/// and is the referee. What takes time or has state of its own is left to its units, which call back into it.
class GameLayer : public LayerBoard {
public:
    /// For `exitGameLayerScene`: the level that is being played.
    static constexpr int kThisLevel = -1;

    /// The boosters may be null. The scene is empty when no layer can be made.
    static Scene* sceneWithLevel(Level* level, BoosterUseInfo* boosters);
    /// In the class of the level's type.
    static GameLayer* createWithLevel(Level* level, BoosterUseInfo* boosters);

    GameLayer();
    ~GameLayer() override;
    bool initWithLevel(Level* level, BoosterUseInfo* boosters);

    void load() override;
    void unload() override;
    bool createView() override;
    void onEnterTransitionFinished() override;

    Level* getLevel() const { return level_; }
    TAEventLevel* getLevelEvent() const { return levelEvent_; }
    ItemLayer* getItemLayer() const { return itemLayer_; }
    GameTopHubLayer* getTopHubLayer() const { return topHubLayer_; }
    GameBottomHubLayer* getBottomHubLayer() const { return bottomHubLayer_; }
    LayerType getLayerType() const { return LayerType::LevelScene; }

    HudControls& controls() const { return *controls_; }
    PlayOn& playOn() const { return *playOn_; }
    StartBonuses& startBonuses() const { return *startBonuses_; }
    Tutorial& tutorial() const { return *tutorial_; }

    // ---- Input: GameLayerInput.cpp

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch&) override { touchAccepted_ = false; }
    void onKeyBackClicked() override;

    /// Everything stands still under a dialog.
    void pauseGameLayer();
    void resumeGameLayer();
    bool isGamePaused() const { return gamePaused_; }
    /// The menu, the HUD, touches and the back key.
    void enableGameLayer();
    void disableGameLayer();
    void setHubLayersEnabled(bool enabled);

    // ---- Play: GameLayerReferee.cpp

    /// The end of the start sequence.
    void startGame();
    bool isGameStarted() const { return gameStarted_; }
    /// Nothing moves or flies, and the board takes touches.
    bool isWaitingForPlayer() const;
    /// Stops play once the goals are met or the moves are gone and, when all is still, starts the bonus time or offers
    /// more moves. Lets play go on if neither holds any longer.
    void checkLevelGoals();
    /// Moves have reached the counter: from a watch, a pre-booster or a play-on.
    void didCollectMoves(int moves);
    /// Something that flew to the HUD has arrived.
    void collectActionDone();
    /// A goal has been booked in the level, before its piece has flown to the HUD.
    void onGoalBooked();

    // ---- The end: GameLayerEndings.cpp

    /// Once the goals are met: rates and saves the win, with the energy that it pays, so that from this step on no
    /// way out of the app loses it or is charged for the level. Once for each play.
    void recordWin();
    /// Once the bonus time is over: pays its coins and the stars that its score raised. A player who leaves before
    /// gives them up.
    void payBonusTime();
    /// The step between the bonus time and `gameSuccess`.
    virtual void checkPiggyBankCollectCoins();
    virtual void gameSuccess();
    virtual void gameFail();
    bool hasEnded() const;
    /// Pauses and asks. Before the first move it leaves at once, and at no cost.
    void showQuitLevelAlert();
    /// The back key and the settings' quit entry: only while the level is in play and its board at rest.
    bool mayQuit() const;

    void dismissHubLayer();

protected:
    virtual void loadBackground();
    /// Fills the screen's width with a picture, which is dropped with the scene.
    void showBackground(const std::string& file, Vec2 anchorPoint);
    virtual void initGameTopHubLayer();
    virtual void initGameBottomHubLayer();
    /// These replace the bar that is there.
    void setTopHubLayer(GameTopHubLayer* layer);
    void setBottomHubLayer(GameBottomHubLayer* layer);
    void showLevelGoalsAlert();

    /// From the first move until the attempt is settled, killing the app counts as a loss.
    virtual void onMarkNeedCost();
    virtual void onClearNeedCost();
    /// What every ending does, around `concludeAttempt`.
    void endLevel(TALevelEndStatus status);
    /// Charges the player for a loss, and shows what follows.
    virtual void concludeAttempt(const LevelEnding& ending);
    /// From `concludeAttempt`: this ending passes without its sound.
    void silenceEnding() { endingSilenced_ = true; }
    void showGameSuccessLayer();
    void showGameFailAlert();

    virtual void onShuffleElementNodesFail();
    virtual void onQuitLevelAlertDidContinue(QuitLevelAlert*) { resumeGameLayer(); }
    virtual void onQuitLevelAlertDidQuit(QuitLevelAlert*);
    virtual void onGameFailAlertDidRetry(GameFailAlert* alert);
    virtual void onGameFailAlertDidCancel(GameFailAlert*) { exitGameLayerScene(kThisLevel); }
    virtual void onGameSuccessLayerDidNext(GameSuccessLayer*);

    virtual void exitGameLayerScene(int levelID);
    /// Goes to another screen, and has the level's resources dropped. A retry keeps them.
    void leaveFor(const auto& route) {
        disableGameLayer();
        unloadOnDestroy_ = true;
        goTo(route);
    }
    /// The same through a fade, to a scene that the mode makes itself.
    void replaceSceneWithFade(Scene* scene);

private:
    /// Stops the scene that still plays the level, if any: from here on the level's board is this scene's.
    void takeOverLevel();
    /// Another scene plays the level now; this one stands still until it is gone, and never touches the level again.
    void stopPlaying();
    Vec2 getTopHubLayerPosition() const;
    Vec2 getBottomHubLayerPosition() const;
    void connectBoard();
    void checkMoveToCurrentRow();
    void guidePawElementNodes();
    void showMissionBanner(Mission* mission);
    /// Before the first move leaving is no ending: what the start spent comes back. Whether it was so.
    bool leaveUnplayed();
    /// The app ends: the level is left as its back key leaves it. After a move the playing mark, which stays, makes
    /// it the loss that a kill is.
    void onApplicationWillEnd();

    bool isTouchAllowedAt(Vec2 point) const;
    void endBoosterTouch(Vec2 point);

    void onDidRepairElementNodes();
    void onDidExchangeElementNodes(bool freeSwap);
    /// Once the level is decided, no banner covers what comes next.
    void onShowComboEffect(int combo);
    void onDidUpdateScore(int points);
    void onComboBannerFinished();
    bool isDecided() const { return goalsCompleted_ || movesOut_; }
    void stopPlay();
    void continuePlay();
    void checkMovable();
    void runNoMatchesAnimaiton();
    void reshuffle();
    void onShuffleElementNodesSuccess();

    Retained<Level> level_;
    Retained<TAEventLevel> levelEvent_;
    /// The energy that the win credited, held back from the counter until the success screen flies it there.
    Retained<Reward> winEnergy_;
    ItemLayer* itemLayer_ = nullptr;
    GameTopHubLayer* topHubLayer_ = nullptr;
    GameBottomHubLayer* bottomHubLayer_ = nullptr;
    ComboBanner* comboBanner_ = nullptr;

    std::unique_ptr<HudControls> controls_;
    std::unique_ptr<CollectFlights> flights_;
    std::unique_ptr<PlayOn> playOn_;
    std::unique_ptr<BonusTime> bonusTime_;
    std::unique_ptr<StartBonuses> startBonuses_;
    std::unique_ptr<Tutorial> tutorial_;

    bool gameStarted_ = false;
    bool gamePaused_ = false;
    bool winRecorded_ = false;
    bool touchAccepted_ = false;
    bool levelMarkedPlayed_ = false;
    bool goalsCompleted_ = false;
    bool movesOut_ = false;
    bool shuffling_ = false;
    /// The reshuffle waits for the combo banner.
    bool reshufflePending_ = false;
    bool unloadOnDestroy_ = false;
    bool endingSilenced_ = false;
};

}  // namespace plumvale
