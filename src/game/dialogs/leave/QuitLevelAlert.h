#pragma once

#include "game/dialogs/common/GoalRow.h"
#include "game/dialogs/common/LevelTheme.h"
#include "game/dialogs/leave/LossWarnings.h"

namespace plumvale {

/// Asks whether the player really wants to leave a level, and shows what is at stake. It closes itself after either
/// callback; what quitting costs is the scene's business.
class QuitLevelAlert : public Themed<AlertBoard> {
public:
    /// Play on, or the back key.
    SenderCallback<QuitLevelAlert> continueCallback;
    SenderCallback<QuitLevelAlert> quitCallback;

    /// In the class of the level's difficulty.
    static QuitLevelAlert* createWithLevel(Level* level);
    explicit QuitLevelAlert(Level* level, LevelDifficulty difficulty = LevelDifficulty::Normal);
    ~QuitLevelAlert() override;

    bool createView() override;
    void dismissAlert() override;

private:
    bool isShowCloseMenuItem() const override { return false; }
    Node* createGoalsBgNode(float y);
    void createGoals(float y);
    void createChallengeProgress();
    void createDreamlandRewards();
    /// What quitting costs in lives: none while unlimited lives run, for as long as they still run.
    static std::string lifeTipText();
    void updateLifeTip();
    void continueMenuItemAction() { dismissAlert(); }
    void quitMenuItemAction();

    ScopedSheet goalsSheet_{kGoalsSheet};
    Retained<Level> level_;
    LossWarnings warnings_;
    LabelExt* lifeTip_ = nullptr;
};

class QuitLevelAlertHard : public QuitLevelAlert {
public:
    explicit QuitLevelAlertHard(Level* level) : QuitLevelAlert(level, LevelDifficulty::Hard) {}
};

class QuitLevelAlertSuperHard : public QuitLevelAlert {
public:
    explicit QuitLevelAlertSuperHard(Level* level) : QuitLevelAlert(level, LevelDifficulty::SuperHard) {}
};

}  // namespace plumvale
