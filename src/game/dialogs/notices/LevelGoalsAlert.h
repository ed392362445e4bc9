#pragma once

#include "game/dialogs/common/GoalRow.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class Level;

/// The banner that carries the goals across the screen as a level opens. It leaves by itself, or at the first touch;
/// the scene goes on in `didDismissCallback`.
class LevelGoalsAlert : public AlertBoard {
public:
    static LevelGoalsAlert* createWithLevel(Level* level) { return buildAlert<LevelGoalsAlert>(level); }
    explicit LevelGoalsAlert(Level* level);
    ~LevelGoalsAlert() override;

    bool createView() override;
    void dismissAlert() override { dismiss(Animation::Left); }
    bool onTouchBegan(Touch&) override;

private:
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    SoundEffect showSoundEffect() const override { return SoundEffect::None; }
    void showActionDone() override;

    ScopedSheet goalsSheet_{kGoalsSheet};
    Retained<Level> level_;
};

}  // namespace plumvale
