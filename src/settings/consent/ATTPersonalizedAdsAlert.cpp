/*
 * Shows the explanation page with a picture of the prompt and a Continue button that asks for the
 * prompt itself. The close button stays hidden until Continue has been pressed, and the page
 * closes shortly after the answer arrives as an event.
 */
#include "settings/consent/ATTPersonalizedAdsAlert.h"

#include "platform/ads/AdManager.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/Widgets.h"

namespace plumvale {

bool ATTPersonalizedAdsAlert::createView() {
    AdsExplanationAlert::createView();
    const std::string picture =
        VTLocalizedFile::sharedInstance()->getLocalizedFile("Alert/ATTPersonalizedAds/ATT.webp", true);
    place(NodeUtil::createBackgroundNode(picture), this, {kMid, kMid + 460});
    ResourceManager::removeTextureForKey(picture);

    place(makeMessage(6, 1440, 200), this, {kMid + kTextLeft, kMid - 50}, anchor::kBottomLeft);
    createReasons(140);
    place(makeGreenButton("Common.Continue", [this] { personalizedAdsAction(); }), menu_, {kMid, kMid - kButtonDrop});
    closeMenuItem_->setVisible(false);

    listen(kAdConsentCallbackEventATTDidObtain, [this] { run(act::after(0.1f, [this] { dismissAlert(); })); });
    return true;
}

void ATTPersonalizedAdsAlert::personalizedAdsAction() {
    if (isWaitingConsent_) return;
    isWaitingConsent_ = AdManager::showATTConsentAlert(displayScene_, ATTPreScene::Explanation);
    if (isWaitingConsent_) {
        // If no answer has closed the page after two seconds, Continue works again and the close
        // button appears, so the player is not held here.
        run(act::after(2, [this] {
            isWaitingConsent_ = false;
            closeMenuItem_->setVisible(true);
        }));
        return;
    }
    closeMenuItem_->setVisible(true);
    // Without a prompt to wait for, the page closes itself if consent is not required; otherwise
    // the player can close it.
    if (!AdManager::isATTConsentRequired()) dismissAlert();
}

}  // namespace plumvale
