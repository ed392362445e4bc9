#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// What the game is, its terms and privacy policy, and the way back to the advert consent.
class AboutAlert : public AlertBoard {
public:
    static AboutAlert* create() { return buildAlert<AboutAlert>(); }
    AboutAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_4.webp"}) {}

    bool createView() override;

private:
    void personalizedAdsAction();
};

}  // namespace plumvale
