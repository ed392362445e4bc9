/*
 * Shows a poster, a text and a play button, and hands the tap to playCallback, which its owner
 * sets. The poster is a single texture outside the sheets: createView loads it and unload drops it
 * by the same key.
 */
#include "hub/unlimited/UnlimitedLevelOpenAlert.h"

#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

constexpr const char* kPoster = "UnlimitedLevels/UnlimitedPoster.webp";
/// In units from the dialog's bottom.
constexpr float kPosterY = 1100, kInfoY = 540, kInfoWidth = 1250, kPlayY = 220;
/// The room between the poster and the button.
constexpr float kInfoHeight = 400;
constexpr float kPlayScale = 0.9f;

}  // namespace

void UnlimitedLevelOpenAlert::load() {
    AlertBoard::load();
    holdSheet(kCommonSheet);
}

void UnlimitedLevelOpenAlert::unload() {
    AlertBoard::unload();
    ResourceManager::removeTextureForKey(kPoster);
}

bool UnlimitedLevelOpenAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("UnlimitedLevels.title"));
    // The texture must be loaded under this key before the sprite below is created from it.
    ResourceManager::loadWebpTextureFile(kPoster);
    SpriteExt* poster = place(SpriteExt::create(kPoster), this, {kMid, kPosterY});
    poster->setScale(VTResolutionManager::getFitBackgroundNodeScale());
    place(AlertInfoLabel::create(gameText("UnlimitedLevels.info"), units(kInfoWidth)), this, {kMid, kInfoY})
        ->setPerfectDimension(unitSize(kInfoWidth, kInfoHeight));
    MenuItemSpriteExt* play = makeGreenButton("Common.Play", [this](MenuItem*) { playMenuItemAction(); });
    play->setOriginalScale(kPlayScale);
    place(play, menu_, {kMid, kPlayY});
    return true;
}

void UnlimitedLevelOpenAlert::playMenuItemAction() {
    // Locked before the callback runs, so that a second tap cannot call it again. An alert that is
    // not a test stays open here; closing it is left to the callback's side.
    setEnabled(false);
    if (playCallback) playCallback();
    if (isTestAlert()) dismiss(true);
}

}  // namespace plumvale
