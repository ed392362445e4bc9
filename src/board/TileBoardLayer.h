#pragma once

#include <functional>

#include "board/views/AnimationLayer.h"
#include "board/views/TileBoardZOrder.h"
#include "level/grid/BoardMap.h"
#include "ui-lib/scroll/VTScrollLayer.h"

namespace engine {
class StencilClip;
}

namespace plumvale {

class Level;
class LevelCfg;
class TileBgLayer;
class TileNode;

/// A scroll layer whose content fades with it.
class TileScrollLayer : public VTScrollLayer {
public:
    static TileScrollLayer* create(Size size) { return create(size, size); }
    static TileScrollLayer* create(Size viewSize, Size contentSize) {
        return build<TileScrollLayer>(viewSize, contentSize);
    }
    bool init(Size viewSize, Size contentSize);
};

/// The view of a board: a container of tiles and elements that scrolls and shakes, under a layer of effects that does
/// neither. Positions in the container are `TilePositionUtil`'s; those of effects are in this node's own, layer space.
class TileBoardLayer : public Node {
public:
    enum class ShakeLevel { None = 0, Light, Medium, Strong };
    using EffectZOrder = AnimationLayer::ZOrder;

    static constexpr float kWinSizeHeightForPad = 670;
    static constexpr float kTileBoardLayerScaleForPad = 0.85f;

    static TileBoardLayer* create(int cols, int rows) { return build<TileBoardLayer>(cols, rows); }
    virtual bool init(int cols, int rows);

    /// Replace the background.
    void initTileBgLayer(Level* level);
    void initTileBgLayer(LevelCfg* cfg);

    // ---- Spaces and scrolling

    Vec2 toLayerSpace(Vec2 containerPoint) const { return containerPoint + getScrollContentOffset(); }
    Vec2 getTilePositionToLayerSpace(TilePoint cell) const;
    TilePoint getTilePoint(Vec2 worldPoint) const;
    Vec2 getScrollContentOffset() const { return scrollLayer_->getContentOffset(); }
    /// Glides until that much of the content lies below the view.
    void setScrollContentOffset(float offsetY, std::function<void()> done = {});

    void enableTouch() { scrollLayer_->enableTouch(); }
    void disableTouch() { scrollLayer_->disableTouch(); }
    void enableClipToBounds() { scrollLayer_->setClipToBounds(true); }
    void disableClipToBounds() { scrollLayer_->setClipToBounds(false); }

    // ---- The container. Null nodes are ignored.

    Node* getContainer() const { return container_; }
    /// With `place` it is also centred on its cells.
    void addTileNode(TileNode* node, TileBoardZOrder layer, bool place = true);
    void addNodeToContainer(Node* node, TileBoardZOrder layer);
    /// The same, centred on a point of the container.
    void addNodeToContainer(Node* node, TileBoardZOrder layer, Vec2 position);
    /// Gives it the order of its present cell in another layer.
    void reorderTileNode(TileNode* node, TileBoardZOrder layer);
    static int getTileNodeZOrder(TileBoardZOrder layer, int row, int col) { return tileZOrder(layer, row, col); }

    /// A waiting element cannot be seen on a stencilled cell, so a new piece slides out from under the board's edge.
    void addWaitingElement(Node* node, Vec2 position);
    void addClippingStencil(TilePoint cell);
    void removeClippingStencil(TilePoint cell);

    // ---- Effects

    AnimationLayer* getAnimationLayer() const { return animationLayer_; }
    /// Plays an effect once. `None` plays nothing.
    void createGameAnimation(Vec2 position, GameAnimationType type, EffectZOrder zOrder);
    void createGameAnimation(TilePoint cell, GameAnimationType type, EffectZOrder zOrder);
    void delayCreateGameAnimation(float delay, Vec2 position, GameAnimationType type, EffectZOrder zOrder);
    void delayCreateGameAnimation(float delay, TilePoint cell, GameAnimationType type, EffectZOrder zOrder);
    /// Adds an effect that the caller plays and removes. A node that has a parent is moved here.
    void addGameAnimation(Vec2 position, Node* animation, EffectZOrder zOrder);
    void addGameAnimation(TilePoint cell, Node* animation, EffectZOrder zOrder);

    /// A stronger shake replaces a weaker one; any other is dropped.
    void runShakeAction(ShakeLevel level, float delay = 0);
    ShakeLevel getShakeLevel() const { return shakeLevel_; }

protected:
    virtual TileBgLayer* createTileBgLayer(LevelCfg* cfg);
    /// Takes another number of cells, and sizes the view and its content for it.
    void setTileMapSize(int cols, int rows);

    int tileMapWidth_ = 0;
    int tileMapHeight_ = 0;
    Retained<TileScrollLayer> scrollLayer_;
    Retained<Node> container_;
    Retained<TileBgLayer> tileBgLayer_;

private:
    void showBackground(TileBgLayer* background);

    Retained<AnimationLayer> animationLayer_;
    Retained<StencilClip> clippingNode_;
    BoardMap<Node> clippingStencils_;
    ShakeLevel shakeLevel_ = ShakeLevel::None;
};

}  // namespace plumvale
