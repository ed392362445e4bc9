/*
 * Fills the explanation page with its messages and reasons, then adds buttons according to the
 * type it was created with. Both types lead to the same consent options, and the page checks the
 * outcome when their event arrives.
 */
#include "settings/consent/PersonalizedAdsAlert.h"

#include "platform/ads/AdManager.h"
#include "settings/Links.h"
#include "ui/Widgets.h"

namespace plumvale {

bool PersonalizedAdsAlert::createView() {
    AdsExplanationAlert::createView();
    place(makeMessage(1, 1440, 600), this, {kMid, kMid + perLanguage(500, {{lang::Chinese, 400}})});
    place(makeMessage(2, 1440, 200), this, {kMid + kTextLeft, kMid + 80}, anchor::kLeft);
    createReasons(60);

    const Spot buttonSpot{kMid, kMid - kButtonDrop};
    if (personalizedAdsType_ == PersonalizedAdsType::Invitation) {
        place(makeGreenButton("AboutUs.UpdateConsents2", AdManager::showUMPConsentOptionsAlert), menu_, buttonSpot);
    } else {
        place(makeGreenButton("Common.OK", [this] { dismissAlert(); }), menu_, buttonSpot);
        auto* link =
            makeLink("AboutUs.UpdateConsents", {.size = 70, .fitWidth = 1200}, AdManager::showUMPConsentOptionsAlert);
        place(link, menu_, {kMid, kMid - 1050})->setZoomActionEnable(false);
    }

    listen(kAdConsentCallbackEventUMPDidObtain, [this] { run(act::after(0.1f, [this] { adConsentUMPDidUpdate(); })); });
    return true;
}

void PersonalizedAdsAlert::adConsentUMPDidUpdate() {
    // The event alone does not close the page: after a refusal it stays open, and the player can
    // reopen the options or leave by the close button.
    if (AdManager::isUMPConsentObtainedAndAccepted()) dismissAlert();
}

}  // namespace plumvale
