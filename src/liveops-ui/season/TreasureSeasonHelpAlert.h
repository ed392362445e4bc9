#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/TapToCloseAlert.h"

namespace plumvale {

/// How the season pass works, over the whole screen: the golden ticket's pitch, then three steps from a won level to
/// a claimed card. It goes at a tap once it has appeared.
class TreasureSeasonHelpAlert : public TapToCloseAlert {
public:
    static TreasureSeasonHelpAlert* create() { return buildAlert<TreasureSeasonHelpAlert>(); }
    TreasureSeasonHelpAlert() : TapToCloseAlert({}) {}

protected:
    Node* createBackgroundNode() override;
    void stageEntrance() override;

private:
    Node* createStep(int step, const char* caption, float captionY);

    ScopedPictures pictures_;
};

/// What medals are, and that a first try earns twice as many. Closed by its button.
class TreasureSeasonMedalHelpAlert : public AlertBoard {
public:
    static TreasureSeasonMedalHelpAlert* create() { return buildAlert<TreasureSeasonMedalHelpAlert>(); }
    TreasureSeasonMedalHelpAlert();

    void load() override;
    bool createView() override;

protected:
    bool isShowCloseMenuItem() const override { return false; }

private:
    ScopedPictures pictures_;
};

}  // namespace plumvale
