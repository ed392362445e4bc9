#pragma once

#include "level/LevelTypes.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// The cheer for a level whose goals have just been met. It keeps its own time: nothing can close it early, and the
/// scene goes on in `didDismissCallback`.
class LevelCompletedAlert : public AlertBoard {
public:
    static LevelCompletedAlert* create(LevelDifficulty difficulty) {
        return buildAlert<LevelCompletedAlert>(difficulty);
    }
    explicit LevelCompletedAlert(LevelDifficulty difficulty) : difficulty_(difficulty) {}
    /// Reads its skeletons, which would take the frame that shows it past its time: the level's scene calls it as the
    /// level is won, while the board comes to rest. The role's, which is large, is read on another thread. The loading
    /// page lets them go again.
    static void loadAhead();

    bool createView() override;
    using AlertBoard::dismiss;
    void dismiss(bool /*animated*/ = true) override {}
    void onKeyBackClicked() override {}

private:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    void runShowAlertAction(Animation) override;

    LevelDifficulty difficulty_;
};

}  // namespace plumvale
