/*
 * Asks for a choice between playing on, which just closes the dialog, and quitting, which saves
 * and then exits.
 */
#include "settings/QuitGameAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Widgets.h"

namespace plumvale {

bool QuitGameAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("QuitGame.title"));
    place(AlertInfoLabel::create(gameText("QuitGame.tip"), units(1000)), this, {kMid, 570});
    place(makePositiveButton("Common.PlayOn", [this] { dismiss(Animation::Scale); }), menu_, {kMid + 340, 230});
    place(makeNegativeButton("Common.Quit", [this] { quitMenuItemAction(); }), menu_, {kMid - 340, 230});
    return true;
}

void QuitGameAlert::quitMenuItemAction() {
    // A test alert only closes, so trying it out neither saves nor ends the game.
    if (isTestAlert()) return dismiss(Animation::Scale);
    // Keeps a second tap from starting the exit again.
    setEnabled(false);
    // Must come before the save, or the new time would miss it.
    DataManager::currentUser()->updateLastPlayingTime();
    DataManager::saveBeforeLeaving();
    VTAppHelper::exitGame();
}

}  // namespace plumvale
