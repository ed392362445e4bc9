/*
 * Rates cells by how much a hit there serves one goal, and returns the best ones.
 * getButterflyTargetElementsForGoal chooses the way by goal: some goals look at covered tiles,
 * popsicles or threads and rate whatever lies on those cells, others rate each element by itself
 * through sortElement. The helpers of a goal fill the same TargetTiers, so their tiers compete
 * with each other. Drinks are the exception, with a search and tiers of their own.
 */
#include "board/rules/specials/GoalTargets.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/DrinkTargets.h"
#include "board/rules/specials/TargetTiers.h"
#include "board/views/obstacles/FireBalloonNode.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/PopsicleNode.h"
#include "level/grid/TileLists.h"
#include "level/tiles/TileData.h"

namespace plumvale {

namespace {

using enum Tier;
using Type = ElementType;

/// Goals that want one kind of element, and failing that the kind that makes it.
struct KindGoal {
    GoalType goal;
    Type kind;
    std::optional<Type> maker = {};
};

constexpr KindGoal kKindGoals[] = {
    {GoalType::PeachPlatter, Type::PeachPlatter},
    {GoalType::Cherry, Type::Cherry},
    {GoalType::Flower, Type::FlowerBud},
    {GoalType::Candy, Type::Candy, Type::Pinata},
    {GoalType::Soda, Type::Soda},
    {GoalType::Hose, Type::Hose},
    {GoalType::ColoredBox, Type::ColoredBox},
    {GoalType::Birdhouse, Type::Birdhouse},
    {GoalType::Dice, Type::Dice},
    {GoalType::Popcorn, Type::Popcorn, Type::Popper},
    {GoalType::DoughnutPlatter, Type::DoughnutPlatter},
    {GoalType::Crate, Type::Crate},
};

Tier sortForColor(const ElementData& data, GoalType goal) {
    // Pieces that count for the goal themselves come first, locked ones ahead of free ones.
    // Spawners and paint of the goal's colour are the last resort.
    if (data.getGoalType(false) == goal) return data.isLocked() ? First : Second;
    const bool makesPieces = data.getElementType() == Type::ItemSpawner || data.getElementType() == Type::Paint;
    return tierIf(makesPieces && goalOfColor(data.getColorValue()) == goal, Third);
}

/// Those that one more hit would collect come first.
Tier byStagesLeft(const ElementData& data) {
    if (data.isLocked()) return Third;
    // A free element with value 1 is in the first tier and one with value 3 in the second; a
    // locked one is in the third whatever its value.
    return data.getElementValue() <= 1 ? First : Second;
}

Tier sortJar(const ElementData& jar) {
    // The lock is looked at before the colour, so a locked jar ranks between free jars with a
    // piece colour and free ones without.
    if (jar.isLocked()) return Second;
    return isPieceColor(jar.getColorValue()) ? First : Third;
}

Tier sortBalloon(const Board& board, const ElementData& balloon, ColorValue color) {
    // The cast is unchecked, so this may be called only for elements that are fire balloons. A
    // balloon that already has the flyer's colour gains less and comes second.
    return static_cast<const FireBalloonNode*>(board.getElementNode(balloon.getTilePoint()))->isColored(color) ? Second
                                                                                                               : First;
}

/// For the goals that look at elements alone.
Tier sortElement(const Board& board, const ElementData& data, GoalType goal, ColorValue color) {
    const Type type = data.getElementType();
    // Relies on the order of GoalType: all goals up to Orange are rated by colour, so a goal
    // inserted before it would be too.
    if (goal <= GoalType::Orange) return sortForColor(data, goal);
    if (const auto* row = std::ranges::find(kKindGoals, goal, &KindGoal::goal); row != std::end(kKindGoals)) {
        // For Candy, a candy is in the first tier and a pinata in the second. An empty maker
        // equals no type, so goals without one accept their kind alone.
        return type == row->kind ? First : tierIf(type == row->maker, Second);
    }
    switch (goal) {
        case GoalType::Coconut: return tierIf(type == Type::Coconut, data.isLocked() ? First : Second);
        case GoalType::FireBalloon: return type == Type::FireBalloon ? sortBalloon(board, data, color) : None;
        case GoalType::Bubble: return data.isCoverBubble() ? First : tierIf(type == Type::BubbleSpawner, Second);
        case GoalType::Jar: return tierIf(type == Type::Jar, sortJar(data));
        case GoalType::Rabbit: return tierIf(type == Type::Rabbit, byStagesLeft(data));
        case GoalType::CrackerBox:
            return tierIf(type == Type::CrackerBox && checkButterflyTargetIsBarrier(board, data), byStagesLeft(data));
        case GoalType::Ufo: return tierIf(data.isLocked() && data.getLockedType() == LockedType::Ufo);
        case GoalType::SmallFishBox:
            return tierIf((type == Type::SmallFishBox || type == Type::BigFishBox) &&
                          checkButterflyTargetIsBarrier(board, data));
        case GoalType::ChickKnight: return tierIf(type == Type::ChickKnight, data.isLocked() ? Second : First);
        default: return None;
    }
}

TargetTiers::Sorter only(Type kind, Tier tier) {
    // Captures copies, as the sorter is used after this call has returned.
    return [=](const ElementData& data) { return tierIf(data.getElementType() == kind, tier); };
}

/// The louvers and clouds that hide elements of a kind.
void addHidden(const Board& board, Type kind, TargetTiers& tiers) {
    for (const ElementNode* node : findElements(board, kind)) {
        if (node->isStatusMatchable(true) && node->getElementData()->isCovered()) {
            // The sorter gives None for the element, so only the louvers or cloud above it count,
            // in the third tier. Uncovered elements of the kind are rated by the caller.
            tiers.addScreened(node->getTilePoint(), {Third, Third, only(kind, None)});
        }
    }
}

void addTiles(const Board& board, const std::function<bool(const TileData&)>& wanted, Tier obstacles, Tier pieces,
              TargetTiers& tiers) {
    const TargetTiers::Screen screen{obstacles, obstacles, obstaclesAndPieces(board, obstacles, pieces)};
    for (TilePoint cell : board.getLevel()->getWindowCells()) {
        const TileData* tile = board.getLevel()->getTileDataAt(cell);
        // The test runs only for playable tiles that exist, so `wanted` needs no check of its own.
        if (tile && tile->isPlayable() && wanted(*tile)) tiers.addScreened(cell, screen);
    }
}

auto coveredWith(CoverType cover) {
    return [cover](const TileData& tile) { return tile.hasTileCover() && tile.getTileCoverType() == cover; };
}

void addCarpet(const Board& board, bool spreadCarpet, TargetTiers& tiers) {
    const auto carpeted = coveredWith(CoverType::Carpet);
    // Without carpet to bring, plain pieces are no target; honey jars come before obstacles that
    // stand on carpet. addElements hands back the same tiers, so jars and tiles end up in one
    // rating.
    if (!spreadCarpet) return addTiles(board, carpeted, Second, None, tiers.addElements(only(Type::HoneyJar, First)));

    // With carpet to bring, the aim is the opposite: tiles that lack it and can take it. There a
    // plain piece comes first, a free honey jar second and an obstacle third.
    const auto bare = [carpeted](const TileData& tile) { return !carpeted(tile) && tile.isSpreadCarpetEnabled(); };
    addTiles(board, bare, Third, First, tiers);
    tiers.addElements([&](const ElementData& data) {
        return tierIf(data.getElementType() == Type::HoneyJar && !data.isLocked() &&
                          bare(*board.getLevel()->getTileDataAt(data.getTilePoint())),
                      Second);
    });
}

void addPopsicles(const Board& board, TargetTiers& tiers) {
    const TargetTiers::Screen screen{First, Second, obstaclesAndPieces(board, First, Second)};
    for (const PopsicleNode* popsicle : board.popsicleNodes.records()) {
        // One past the last row: a popsicle of 3 rows from row 7 ends at 10, and is passed over
        // while the map is 9 rows high, even though part of it is within.
        const int end = popsicle->getRow() + popsicle->getRowCount();
        if (popsicle->isCollected() || end > board.getLevel()->getMaxTileMapHeight()) continue;
        for (TilePoint cell :
             rectanglePoints(popsicle->getTilePoint(), popsicle->getRowCount(), popsicle->getColCount())) {
            const CoverNode* ice = board.getCoverNode(cell);
            // Only ice that is still there and not already being matched is worth a hit.
            if (ice && ice->getCoverType() == CoverType::Ice && ice->getStatus() == MatchStatus::None) {
                tiers.addScreened(cell, screen);
            }
        }
    }
}

void addPaws(const Board& board, TargetTiers& tiers) {
    tiers.addElements([](const ElementData& data) {
        return tierIf(data.getElementType() == Type::Paw, data.isLocked() ? First : Second);
    });
    // Adds what covers the hidden paws, below both the locked and the free ones rated above.
    addHidden(board, Type::Paw, tiers);
}

void addThreads(const Board& board, TargetTiers& tiers) {
    for (const ElementNode* spool : findElements(board, Type::Spool)) {
        for (TilePoint cell : spool->getElementData()->getLinkedTilePoints()) {
            // Whatever lies on a linked cell is equally good, so the sorter ignores the element.
            tiers.addScreened(cell, {First, First, [](const ElementData&) { return First; }});
        }
    }
}

}  // namespace

TilePoints getButterflyTargetElementsForGoal(const Board& board, GoalType goal, bool spreadCarpet, ColorValue color) {
    TargetTiers tiers(board);
    switch (goal) {
        case GoalType::None: break;
        // Returns at once, since that search fills its own tiers and the ones here stay empty.
        case GoalType::Drink: return getButterflyTargetElementsForDrink(board);
        case GoalType::Popsicle: addPopsicles(board, tiers); break;
        case GoalType::Chest: addPaws(board, tiers); break;
        case GoalType::Carpet: addCarpet(board, spreadCarpet, tiers); break;
        case GoalType::Spool: addThreads(board, tiers); break;
        case GoalType::Water:
            // For water, plain pieces on it come before obstacles, and buckets are taken only when
            // neither is found.
            addTiles(board, coveredWith(CoverType::Water), Second, First, tiers.addElements(only(Type::Bucket, Third)));
            break;
        case GoalType::Grass:
            // Grass ranks the other way round from water: obstacles on it first, then plain
            // pieces.
            addTiles(board, coveredWith(CoverType::Grass), First, Second,
                     tiers.addElements(only(Type::PlantSculpture, Third)));
            break;
        default: tiers.addElements([&](const ElementData& data) { return sortElement(board, data, goal, color); });
    }
    // These two goals were already rated by the default case, which sees elements alone; this adds
    // the covers above hidden ones.
    if (goal == GoalType::ChickKnight) addHidden(board, Type::ChickKnight, tiers);
    if (goal == GoalType::Crate) addHidden(board, Type::Crate, tiers);
    return tiers.best();
}

}  // namespace plumvale
