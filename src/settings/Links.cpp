#include "settings/Links.h"

#include "core/BuildSettings.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Kit.h"

namespace plumvale {

MenuItemSpriteExt* makeLink(std::string_view key, const LabelStyle& style, MenuCallback callback) {
    LabelExt* label = makeLabel(key, style);
    label->setUnderlineWidth(units(6));
    // The label may have scaled itself to fit, which a button's size would not know of.
    Node* face = makeGroup();
    face->setContentSize(label->getBoundingBox().size);
    place(label, face);
    return MenuItemSpriteExt::create(face, withClick(std::move(callback)));
}

void termsOfUseMenuItemAction() {
    VTAppHelper::openInAppUrl(kTermsOfUseUrl);
}

void privacyPolicyMenuItemAction() {
    VTAppHelper::openInAppUrl(kPrivacyPolicyUrl);
}

}  // namespace plumvale
