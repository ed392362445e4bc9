#pragma once

#include <vector>

#include "settings/rating/RateSource.h"
#include "ui/screen/AlertBoard.h"

namespace engine {
class MenuItemToggle;
}

namespace plumvale {

/// One to five stars. Five lead to the store's rating page, and fewer to the questionnaire.
class GoogleRateAlert : public AlertBoard {
public:
    static GoogleRateAlert* create(GoogleRateSource source) { return buildAlert<GoogleRateAlert>(source); }
    explicit GoogleRateAlert(GoogleRateSource source);

    bool createView() override;
    /// Closing it means "later".
    void dismissAlert() override;

private:
    SoundEffect showSoundEffect() const override { return SoundEffect::None; }

    void createStar(int number);
    void starMenuItemAction(int rating);
    void updateRateButton();
    void rateMenuItemAction();
    void event(int rating) const;

    ScopedSheet sheet_{"Alert/GoogleRateAlert"};
    GoogleRateSource source_;
    /// Zero until a star is chosen.
    int rating_ = 0;
    std::vector<MenuItemToggle*> stars_;
    /// The request at first, then the reaction to the chosen stars.
    Node* comment_ = nullptr;
    MenuItemSpriteExt* rateButton_ = nullptr;
    Node* rateTitle_ = nullptr;
};

}  // namespace plumvale
