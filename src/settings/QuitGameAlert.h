#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Asks whether the back key was really meant to leave the game.
class QuitGameAlert : public AlertBoard {
public:
    static QuitGameAlert* create() { return buildAlert<QuitGameAlert>(); }
    QuitGameAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_7.webp", .closeFile = ""}) {}

    bool createView() override;

private:
    void quitMenuItemAction();
};

}  // namespace plumvale
