#pragma once

#include "game/LevelExtras.h"
#include "game/dialogs/common/GoalRow.h"
#include "game/dialogs/start/PreBoosterAlert.h"

namespace plumvale {

class PreBoosterGuide;
class WinStreakNode;

/// Opens before a level: its stars, its goals or the win streak, the pre-boosters and, during a race, the standings.
/// The opener has checked the lives, and the level scene spends the boosters.
class GameStartAlert : public PreBoosterAlert {
public:
    RaceBoardBase::ClaimCallback raceBoardDidClaimCallback;
    /// The dialog is closed while it shows a race board.
    std::function<void()> raceBoardDidCloseCallback;
    std::function<void()> raceBoardDidJoinCallback;

    /// In the class of the level's difficulty.
    static GameStartAlert* createWithLevel(Level* level, bool offerVideo);
    /// Null for an unknown difficulty.
    static GameStartAlert* createWithLevel(Level* level, LevelDifficulty difficulty, bool offerVideo);
    GameStartAlert(Level* level, bool offerVideo, LevelDifficulty difficulty = LevelDifficulty::Normal);

    bool createView() override;
    void setEnabled(bool enabled) override;
    void dismissAlert() override;
    bool onTouchBegan(Touch&) override;
    bool hasRaceBoard() const { return raceBoard_ != nullptr; }

protected:
    /// Everything between the title and the buttons.
    virtual void createContent();
    virtual void createTitle();
    virtual Spot getGoalsPosition() const { return {kMid, 1125}; }
    virtual Spot getBoostersTitlePosition() const { return {kMid, 860}; }
    virtual Spot getBoostersNodePosition() const { return {kMid, 405}; }
    void createWinStreakOrGoals();

    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;
    void showActionDone() override;

private:
    void createStars();
    void createGoals();
    void createWinStreakNode();
    void createBonusReward();
    void playMenuItemAction();
    void winStreakAction();
    void startGuideBooster();

    void createRaceBoard();
    /// Over a phone's home bar the strip stands taller: the dialog rises as far as the strip's top would come onto its
    /// foot, and no further than the bar's height. In points.
    float raceBoardLift() const;
    Vec2 raceBoardPosition(bool shown) const;
    void raceBoardDidClaim(int ranking, Vec2 position, float scale);
    void raceBoardDidClick();
    void raceBoardDidJoin();

    ScopedSheet sheet_{"Alert/GameStartAlert"};
    ScopedSheet goalsSheet_{kGoalsSheet};
    WinStreakNode* winStreakNode_ = nullptr;
    RaceBoardBase* raceBoard_ = nullptr;
    PreBoosterGuide* guideLayer_ = nullptr;
    bool offerVideo_;
    bool guideStarted_ = false;
};

class GameStartAlertHard : public GameStartAlert {
public:
    GameStartAlertHard(Level* level, bool offerVideo) : GameStartAlert(level, offerVideo, LevelDifficulty::Hard) {}
};

class GameStartAlertSuperHard : public GameStartAlert {
public:
    GameStartAlertSuperHard(Level* level, bool offerVideo)
        : GameStartAlert(level, offerVideo, LevelDifficulty::SuperHard) {}
};

}  // namespace plumvale
