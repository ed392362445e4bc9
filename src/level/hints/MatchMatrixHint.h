#pragma once

#include <initializer_list>

#include "level/hints/MatchHint.h"
#include "level/hints/MatrixPoint.h"

namespace plumvale {

class Level;

/// Finds the moves that are possible in a level's visible window, best first. Plain matches are listed only when no
/// move makes or combines specials, and swaps of a colour special only when there is nothing else.
class MatchMatrixHint : public MatrixPoint {
public:
    using Hints = std::vector<Retained<MatchHint>>;

    /// Replaces the results.
    void checkMatchHints(const Level* level);
    int getMatchHintsCount() const { return static_cast<int>(matchHints_.size()); }
    /// Each result in turn, round and round; null when there is none.
    MatchHint* getMatchHint();

private:
    struct Tiers;
    struct Move {
        const Level& level;
        ElementData* mover;
        ElementData* partner;
        MatchDirection direction;
        TilePoint target;

        MatchHint* toHint(HintType type, const ElementList& pieces, EffectType made = EffectType::None) const;
    };

    void rankMove(const Move& move, Tiers& tiers);
    void rankMatch(const Move& move, Tiers& tiers);
    void clearMatchCache();
    bool checkMatching(const Move& move, Neighbor neighbor);
    /// Appends those of the neighbours that matched.
    void list(ElementList& pieces, std::initializer_list<Neighbor> neighbors) const;

    // The shapes, strongest first. Each lists the other pieces of the match and names the special that it makes.
    EffectType checkHintMatchColoring(ElementList& pieces) const;
    EffectType checkHintMatchRainbow(ElementList& pieces) const;
    EffectType checkHintMatchBombRowCol(const Move& move, ElementList& pieces) const;
    EffectType checkHintMatchSingle(const Move& move, ElementList& pieces);
    void checkHintMatchNormal(ElementList& pieces) const;

    std::array<ElementData*, kNeighborCount> matchCache_{};
    Hints matchHints_;
    int hintIndex_ = 0;
};

}  // namespace plumvale
