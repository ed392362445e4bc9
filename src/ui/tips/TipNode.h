#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "level/grid/Directions.h"
#include "liveops/Reward.h"

namespace plumvale {

class LabelExt;
class Scale9SpriteExt;
class SpriteExt;

/// Lengths are in units.
struct TipOptions {
    /// The side that carries the arrow: `Down` stands above what it explains.
    DirectionType direction = DirectionType::Down;
    /// Of the body.
    Size size{};
    /// The text, or the title over rewards. It needs a font size.
    std::string info{};
    int fontSize = 0;
    /// Of a preview of rewards.
    int minWidth = 0;
    /// How far the arrow sticks out at the left or right, and at the top or bottom.
    int horizontalEdgeSize = 42;
    int verticalEdgeSize = 32;
    std::string bgFrameName = "Common/tipBg.png";
    /// In points; zero stretches the frame from its centre.
    Rect capInsets{};
    /// Drawn pointing down.
    std::string arrowFrameName = "Common/tipArrow.png";
};

/// A speech bubble with a text or rewards. Its position is the point of its arrow, which stays put while the body
/// slides to keep on screen. Add it to its parent, then `showAction`; a `TipSlot` does both and hides it again.
class TipNode : public Node {
public:
    static TipNode* create(TipOptions options);
    /// Empty, for an owner that fills it. Sizes are in units.
    static TipNode* create(Size size, DirectionType direction) {
        return create({.direction = direction, .size = size});
    }
    static TipNode* createWithInfo(const std::string& text, Size size, DirectionType direction = DirectionType::Down);
    static TipNode* createWithRewards(const RewardList& rewards, TipOptions options);
    static TipNode* createWithRewards(const RewardList& rewards, const std::string& title = {},
                                      DirectionType direction = DirectionType::Down, int minWidth = 0);

    explicit TipNode(TipOptions options = {}) : options_(std::move(options)) {}

    virtual void showAction(Vec2 point);
    /// Ends with its removal.
    virtual void hiddenAction();
    bool isHiding() const { return isHiding_; }

    using Node::setPosition;
    void setPosition(Vec2 position) override;

    DirectionType getDirection() const { return options_.direction; }
    /// The body and the arrow's length, in points.
    float getWidth() const;
    float getHeight() const;
    float getEdgeSize() const;
    /// The scale that it grows to.
    float getFitScale() const { return fitScale_; }
    void setFitScale(float scale) { fitScale_ = scale; }

protected:
    /// A subclass sets its options and then calls one of these.
    bool initNode();
    bool initNode(const RewardList& rewards);

    TipOptions options_;
    Scale9SpriteExt* tipBg_ = nullptr;
    SpriteExt* tipArrow_ = nullptr;
    LabelExt* infoLabel_ = nullptr;

private:
    bool hasInfo() const { return !options_.info.empty() && options_.fontSize >= 1; }
    void layOutBodyAndArrow();
    void keepOnScreen();

    float fitScale_ = 1;
    bool isHiding_ = false;
};

}  // namespace plumvale
