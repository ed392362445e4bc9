#include "settings/AboutAlert.h"

#include <algorithm>

#include "platform/ads/AdManager.h"
#include "settings/Links.h"
#include "settings/consent/PersonalizedAdsAlert.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

/// What the face of a link's button leaves its title, in units: two lines of the smaller size.
constexpr float kLinkTitleHeight = 170;

/// The two links read alike: each may take two lines within its button, and both take the size of the smaller.
void evenTitles(AlertMenuItem& first, AlertMenuItem& second) {
    LabelExt* titles[] = {first.getTitleLabel(), second.getTitleLabel()};
    if (!titles[0] || !titles[1]) return;
    const auto shownSize = [](const LabelExt* title) { return title->getFontSize() * title->getScale(); };
    for (LabelExt* title : titles) title->setPerfectHeight(units(kLinkTitleHeight));
    const float smaller = std::min(shownSize(titles[0]), shownSize(titles[1]));
    for (LabelExt* title : titles) title->setOriginalScale(title->getScale() * smaller / shownSize(title));
}

}  // namespace

bool AboutAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Top);
    updateAlertTitleLabel(gameText("Settings.about"));

    const bool hasAdsLink = AdManager::isUMPConsentOptionsRequired();
    const int lift = hasAdsLink ? 50 : 0;
    place(AlertInfoLabel::create(gameText("About.info"), units(1200)), this, {kMid, 730 + lift});
    auto* terms =
        place(PrivacyAlertMenuItem::createWithTitle(gameText("About.TermsofUse"), withClick(termsOfUseMenuItemAction)),
              menu_, {kMid - 350, 270 + lift});
    auto* privacy = place(
        PrivacyAlertMenuItem::createWithTitle(gameText("About.PrivacyPolicy"), withClick(privacyPolicyMenuItemAction)),
        menu_, {kMid + 350, 270 + lift});
    evenTitles(*terms, *privacy);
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
