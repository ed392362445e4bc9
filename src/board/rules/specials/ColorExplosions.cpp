/*
 * Decides which pieces a rainbow or colouring affects, and when. The entry points collect their
 * pieces, and ColorWork notes each one reached on the special, lays carpet, and repaints pieces or
 * turns them into specials. Data changes at once, while redraws and hits are timed to the beam or
 * blob. The special's action time is stretched to cover its work, and the effects read that time
 * and the noted cells. Evolved specials are handed to the board's delayed explosion queue at the
 * end.
 */
#include "board/rules/specials/ColorExplosions.h"

#include <set>

#include "board/rules/Rules.h"
#include "board/rules/tiles/Carpet.h"
#include "core/values/VTRandom.h"
#include "level/goals/ScoreUtils.h"
#include "level/tiles/TileGenerator.h"

namespace plumvale {

namespace {

constexpr float kBeamStart = 0.25f;
constexpr float kBeamInterval = 0.06f;
constexpr float kBlobInterval = 0.05f;
/// In points a second.
constexpr float kBlobSpeed = 300;
constexpr float kSplashTime = 0.2f;
constexpr float kBurstTime = 0.5f;
constexpr float kShortestColoring = 1.8f;

using Colors = std::set<ColorValue>;

/// The free pieces of a colour; for anything but a piece colour, those of the commonest that is not excluded.
ElementNodes getAllElementNodes(const Board& board, ColorValue color, const Colors& excluded = {}) {
    ElementNodes most;
    for (ColorValue candidate : kPieceColors) {
        // A piece colour leaves just that one candidate; any other value lets all colours compete
        // that are not excluded.
        if (excluded.contains(candidate) || (isPieceColor(color) && candidate != color)) continue;
        ElementNodes pieces = findElements(
            board, [candidate](const ElementNode* node) { return isFree(node) && node->getMatchValue() == candidate; });
        // A strict comparison, so on a tie the colour listed first in kPieceColors wins. With
        // nothing found, the list stays empty.
        if (pieces.size() > most.size()) most = std::move(pieces);
    }
    return most;
}

/// What a colouring repaints. Left to itself, it spares the colours that the player needs or cannot get back.
ElementNodes piecesToRepaint(const Board& board, const ElementData& coloring) {
    const ColorValue chosen = coloring.getExplodedColorValue();
    // A chosen colour equal to the colouring's own would change nothing, so that case falls
    // through to the automatic choice.
    if (isPieceColor(chosen) && chosen != coloring.getColorValue()) return getAllElementNodes(board, chosen);

    // Its own colour is barred from the start, for the same reason. If every colour ends up
    // excluded, nothing is repainted.
    Colors excluded{coloring.getColorValue()};
    const TileGenerator* generator = board.getLevel()->getTileGeneratorWithID(0);
    for (ColorValue color : kPieceColors) {
        // A colour with no spawn weight would not be refilled by the generator. Without a
        // generator this test is skipped and just goals count.
        if (generator && generator->getColorSpawnWeight(color) <= 0) excluded.insert(color);
        for (const LevelGoal* goal : board.getLevel()->getLevelGoals()) {
            // The presence of the goal is enough; how much of it remains is not looked at.
            if (goal->getGoalType() == goalOfColor(color)) excluded.insert(color);
        }
    }
    return getAllElementNodes(board, ColorValue::Unset, excluded);
}

// Tells what a combined special makes of the pieces it reaches. A stripe gets its direction at
// random, and a type that is no such combination gives None.
EffectType createNewEffectType(EffectType combined) {
    using enum EffectType;
    switch (combined) {
        case RainbowStripe:
        case ColoringStripe: return EffectType{VTRandom::randomIntBetween(toInt(Row), toInt(Column))};
        case RainbowBomb:
        case ColoringBomb: return Bomb;
        case RainbowButterfly:
        case ColoringButterfly: return Butterfly;
        default: return None;
    }
}

void redraw(Board&, ElementNode* piece) {
    piece->updateElementNode(false);
}

// Ends the changing and puts the specials in the queue that updateDelayedExplosions in
// BonusTime.cpp empties one at a time.
void evolvingElementNodesDone(Board& board, const ElementNodes& specials) {
    for (ElementNode* special : specials) {
        board.removeActioningElement(special);
        board.addDelayExplodeElement(special);
    }
}

/// One rainbow or colouring at work.
class ColorWork {
public:
    // Lives for one call of an entry point. The delayed callbacks are given pieces or lists and
    // not this object, so they may run long after it is gone.
    ColorWork(Board& board, ElementNode* special, MatchingGroup& group, bool carpet)
        : board_(board), special_(special), group_(group), carpet_(carpet) {}

    const ElementData& special() const { return *special_->getElementData(); }

    /// Notes the piece for the beams or blobs, and lays carpet under it.
    void reach(const ElementNode* piece, float delay) {
        // The order of these calls is the order in which createColoringEffect sends its blobs, so
        // a caller's running number must go up once per call.
        special_->getElementData()->addExplodedTilePoint(piece->getRow(), piece->getCol());
        if (carpet_) addSpreadTilePointToGroup(board_, piece, group_, delay);
    }

    /// When the blob with that number lands on the piece.
    float blobTime(const ElementNode* piece, int number) const {
        // For number 2 and a piece 150 points away, this is 0.05 * 2 + 150 / 300 = 0.6 seconds.
        return kBlobInterval * number + piece->getPosition().distanceTo(special_->getPosition()) / kBlobSpeed;
    }

    void repaint(const ElementNodes& pieces, float start) {
        for (int number = 0; ElementNode * piece : pieces) {
            const float landing = start + blobTime(piece, number++);
            reach(piece, landing);
            // The data has the new colour right away, though the blob is yet to land; the group is
            // given the time of the splash.
            piece->getElementData()->setColorValue(special().getColorValue());
            group_.addColoringMatchingNode(piece, MatchingType::None, landing + kSplashTime);
        }
        lastFor(pieces, start);
    }

    /// A colouring works until it has sent all its blobs.
    void lastFor(const ElementNodes& pieces, float start) {
        // From a start of 0, 20 pieces give 0.5 + 1 = 1.5, so the minimum of 1.8 holds; 40 pieces
        // give 2.5.
        special_->setActioningDeleyTime(
            std::max(start + kShortestColoring, kBurstTime + kBlobInterval * std::ssize(pieces)));
    }

    /// Makes a special of the piece, which shows after `shown` seconds. A locked one loses a layer at `hit`.
    void evolve(ElementNode* piece, float shown, float hit) {
        ElementData& data = *piece->getElementData();
        // A piece that is already a special keeps its type.
        if (!data.isEffect()) data.setEffectType(createNewEffectType(special().getEffectType()));
        later(board_, shown, redraw, piece);
        if (data.isLocked()) {
            group_.addMatchingNode(piece, MatchingType::Target, hit);
        } else {
            // An unlocked piece is held in the Changing status until evolvingElementNodesDone
            // releases it. Locked ones are not listed, so they are not set off with the rest.
            board_.addActioningElement(piece, MatchStatus::Changing);
            evolving_.push_back(piece);
        }
    }

    void setOffEvolved(float delay) {
        if (!evolving_.empty()) later(board_, delay, evolvingElementNodesDone, evolving_);
    }

private:
    Board& board_;
    ElementNode* special_;
    MatchingGroup& group_;
    bool carpet_;
    ElementNodes evolving_;
};

/// Gives the pieces that the rainbow takes, and makes it last until its last beam has done its work.
ElementNodes aimRainbow(const Board& board, ElementNode* rainbow) {
    ElementNodes pieces = getAllElementNodes(board, rainbow->getElementData()->getExplodedColorValue());
    // Ten pieces give 0.25 + 0.6 + 0.5 = 1.35 seconds. With no pieces the rainbow keeps the time
    // it had.
    if (!pieces.empty()) rainbow->setActioningDeleyTime(kBeamStart + kBeamInterval * std::ssize(pieces) + kBurstTime);
    return pieces;
}

}  // namespace

void explodRainbowElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet) {
    ColorWork work(board, special, group, carpet);
    // aimRainbow runs before the first pass of the loop, so the action time read inside is already
    // the new one.
    for (ElementNode* piece : aimRainbow(board, special)) {
        const ElementData& data = *piece->getElementData();
        const float burst = special->getActioningDeleyTime();
        // A piece the group refuses earns no score, and no beam is noted for it.
        if (!group.addMatchingNode(piece, MatchingType::Target, burst)) continue;
        // The base score goes to plain pieces; dice, locked pieces and specials are left out here.
        if (data.getElementType() != ElementType::Dice && !data.isLocked() && !data.isEffect()) {
            group.addMatchingScore(ScoreUtils::getBaseItemScore());
        }
        work.reach(piece, burst);
    }
}

void explodRainbowEffectElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet) {
    ColorWork work(board, special, group, carpet);
    const ElementNodes pieces = aimRainbow(board, special);
    const float burst = special->getActioningDeleyTime();
    for (int number = 0; ElementNode * piece : pieces) {
        if (piece->getElementType() == ElementType::Item) {
            // Specials appear one by one as the beams arrive, the third at 0.25 + 0.12 = 0.37
            // seconds, while a locked piece takes its hit at the common burst.
            work.evolve(piece, kBeamStart + kBeamInterval * number, burst);
        } else if (isMatchingKind(piece->getElementType())) {
            group.addMatchingNode(piece, MatchingType::Target, burst);
            group.addMatchingScore(ScoreUtils::getBaseItemScore());
        }
        // Reached for by a beam whatever its kind, even if it neither evolved nor was matched.
        work.reach(piece, burst);
        ++number;
    }
    work.setOffEvolved(burst);
}

void explodColoringElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet) {
    // The time set by repaint lives on the special, so the temporary object can go at once.
    ColorWork(board, special, group, carpet).repaint(piecesToRepaint(board, *special->getElementData()), 0);
}

void explodColoringEffectElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet) {
    ColorWork work(board, special, group, carpet);
    const ColorValue color = work.special().getColorValue();
    ElementNodes pieces = piecesToRepaint(board, work.special());
    // Pieces that already have the colouring's colour need no paint, but are to become specials as
    // well.
    std::ranges::copy(getAllElementNodes(board, color), std::back_inserter(pieces));
    // Merges the two lists into one order by cell, so the blobs do not serve one colour first and
    // then the other.
    std::ranges::sort(pieces, {}, [](const ElementNode* piece) { return piece->getTilePointKey(); });
    // Needs the merged list, because the time depends on the number of pieces.
    work.lastFor(pieces, 0);

    float lastSplash = 0;
    for (int number = 0; ElementNode * piece : pieces) {
        const float splash = work.blobTime(piece, number++) + kSplashTime;
        // The last blob sent need not land last: number 0 at 300 points lands at 1 second, number
        // 4 at 60 points at 0.4.
        lastSplash = std::max(lastSplash, splash);
        piece->getElementData()->setColorValue(color);
        if (piece->getElementType() == ElementType::Item) {
            work.evolve(piece, splash, splash);
        } else {
            // Kinds other than ordinary items do not evolve: they are redrawn in the new colour
            // and hit at the moment of the splash.
            later(board, splash, redraw, piece);
            if (piece->getElementData()->isLocked()) group.addMatchingScore(ScoreUtils::getBaseItemScore());
            group.addMatchingNode(piece, MatchingType::Target, splash);
        }
        work.reach(piece, splash);
    }
    // Waits for the latest splash, so no special is queued before its blob has landed.
    work.setOffEvolved(lastSplash);
}

void explodSuperColoringElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet) {
    // Takes free pieces of any colour but leaves rainbows alone, whatever colour the level needs.
    const ElementNodes pieces = findElements(board, [](const ElementNode* node) {
        return isFree(node) && node->getMatchValue() != ColorValue::None && !node->getElementData()->isEffectRainbow();
    });
    // Starts from the special's own explode delay and not from 0, which shifts the landings and
    // the action time alike.
    ColorWork(board, special, group, carpet).repaint(pieces, special->getEffectExplodeDelayTime());
}

}  // namespace plumvale
