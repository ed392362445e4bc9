#pragma once

#include <optional>

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace engine {
class ProgressView;
}
namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class LabelExt;
class SpriteExt;
class TownBuildingData;

/// The button over a building that can still be upgraded: locked, with the town level that opens it, or open, with
/// how much of the next step's cost the player's merge resources already cover.
class TownBuildingBuildItem : public Listening<MenuItemSpriteExt> {
public:
    /// Null for no building.
    static TownBuildingBuildItem* create(TownBuildingData* building, MenuCallback callback);
    bool initWithCallback(TownBuildingData* building, MenuCallback callback);

    /// The state that the building is in now.
    void updateItem();
    void showLocked();
    void showBuild();
    /// Pops in, and takes taps again unless it is locked.
    void showAction();
    /// Shrinks away, taking no taps.
    void hiddenAction();
    /// Fades away after `delay`, and comes back in the state that now applies.
    void unlockAction(float delay);
    void unlockDone();
    virtual TownBuildingData* getBuildingData() const { return building_; }

private:
    struct BuildParts {
        SpriteExt* background;
        ProgressView* bar;
        VTLabelSpriteFrame* percent;
        SpriteExt* icon;
    };
    struct LockedParts {
        SpriteExt* icon;
        /// The town level that opens it, on a pill as wide and as tall as the text needs; made anew in each language.
        Node* plaque = nullptr;
    };

    Node* createPlaque();
    void showBuildParts(bool shown);
    void showLockedParts(bool shown);
    void popIn(float delay);

    Retained<TownBuildingData> building_;
    std::optional<BuildParts> build_;
    std::optional<LockedParts> locked_;
    /// Between `hiddenAction` and `showAction`.
    bool isHidden_ = false;
};

}  // namespace plumvale
