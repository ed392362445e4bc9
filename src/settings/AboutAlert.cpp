#include "settings/AboutAlert.h"

#include "platform/ads/AdManager.h"
#include "settings/Links.h"
#include "settings/consent/PersonalizedAdsAlert.h"
#include "ui/Widgets.h"

namespace plumvale {

bool AboutAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Top);
    updateAlertTitleLabel(gameText("Settings.about"));

    const bool hasAdsLink = AdManager::isUMPConsentOptionsRequired();
    const int lift = hasAdsLink ? 50 : 0;
    place(AlertInfoLabel::create(gameText("About.info"), units(1200)), this, {kMid, 730 + lift});
    place(PrivacyAlertMenuItem::createWithTitle(gameText("About.TermsofUse"), withClick(termsOfUseMenuItemAction)),
          menu_, {kMid - 340, 270 + lift});
    place(
        PrivacyAlertMenuItem::createWithTitle(gameText("About.PrivacyPolicy"), withClick(privacyPolicyMenuItemAction)),
        menu_, {kMid + 340, 270 + lift});
    if (hasAdsLink) {
        place(
            makeLink("AboutUs.PersonalizedAds", kInfoStyle.sized(65).fitted(900), [this] { personalizedAdsAction(); }),
            menu_, {kMid, 150});
    }
    return true;
}

void AboutAlert::personalizedAdsAction() {
    using Type = PersonalizedAdsAlert::PersonalizedAdsType;
    // Decided once for the whole run, so that the page does not change its buttons between two visits.
    static const Type personalizedType =
        AdManager::isUMPConsentObtainedAndRejected() ? Type::Invitation : Type::Explanation;
    pushAlert(PersonalizedAdsAlert::create(personalizedType));
}

}  // namespace plumvale
