#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Asks the player to accept the terms of use and the privacy policy. Accepting is the only way to close it.
class PrivacyConsentAlert : public AlertBoard {
public:
    static PrivacyConsentAlert* create() { return buildAlert<PrivacyConsentAlert>(); }
    PrivacyConsentAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_7.webp", .closeFile = ""}) {}

    bool createView() override;
    void onKeyBackClicked() override {}

private:
    void createLinkLine(float y);
    void acceptMenuItemAction();
};

}  // namespace plumvale
