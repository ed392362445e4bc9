/*
 * Announces a new booster with its shining picture, its description and one button. The type given
 * at construction picks both picture and text, and the button closes the dialog, which has no
 * close item.
 */
#include "game/dialogs/notices/UnlockBoosterAlert.h"

#include "game/boosters/BoosterPicture.h"
#include "level/boosters/BoosterCfg.h"
#include "ui/Widgets.h"

namespace plumvale {

bool UnlockBoosterAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("UnlockBooster.title"));

    place(makeShiningBooster(boosterType_, 0.95f), this, {kMid, 860});
    place(AlertInfoLabel::create(BoosterCfg::getBoosterInfo(boosterType_), units(1100)), this, {kMid, 500});
    place(makePositiveButton("Common.Great", [this] { dismissAlert(); }), menu_, {kMid, 225});
    return true;
}

}  // namespace plumvale
