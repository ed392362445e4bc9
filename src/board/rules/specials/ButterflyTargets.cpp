/*
 * Chooses the cells a flight may head for. A fixed list of searches is tried from the most to the
 * least useful, and the first that yields cells wins, so later ones are not even run. A search
 * sorts elements into tiers through TargetTiers and returns the best cells found. Where several
 * goals, blankets or colours are equally worthy, one is drawn at random and the others serve as
 * fallbacks.
 */
#include "board/rules/specials/ButterflyTargets.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/GoalTargets.h"
#include "board/rules/specials/TargetTiers.h"
#include "board/views/obstacles/ChargingKinds.h"
#include "level/elements/CountingElements.h"
#include "level/overlays/BlanketData.h"
#include "level/overlays/TarpData.h"
#include "liveops/common/TakeRandom.h"

namespace plumvale {

namespace {

using enum Tier;

// The input shared by the searches. The colour and the carpet flag matter to the goal searches,
// which pass them on.
struct Search {
    const Board& board;
    bool spreadCarpet;
    ColorValue color;

    Level& level() const { return *board.getLevel(); }
    // Starts from fresh tiers, so nothing carries over from an earlier search.
    TilePoints best(const TargetTiers::Sorter& sort) const { return TargetTiers(board).addElements(sort).best(); }
};

/// Tries the wishes in a random order, until one has targets.
template <class Wish>
TilePoints drawUntilFound(std::vector<Wish> wishes, auto targetsFor) {
    TilePoints cells;
    while (cells.empty() && !wishes.empty()) cells = targetsFor(takeRandom(wishes));
    return cells;
}

Tier lockedFirst(const ElementData& data) {
    return data.isLocked() ? First : Second;
}

/// The basic goals are those that plain play takes care of.
template <bool basic>
TilePoints forGoals(const Search& search) {
    std::vector<GoalType> goals;
    for (const LevelGoal* goal : search.level().getLevelGoals()) {
        const GoalType type = goal->getGoalType();
        // One condition serves both versions: colours up to Orange and flowers count as basic, and
        // the comparison keeps the half asked for. Goals already met are left out of both.
        if (goal->getRemainCount() > 0 && basic == (type <= GoalType::Orange || type == GoalType::Flower)) {
            goals.push_back(type);
        }
    }
    return drawUntilFound(goals, [&search](GoalType goal) {
        return getButterflyTargetElementsForGoal(search.board, goal, search.spreadCarpet, search.color);
    });
}

template <ElementType kind>
TilePoints forKind(const Search& search) {
    return search.best([](const ElementData& data) { return tierIf(data.getElementType() == kind); });
}

/// One rope of each tarp.
TilePoints forTarps(const Search& search) {
    TilePoints cells;
    for (const TarpData* tarp : search.level().getTarpDatas().records()) {
        for (const auto& [key, ropes] : tarp->getTarpRopeDatas()) {
            const TilePoint cell = ropes.front()->getTilePoint();
            // Tiers holding this single cell serve as a test: an empty result means the rope is no
            // valid target, and the tarp's next group of ropes is tried.
            if (TargetTiers(search.board).add(cell, First).best().empty()) continue;
            cells.push_back(cell);
            break;
        }
    }
    return cells;
}

template <bool ofColors>
TilePoints forBlankets(const Search& search) {
    std::vector<BlanketType> types;
    for (const BlanketData* blanket : search.level().getBlanketDatas().records()) {
        const BlanketType type = blanket->getBlanketType();
        // Blanket types up to Orange are the coloured ones. As with goals, the flag picks a half,
        // and finished blankets are skipped.
        if (blanket->getRemainCount() > 0 && ofColors == (type <= BlanketType::Orange)) types.push_back(type);
    }
    return drawUntilFound(types, [&search](BlanketType type) {
        return search.best([type](const ElementData& data) {
            // Locked elements with the blanket come first, then unlocked ones, and in third place
            // item spawners whose colour matches it.
            if (data.getBlanketType(false) == type) return lockedFirst(data);
            return tierIf(
                data.getElementType() == ElementType::ItemSpawner && blanketOfColor(data.getColorValue()) == type,
                Third);
        });
    });
}

TilePoints forPlanes(const Search& search) {
    std::vector<ColorValue> colors;
    for (const PlaneData* plane : search.level().getPlaneDatas().records()) {
        const ColorValue color = plane->getColorValue();
        // A colour is listed once however many planes share it. With two red planes and a blue
        // one, red and blue are equally likely to be drawn.
        if (plane->getTargetCount() > 0 && std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
    return drawUntilFound(colors, [&search](ColorValue color) {
        return search.best([color](const ElementData& data) {
            // Locked items of the colour are preferred to free ones.
            return tierIf(data.getElementType() == ElementType::Item && data.getMatchValue() == color,
                          lockedFirst(data));
        });
    });
}

TilePoints forAnything(const Search& search) {
    const Board& board = search.board;
    const auto sort = [&board, usual = obstaclesAndPieces(board, First, Third)](const ElementData& data) {
        // Locked boom boxes are ranked like any other element. An unlocked one is a second choice
        // while it has lids left, and no target after that.
        if (data.isLocked() || data.getElementType() != ElementType::BoomBox) return usual(data);
        const auto* box = static_cast<const BoomBoxNode*>(board.getElementNode(data.getTilePoint()));
        return tierIf(!box->checkDidBreakAllLids(), Second);
    };
    const TargetTiers::Screen screen{First, First, sort};
    TargetTiers tiers(board);
    // Goes through the window's cells and not a list of elements, so a cell may qualify by what
    // the screen finds there besides its element.
    for (TilePoint cell : search.level().getWindowCells()) tiers.addScreened(cell, screen);
    return tiers.best();
}

/// What a flight looks for, the most useful first.
constexpr TilePoints (*kSearches[])(const Search&) = {
    forGoals<false>,
    forGoals<true>,
    forKind<ElementType::DrinkSpawner>,
    forKind<ElementType::Key>,
    forTarps,
    forBlankets<false>,
    forBlankets<true>,
    forKind<ElementType::ChemicalBeaker>,
    forPlanes,
    forAnything,
};

}  // namespace

TilePoints getButterflyTargetElements(Board& board, bool spreadCarpet, ColorValue color) {
    for (const auto search : kSearches) {
        // An empty answer from a search means "nothing of this kind", so the next is asked. If the
        // last one fails too, the caller gets an empty list.
        if (TilePoints cells = search({board, spreadCarpet, color}); !cells.empty()) return cells;
    }
    return {};
}

}  // namespace plumvale
