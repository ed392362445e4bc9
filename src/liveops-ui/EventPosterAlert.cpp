/*
 * Lays out a poster dialog from its PosterRow: title, picture, text and one button. A tap goes to
 * menuItemAction, which locks the dialog, records the tap and runs the opener's callback. The row
 * is held by reference, so it must outlive the dialog.
 */
#include "liveops-ui/EventPosterAlert.h"

#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

/// In units from the dialog's bottom.
constexpr float kPosterY = 1100, kTextY = 540, kTextWidth = 1300, kButtonY = 220;
constexpr float kButtonScale = 0.9f;

}  // namespace

EventPosterAlert::EventPosterAlert(const PosterRow& row)
    : AlertBoard({.backgroundFile = row.backgroundFile}), row_(row) {}

void EventPosterAlert::load() {
    AlertBoard::load();
    holdSheet(kCommonSheet);
}

void EventPosterAlert::unload() {
    ResourceManager::removeTextureForKey(row_.posterFile);
    ResourceManager::removeTextureForKey(row_.backgroundFile);
    AlertBoard::unload();
}

bool EventPosterAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText(row_.titleKey));
    // Loaded under the same key that the sprite is then created with, and that unload removes.
    ResourceManager::loadWebpTextureFile(row_.posterFile);
    SpriteExt* poster = place(SpriteExt::create(row_.posterFile), this, {kMid, kPosterY});
    poster->setScale(VTResolutionManager::getFitBackgroundNodeScale());

    // A textNumber of 0 means the text has no number, so 0 itself cannot be shown this way.
    const std::string text = row_.textNumber ? gameText(row_.textKey, row_.textNumber) : gameText(row_.textKey);
    place(AlertInfoLabel::create(text, units(kTextWidth)), this, {kMid, kTextY});
    button_ = makeGreenButton(row_.buttonKey, [this](MenuItem*) { menuItemAction(); });
    button_->setOriginalScale(kButtonScale);
    button_->setEnabled(row_.buttonEnabled);
    place(button_, menu_, {kMid, kButtonY});
    return true;
}

void EventPosterAlert::onKeyBackClicked() {
    // Follows the same flag as the close button, so the back key is no way round a poster that
    // must be left by its button.
    if (row_.closable) AlertBoard::onKeyBackClicked();
}

void EventPosterAlert::menuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // Locked before the callback, so a second tap cannot run it again; the tap is recorded first
    // too, so the callback already sees it.
    setEnabled(false);
    buttonTapped_ = true;
    if (buttonCallback) buttonCallback();
    if (!row_.buttonEnabled || isTestAlert()) dismiss(true);
}

}  // namespace plumvale
