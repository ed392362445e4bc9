#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class Level;

/// The features that open when a level is passed. The value is the number of the icon.
enum class NewFeatureID { None = 0, MergeGame = 2, VideoSpin = 3, PiggyBank = 4 };

/// How close a won level has brought the player to the next feature: a bar that steps forward by one level.
class NewFeaturePanel : public Node {
public:
    static NewFeaturePanel* create(const Level* level, NewFeatureID feature) {
        return build<NewFeaturePanel>(level, feature);
    }
    bool init(const Level* level, NewFeatureID feature);
    NewFeatureID getNewFeatureID() const { return feature_; }

    /// The one that this level leads to or opens; `None` when the player has them all.
    static NewFeatureID nextFeature(int levelID);
    /// The level whose pass opens the feature, and how many levels lead up to it.
    static int getTargetLevelID(NewFeatureID feature);
    static int getTargetLevels(NewFeatureID feature);

private:
    void createTitle();
    void createProgress(int levelID);

    NewFeatureID feature_ = NewFeatureID::None;
};

}  // namespace plumvale
