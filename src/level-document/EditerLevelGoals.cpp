/*
 * Counts what a level's board, covers and generators hold, and sets the level's goals from those
 * counts. updateLevelGoals walks a table that pairs a goal with a counting function, and the
 * functions draw on the document's own count methods. Generators add to a count only for the kinds
 * of kGeneratedKinds, and only when an entrance tile names them. Goals that the table does not
 * list keep the count that they have.
 */
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/goals/BoardCounts.h"

namespace plumvale {
namespace {

/// The kinds that can come out of a generator, each by its own generator type.
constexpr std::pair<ElementType, GeneratorType> kGeneratedKinds[] = {
    {ElementType::Drink, GeneratorType::Drink},
    {ElementType::Coconut, GeneratorType::Coconut},
    {ElementType::Jar, GeneratorType::Jar},
    {ElementType::Pinata, GeneratorType::Pinata},
    {ElementType::Rabbit, GeneratorType::Rabbit},
    {ElementType::Dice, GeneratorType::Dice},
    {ElementType::ChickKnight, GeneratorType::ChickKnight},
};

// None marks a kind that no generator makes: getGeneratorElementCount then gives 0 and
// canGeneratorElement false.
GeneratorType generatorOf(ElementType type) {
    const auto* found = std::ranges::find(kGeneratedKinds, type, &std::pair<ElementType, GeneratorType>::first);
    return found == std::end(kGeneratedKinds) ? GeneratorType::None : found->second;
}

/// Every cell of the board, row by row, with the element that covers it.
template <class Visit>
void eachBoardCell(const EditerLevelCfg& level, Visit visit) {
    // The element is null on an empty cell, so a visitor has to check it. A large element is
    // handed over once for each cell that it covers, which makes these counts of cells, not of
    // elements.
    for (int row = 0; row < level.getTileMapHeight(); ++row) {
        for (int col = 0; col < level.getTileMapWidth(); ++col)
            visit(TilePoint{row, col}, level.getElementDataCfg(row, col));
    }
}

/// The cells whose element is of the kind, a cell of a large one each.
int cellsOfKind(const EditerLevelCfg& level, ElementType type, auto weight) {
    // The weight is asked for at each covered cell: an element over 4 cells with a weight of 3
    // adds 12, not 3.
    int total = 0;
    eachBoardCell(level, [&](TilePoint, const ElementDataCfg* element) {
        if (element && element->getElementType() == type) total += weight(*element);
    });
    return total;
}

int n(const EditerLevelCfg& level, ElementType type) {
    return level.getElementCount(type);
}

/// On the board and still to come.
int all(const EditerLevelCfg& level, ElementType type) {
    return n(level, type) + level.getGeneratorElementCount(type);
}

// Sums the colours and not the sodas: two of them with 3 and 4 colours make a goal of 7.
int sodaColors(const EditerLevelCfg& level) {
    int total = 0;
    for (const ElementDataCfg* element : level.getElementDataCfgs(ElementType::Soda)) {
        if (const auto* soda = dynamic_cast<const SodaDataCfg*>(element)) total += std::ssize(soda->getSodaColors());
    }
    return total;
}

// Three sources add up: 2 drinks on the board, 3 still to come from generators and a spawner that
// holds 5 make 10. A spawner counts by what it holds, not as one element.
int drinks(const EditerLevelCfg& level) {
    int total = all(level, ElementType::Drink);
    for (const ElementDataCfg* element : level.getElementDataCfgs(ElementType::DrinkSpawner)) {
        if (const auto* spawner = dynamic_cast<const DrinkSpawnDataCfg*>(element)) total += spawner->getDrinkCount();
    }
    return total;
}

/// The animal collects each chest on its way, and none elsewhere.
int chestsOnTheAnimalPath(const EditerLevelCfg& level) {
    const AnimalPathDataCfg* path = level.getAnimalPathDataCfg();
    // Without an animal path nothing can collect a chest, so the goal is 0 however many chests lie
    // on the board.
    if (!path) return 0;
    return static_cast<int>(std::ranges::count_if(path->getAllTilePoints(), [&level](TilePoint cell) {
        const ElementDataCfg* element = level.getElementDataCfg(cell.getRow(), cell.getCol());
        return element && element->getElementType() == ElementType::Chest;
    }));
}

int ufoLocks(const EditerLevelCfg& level) {
    int total = 0;
    eachBoardCell(level, [&total](TilePoint, const ElementDataCfg* element) {
        // Counted by cell: a locked element over 4 cells adds 4. A lock whose value is 0 holds
        // nothing and adds none.
        if (element && element->getLockedType() == LockedType::Ufo && element->getLockedValue() > 0) ++total;
    });
    return total;
}

/// A goal that follows from the board, and how much of it there is.
struct DerivedGoal {
    GoalType goal;
    int (*count)(const EditerLevelCfg& level);
};

// The lambdas capture nothing, so they convert to the plain function pointer of DerivedGoal and
// the table can be constexpr. Each entry reads the level and changes nothing, so the order of the
// rows has no effect on the counts.
constexpr DerivedGoal kDerivedGoals[] = {
    {GoalType::Popsicle, [](const EditerLevelCfg& l) { return l.getPopsicleCount(); }},
    {GoalType::PeachPlatter,
     [](const EditerLevelCfg& l) { return kPeachesOnAPlatter * n(l, ElementType::PeachPlatter); }},
    {GoalType::Cherry, [](const EditerLevelCfg& l) { return n(l, ElementType::Cherry); }},
    {GoalType::FireBalloon, [](const EditerLevelCfg& l) { return n(l, ElementType::FireBalloon); }},
    {GoalType::Chest, chestsOnTheAnimalPath},
    {GoalType::Carpet,
     [](const EditerLevelCfg& l) { return std::max(0, l.getTileCount() - l.getCoverTileCount(CoverType::Carpet)); }},
    {GoalType::Water,
     [](const EditerLevelCfg& l) {
         // A bucket stands for kWaterInABucket tiles: 5 water tiles and 2 buckets give 5 + 2 ×
         // kWaterInABucket.
         return l.getCoverTileCount(CoverType::Water) + kWaterInABucket * n(l, ElementType::Bucket);
     }},
    {GoalType::Flower,
     [](const EditerLevelCfg& l) { return n(l, ElementType::FlowerBud) + n(l, ElementType::Flower); }},
    {GoalType::Soda, sodaColors},
    {GoalType::Spool,
     [](const EditerLevelCfg& l) { return cellsOfKind(l, ElementType::Spool, [](auto&) { return 1; }); }},
    {GoalType::Hose, [](const EditerLevelCfg& l) { return n(l, ElementType::Hose); }},
    {GoalType::CrackerBox,
     [](const EditerLevelCfg& l) {
         // The box's value is added at each cell that it covers, so a box of value 3 over 4 cells
         // asks for 12.
         return cellsOfKind(l, ElementType::CrackerBox,
                            [](const ElementDataCfg& box) { return box.getElementValue(); });
     }},
    {GoalType::ColoredBox, [](const EditerLevelCfg& l) { return n(l, ElementType::ColoredBox); }},
    {GoalType::Dice, [](const EditerLevelCfg& l) { return all(l, ElementType::Dice); }},
    {GoalType::DoughnutPlatter,
     [](const EditerLevelCfg& l) { return kDoughnutsOnAPlatter * n(l, ElementType::DoughnutPlatter); }},
    {GoalType::Jar, [](const EditerLevelCfg& l) { return all(l, ElementType::Jar); }},
    {GoalType::Rabbit, [](const EditerLevelCfg& l) { return all(l, ElementType::Rabbit); }},
    {GoalType::Candy,
     [](const EditerLevelCfg& l) { return kCandyInAPinata * all(l, ElementType::Pinata) + n(l, ElementType::Candy); }},
    {GoalType::Drink, drinks},
    {GoalType::Ufo, ufoLocks},
    {GoalType::Grass,
     [](const EditerLevelCfg& l) {
         return l.getCoverTileCount(CoverType::Grass) + kGrassOfASculpture * n(l, ElementType::PlantSculpture);
     }},
    {GoalType::SmallFishBox, [](const EditerLevelCfg& l) { return n(l, ElementType::SmallFishBox); }},
    {GoalType::ChickKnight, [](const EditerLevelCfg& l) { return all(l, ElementType::ChickKnight); }},
    {GoalType::Crate, [](const EditerLevelCfg& l) { return n(l, ElementType::Crate); }},
};

}  // namespace

// Counts the tiles that can carry carpet, whether or not they have it already. The Carpet goal
// takes off those that do: 60 such tiles with 12 carpeted leave 48. The goal is held at 0 or more
// because getCoverTileCount does not apply the exclusions made here, so it can come out larger.
int EditerLevelCfg::getTileCount() const {
    int count = 0;
    eachBoardCell(*this, [this, &count](TilePoint cell, const ElementDataCfg* element) {
        const TileDataCfg* tile = getTileDataCfgAt(cell.getRow(), cell.getCol());
        if (!tile || !tile->isPlayable() || getMovableTileCfgAt(cell.getRow(), cell.getCol())) return;
        if (element && std::ranges::count(kUncarpetedKinds, element->getElementType()) > 0) return;
        // Carpet never lies on a belt or on the animal's way. Each cell is taken off once, whatever is on it.
        if (isOnConveyor(cell) || isOnAnimalPath(cell)) return;
        ++count;
    });
    return count;
}

// A cover type whose value is 0 counts as no cover, and a cover on a tile that is not playable is
// passed over, so settings left behind on such tiles do not raise a goal.
int EditerLevelCfg::getCoverTileCount(CoverType type) const {
    int count = 0;
    eachBoardCell(*this, [this, type, &count](TilePoint cell, const ElementDataCfg*) {
        const TileDataCfg* tile = getTileDataCfgAt(cell.getRow(), cell.getCol());
        if (tile && tile->isPlayable() && tile->getTileCoverType() == type && tile->getTileCoverValue() != 0) ++count;
    });
    return count;
}

// Asks the same validity check as the writer, so a popsicle that fails it is neither counted in
// the goal nor saved.
int EditerLevelCfg::getPopsicleCount() const {
    return static_cast<int>(std::ranges::count_if(popsicleDatas_.records(), [this](const PopsicleData* popsicle) {
        return isOnBoard(popsicle->getRow(), popsicle->getCol()) && checkPopsicleDataValid(popsicle, true);
    }));
}

int EditerLevelCfg::getGeneratorElementCount(ElementType type) const {
    const GeneratorType kind = generatorOf(type);
    if (kind == GeneratorType::None) return 0;
    int count = 0;
    for (const TileGeneratorCfg* generator : getAvailableGeneratorCfgs()) {
        // The planned count matters only when the weight lets the kind out, while the initial
        // elements count whatever the weight. With a count of 5 and 2 initial ones, a weight above
        // 0 gives 7 and a weight of 0 gives 2.
        if (generator->getGeneratorWeight(kind) > 0) count += generator->getGeneratorSpawnCount(kind);
        count += static_cast<int>(
            std::ranges::count(generator->getInitialElementCfgs(), type, &ElementDataCfg::getElementType));
    }
    return count;
}

// Looks at the weight alone. A generator with a weight for the kind but a planned count of 0 gives
// true here, though it may add nothing to getGeneratorElementCount, so the two are not
// interchangeable.
bool EditerLevelCfg::canGeneratorElement(ElementType type) const {
    const GeneratorType kind = generatorOf(type);
    return kind != GeneratorType::None &&
           std::ranges::any_of(getAvailableGeneratorCfgs(), [kind](const TileGeneratorCfg* generator) {
               return generator->getGeneratorWeight(kind) > 0;
           });
}

// Refreshes the goals that the level already has and adds none: cherries on the board do not make
// a Cherry goal. A goal whose things have left the board falls to 0 but stays in the list. As the
// writer calls this before it writes the goals, a count set by hand for a goal of the table does
// not outlast a save.
void EditerLevelCfg::updateLevelGoals() {
    for (const DerivedGoal& derived : kDerivedGoals) {
        if (getLevelGoalCfg(derived.goal)) setLevelGoalCount(derived.goal, derived.count(*this));
    }
}

// False for a level without an animal path, so getTileCount can ask it for any level.
bool EditerLevelCfg::isOnAnimalPath(TilePoint cell) const {
    return animalPathDataCfg_ && containsPoint(animalPathDataCfg_->getAllTilePoints(), cell);
}

bool EditerLevelCfg::isOnConveyor(TilePoint cell) const {
    return std::ranges::any_of(conveyorDataCfgs_, [cell](const ConveyorDataCfg* belt) {
        return containsPoint(belt->getAllTilePoints(), cell);
    });
}

}  // namespace plumvale
