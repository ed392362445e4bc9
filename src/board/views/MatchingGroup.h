#pragma once

#include <map>
#include <vector>

#include "level/grid/TilePoint.h"

namespace plumvale {

class CoverNode;
class ElementNode;
class LouversNode;
class PopsicleNode;
class TarpRopeNode;
class WallNode;

using ElementNodes = std::vector<Retained<ElementNode>>;

/// A group's points, and where, when and in which colour their label floats up.
class MatchingScore {
public:
    /// `ColorValue::None` keeps the colour that was set before.
    void setBaseInfo(int row, int col, ColorValue color, float delay);
    void addScore(int points) { score_ += points; }

    int getRow() const { return cell_.getRow(); }
    int getCol() const { return cell_.getCol(); }
    ColorValue getColorValue() const { return color_; }
    int getScore() const { return score_; }
    float getDelayTime() const { return delay_; }

private:
    TilePoint cell_;
    ColorValue color_ = ColorValue::None;
    int score_ = 0;
    float delay_ = 0;
};

/// A cell that carpet spreads onto, and when.
class SpreadTilePoint : public TilePoint {
public:
    using TilePoint::TilePoint;

    float getActionDelayTime() const { return delay_; }
    void setActionDelayTime(float seconds) { delay_ = seconds; }

private:
    float delay_ = 0;
};

/// Everything that one match or explosion takes, in the order in which it was taken. Adding a thing claims it, so that
/// no other group takes it and it does not fall. Adding null, or a thing twice, changes nothing and answers false.
class MatchingGroup : public Object {
public:
    template <class T>
    using List = std::vector<Retained<T>>;

    static MatchingGroup* create() { return make<MatchingGroup>(); }

    /// The usual way in: refuses what is moving, claimed or covered, and files an unlocked special as one.
    bool addMatchingNode(ElementNode* node, MatchingType type, float delay);
    bool addNormalMatchingNode(ElementNode* node, MatchingType type, float delay);
    bool addEffectMatchingNode(ElementNode* node, MatchingType type, float delay);
    /// Recoloured elements are a list apart: one may be in the other lists too.
    bool addColoringMatchingNode(ElementNode* node, MatchingType type, float delay);
    bool containsElementNode(const ElementNode* node) const;
    /// Specials that have gone off become ordinary members.
    void didExplodeEffectElementNodes(ElementNodes nodes);

    bool addMatchingCoverNode(CoverNode* cover);
    bool containsCoverNode(const CoverNode* cover) const;
    bool addMatchingTopCoverNode(CoverNode* cover, float delay);
    bool addMatchingPopsicleNode(PopsicleNode* popsicle);
    bool addMatchingWallNode(WallNode* wall);
    /// Claims the free rope on that side, or all free ropes for `None`. False when there was none.
    bool addMatchingTarpRopeNode(TarpRopeNode* ropes, TileDirection side, float delay);
    bool addMatchingLouversNode(LouversNode* louvers, float delay);
    bool addSpreadTilePoint(int row, int col, float delay);
    bool containsSpreadTilePoint(int row, int col) const { return spreadPoints_.contains(tileKey(row, col)); }

    const ElementNodes& getNormalMatchingNodes() const { return normalNodes_; }
    const ElementNodes& getEffectMatchingNodes() const { return effectNodes_; }
    const ElementNodes& getColoringMatchingNodes() const { return coloringNodes_; }
    /// The normal nodes, then the specials.
    ElementNodes getAllMatchingNodes() const;
    const List<CoverNode>& getMatchingCoverNodes() const { return covers_; }
    const List<CoverNode>& getMatchingTopCoverNodes() const { return topCovers_; }
    const List<PopsicleNode>& getMatchingPopsicleNodes() const { return popsicles_; }
    const List<WallNode>& getMatchingWallNodes() const { return walls_; }
    const List<TarpRopeNode>& getMatchingTarpRopeNodes() const { return tarpRopes_; }
    const List<LouversNode>& getMatchingLouversNodes() const { return louvers_; }
    /// By tile key.
    const std::map<int, SpreadTilePoint>& getSpreadTilePoints() const { return spreadPoints_; }

    const MatchingScore& getMatchingScore() const { return score_; }
    void setMatchingScorePoint(int row, int col, ColorValue color, float delay) {
        score_.setBaseInfo(row, col, color, delay);
    }
    void addMatchingScore(int points) { score_.addScore(points); }

private:
    ElementNodes normalNodes_;
    ElementNodes effectNodes_;
    ElementNodes coloringNodes_;
    List<CoverNode> covers_;
    List<CoverNode> topCovers_;
    List<PopsicleNode> popsicles_;
    List<WallNode> walls_;
    List<TarpRopeNode> tarpRopes_;
    List<LouversNode> louvers_;
    std::map<int, SpreadTilePoint> spreadPoints_;
    MatchingScore score_;
};

}  // namespace plumvale
