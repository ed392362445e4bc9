#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// The full-screen page that explains personalised adverts before the platform asks for consent.
class AdsExplanationAlert : public AlertBoard {
public:
    bool createView() override;

protected:
    AdsExplanationAlert() : AlertBoard({.keepsToSafeRoom = true, .closeFile = ""}) {}

    /// White, left-aligned, and fitted to a box of units.
    static LabelExt* makeMessage(int number, float width, float height);
    /// The three ticked reasons, from that many units below the middle downwards.
    void createReasons(float drop);

    /// How far above the middle the headline stands, in units.
    virtual float headlineRise() const;

    static constexpr float kTextLeft = -720;
    static constexpr float kButtonDrop = 850;

private:
    Node* createBackgroundNode() override;
    void createOwnCloseButton();
};

}  // namespace plumvale
