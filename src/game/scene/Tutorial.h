#pragma once

#include "engine/base/Geometry.h"
#include "level/LevelTypes.h"
#include "level/grid/TilePoint.h"

namespace engine {
class Node;
}

namespace plumvale {

class GameLayer;
class GuideLayer;

/// The scene's side of a level's tutorial. It runs the `GuideLayer` and tells it what the player does; on a level
/// without one, or once it is over, these calls do nothing.
class Tutorial {
public:
    explicit Tutorial(GameLayer& scene);

    /// The level has a tutorial that has not ended.
    bool isGuideLevel() const { return isGuideLevel_; }
    /// Goes on to the start bonuses: at once, or when the tutorial ends.
    void startGuide();
    void skip();

    /// Null unless it is running.
    GuideLayer* getGuideLayer() const { return guideLayer_; }
    bool isBetweenSteps() const;
    bool canTouchAt(TilePoint cell) const;

    void didExchangeElementNodes();
    void didRepairElementNodes();
    void didClickBoosterMenuItem(BoosterType type);
    void didUseBooster();

private:
    void connect(GuideLayer& guide);
    TilePoints exitTilePoints() const;
    TilePoints specialTilePoints() const;
    Rect cellBox(TilePoint cell) const;
    Rect boardBox() const;
    std::vector<Rect> playableCellBoxes() const;
    std::vector<Rect> barBoxes() const;
    Node* findAnimalNode() const;
    void didEndGuide();

    GameLayer& scene_;
    GuideLayer* guideLayer_ = nullptr;
    bool isGuideLevel_;
};

}  // namespace plumvale
