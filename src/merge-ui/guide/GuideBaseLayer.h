#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Layer.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/tips/GuideInfoNode.h"

namespace engine {
class ColorLayer;
class Menu;
class ShapeNode;
class TouchListener;
}  // namespace engine

namespace plumvale {

class MenuItemSpriteExt;

/// The overlay on which a merge tutorial draws: a shadow with holes, a hand, an arrow and a text bubble. Its hand and
/// bubble are drawn at its scale, to match a host that shows its content scaled.
///
/// Hosts lift a button above the shadow with `addMenuItem`; a dialog may do without the shadow.
class GuideBaseLayer : public Layer {
public:
    explicit GuideBaseLayer(float scale) : scale_(scale) {}
    ~GuideBaseLayer() override;

    /// Builds the overlay; a subclass calls it first.
    virtual bool initLayer();

    /// Into the overlay's menu; a null button is ignored.
    virtual void addMenuItem(MenuItemSpriteExt* item);
    /// Without it the screen is never darkened.
    virtual void setShowShadowLayer(bool show);

    /// Its own listener claims no touch: what the holes show takes its touches.
    void enableTouch();
    void disableTouch();
    bool isTouchEnabled() const { return touchListener_ != nullptr; }

    /// A hole in the shadow, in the overlay's space.
    void addMaskRectAt(const Rect& rect);
    const std::vector<Rect>& getMaskRects() const { return maskRects_; }
    void cleanMask();
    void fadeInShadowLayer();
    void fadeOutShadowLayer();

    /// Where the hand shows the player to touch, in the overlay's space; `to` is `from` for a tap.
    struct HandStroke {
        Vec2 from;
        Vec2 to;
    };

    /// A hand that drags from one point to the other, over and over.
    void showHandSpriteAt(Vec2 from, Vec2 to);
    /// A hand that taps the point, over and over.
    void showHandDoubleClick(Vec2 point);
    void hiddenHandSprite();
    /// Empty while the hand is hidden.
    std::optional<HandStroke> getHandStroke() const { return handStroke_; }
    void showArrowSpriteAt(Vec2 point);
    void hiddenArrowSprite();

    /// From a key of the guide's texts.
    void updateGuideInfo(const std::string& key, bool animated);
    void updateGuideInfo(const std::string& key, Vec2 point, bool animated);
    void showGuideInfoNode();
    void hiddenGuideInfoNode();
    void moveInGuideInfoNode();
    void moveOutGuideInfoNode();
    GuideInfoNode* getGuideInfoNode() const { return guideInfoNode_; }
    bool isGuideInfoShown() const { return guideInfoShown_; }

    /// A button over the whole screen that runs `tapToContinueAction`.
    void showTapToContinue();
    void hiddenTapToContinue();
    virtual void tapToContinueAction() {}
    void skipMenuItemAction();

    ColorLayer* getShadowLayer() const { return shadowLayer_; }
    ShapeNode* getStencil() const { return stencil_; }
    MenuItemSpriteExt* getTapToContinueItem() const { return tapToContinueItem_; }

protected:
    /// The bubble's: the overlay's, or more where its text would be set under the size that reads.
    float bubbleScale() const;

    float scale_;

private:
    void createSkipMenuItem();

    ScopedSheet sheet_{kGuideNodeSheet};
    Retained<TouchListener> touchListener_;
    ColorLayer* shadowLayer_ = nullptr;
    bool showShadow_ = true;
    GuideInfoNode* guideInfoNode_ = nullptr;
    bool guideInfoShown_ = false;
    Node* hand_ = nullptr;
    std::optional<HandStroke> handStroke_;
    Node* arrow_ = nullptr;
    MenuItemSpriteExt* skipMenuItem_ = nullptr;
    MenuItemSpriteExt* tapToContinueItem_ = nullptr;
    Node* clip_ = nullptr;
    Retained<ShapeNode> stencil_;
    std::vector<Rect> maskRects_;
    Menu* menu_ = nullptr;
};

}  // namespace plumvale
