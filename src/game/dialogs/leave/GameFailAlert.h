#pragma once

#include "game/dialogs/start/PreBoosterAlert.h"

namespace plumvale {

/// Opens over a lost level and offers another try. It decides nothing: the scene answers Retry with
/// `replaceGameLayer` if there is a life left, and leaves when the dialog is closed.
class GameFailAlert : public PreBoosterAlert {
public:
    SenderCallback<GameFailAlert> retryCallback;
    SenderCallback<GameFailAlert> cancelCallback;

    /// In the class of the level's difficulty.
    static GameFailAlert* createWithLevel(Level* level, bool offerVideo);
    GameFailAlert(Level* level, bool offerVideo, LevelDifficulty difficulty = LevelDifficulty::Normal);

    bool createView() override;
    void dismissAlert() override;

private:
    void retryMenuItemAction();

    ScopedSheet sheet_{"Alert/GameFailAlert"};
    bool offerVideo_;
};

class GameFailAlertHard : public GameFailAlert {
public:
    GameFailAlertHard(Level* level, bool offerVideo) : GameFailAlert(level, offerVideo, LevelDifficulty::Hard) {}
};

class GameFailAlertSuperHard : public GameFailAlert {
public:
    GameFailAlertSuperHard(Level* level, bool offerVideo)
        : GameFailAlert(level, offerVideo, LevelDifficulty::SuperHard) {}
};

}  // namespace plumvale
