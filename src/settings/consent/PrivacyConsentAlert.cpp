#include "settings/consent/PrivacyConsentAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/records/AppInfo.h"
#include "settings/Links.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kLineWidth = 1300;
/// A link takes at most this share of its line.
constexpr float kMostOfLineForALink = 0.45f;
constexpr LabelStyle kTextStyle =
    kInfoStyle.sized({75, {{Es, 70}, {It, 65}, {Pt, 64}, {Vi | Tr | Id, 60}, {Ru, 55}, {De | Fr, 52}}})
        .fitted(kLineWidth);

}  // namespace

bool PrivacyConsentAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("GDPRConsent.title"));

    // These languages put the verb last.
    const bool linksFirst = (Ko | Ja | Tr).isCurrent();
    place(makeLabel("GDPRConsent.info_1", kTextStyle), this, {kMid, linksFirst ? 520 : 640});
    createLinkLine(linksFirst ? 640 : 520);
    place(makePositiveButton("GDPRConsent.Accept", [this] { acceptMenuItemAction(); }), menu_, {kMid, 230});
    return true;
}

void PrivacyConsentAlert::createLinkLine(float y) {
    Node* between = makeLabel("GDPRConsent.info_2", kTextStyle);
    // A label has no room for spaces at its ends.
    constexpr float kGap = 20;
    // The links share what the words between them leave of the line, so that the whole line keeps to its width.
    const float linkWidth =
        std::min(kLineWidth * kMostOfLineForALink, (kLineWidth - inUnits(between->width()) - 2 * kGap) / 2);
    const LabelStyle linkStyle = kTextStyle.fitted(linkWidth);
    Node* parts[] = {makeLink("GDPRConsent.TermsofUse", linkStyle, termsOfUseMenuItemAction), between,
                     makeLink("GDPRConsent.PrivacyPolicy", linkStyle, privacyPolicyMenuItemAction)};
    const float gap = units(kGap);
    float x = width() / 2 - gap;
    for (const Node* part : parts) x -= part->width() / 2;
    for (Node* part : parts) {
        place(part, menu_, {inUnits(x + part->width() / 2), y});
        x += part->width() + gap;
    }
}

void PrivacyConsentAlert::acceptMenuItemAction() {
    AppInfo* info = DataManager::sharedAppInfo();
    info->setIsAcceptConsentGDPR(true);
    info->setAcceptConsentGDPRTime(deviceNow());
    DataManager::saveAppData();
    dismiss(true);
}

}  // namespace plumvale
