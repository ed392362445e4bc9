#pragma once

#include "settings/rating/RateSource.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Asks whether the player likes the game and then, on a page of its own, for a rating in the store.
class RateAlert : public AlertBoard {
public:
    static RateAlert* create(RateAlertSource source, bool ratePage) { return buildAlert<RateAlert>(source, ratePage); }
    RateAlert(RateAlertSource source, bool ratePage)
        : AlertBoard({.backgroundFile = "AlertBg/AlertBg_4.webp"}), source_(source), ratePage_(ratePage) {}

    bool createView() override;
    /// Closing it means "later".
    void dismissAlert() override;

private:
    SoundEffect showSoundEffect() const override { return SoundEffect::None; }

    void createQuestionPage();
    void createRatePage();
    Node* placeCell(const std::string& file, float offset);
    void badMenuItemAction();
    void goodMenuItemAction();
    void laterMenuItemAction();
    void rateMenuItemAction();

    ScopedSheet sheet_{"Alert/RateAlert"};
    RateAlertSource source_;
    bool ratePage_;
};

}  // namespace plumvale
