#pragma once

#include "board/Board.h"
#include "engine/scene/Layer.h"

namespace plumvale {

/// The match board as its scene sees it: a front over the rules in rules/. The callbacks, the flags, the look-ups and
/// the busy test are `Board`'s. Create it from a level that has been reset, with `GameResManager`'s resources loaded.
class ItemLayer : public Layer, public Board {
public:
    static ItemLayer* createWithLevel(Level* level);
    ItemLayer() : Board(static_cast<Node&>(*this)) {}
    bool initWithLevel(Level* level);

    void update(float seconds) override;

    // ---- Measures, in world space

    float getTileSize() const;
    TilePoint getTilePoint(Vec2 worldPoint) const;
    Vec2 getTilePositionToWorldSpace(int row, int col) const;

    // ---- Input. `freeSwap` is set while the swap booster is armed.

    /// True when the touch has taken a piece; only then do the other two follow.
    bool didTouchBeganAtPoint(Vec2 worldPoint, bool freeSwap);
    void didTouchMovedAtPoint(Vec2 worldPoint, bool freeSwap);
    void didTouchEndedAtPoint(Vec2 worldPoint, bool freeSwap);
    void clearSelectedElementNode();
    /// The hammer or the sledgehammer. True when it was spent.
    bool useBoosterAt(int row, int col, BoosterType booster);

    // ---- Between moves

    /// Only if the player wants hints.
    void enableHint();
    void disableHint();
    /// Ends with one of the two shuffle callbacks.
    void runShuffleAction();
    bool isShuffling();
    /// Glides a tall board to the section that starts at that row.
    void scrollToRow(int row, std::function<void()> done = {});

    // ---- Free specials and the bonus time. The lists hold the idle, uncovered pieces of the window, row by row.

    /// Plain pieces; `withLocked` adds those in chains.
    ElementNodes getNormalElementNodes(bool withLocked) const;
    ElementNodes getLockedNormalElementNodes(const std::vector<LockedType>& locks) const;
    ElementNodes getPawElementNodes() const;
    ElementNodes getEffectElementNodes(bool withExploding) const;
    /// Turn a plain piece into a special: for a pre-booster, and for a win streak.
    void bonusEffectAtElementNode(int row, int col, EffectType effect, float delay);
    void createWinStreakEffectElement(int row, int col, EffectType effect, float delay);
    /// Shows the special that the piece's record has been given for a move that was left, with its score.
    void createNewEffectAtElementNode(int row, int col);
    /// Sets off the weakest class of specials on the board, one by one.
    void clearEffectElementNodes();

    // ---- Coming and going

    void dismissItemLayer();
    /// Between these two the board can be drawn into a picture.
    void beginLevelSnapshoot();
    void endLevelSnapshoot();
};

}  // namespace plumvale
