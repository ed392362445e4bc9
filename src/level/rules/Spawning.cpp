/*
 * Makes the pieces that enter the board at entrance tiles. A piece is the generator's initial
 * element if it has one left to give, and otherwise a kind chosen by limits and weights and built
 * from that kind's traits. Its colour is settled last, and only if it is still unset. Board counts
 * and the generator's spawn counts steer the choice, while draws from ElementRandom keep it
 * repeatable for a seed.
 */
#include "level/Level.h"

#include <span>

#include "level/config/GeneratorTraits.h"
#include "level/config/LevelCfg.h"
#include "level/elements/CountingElements.h"
#include "level/elements/TargetingElements.h"
#include "level/rules/ElementRandom.h"
#include "level/rules/Weights.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileGenerator.h"

namespace plumvale {
namespace {

/// Items, paws and windmills take their colour from the generator; a dice has its own list.
bool takesSpawnColor(const ElementData& element) {
    return element.getTraits().has(ElementTraits::kMatches) && element.getElementType() != ElementType::Dice;
}

/// The generator's value is the moves of a watch, the pips of a dice and the stages of any other obstacle.
ElementData* createWithValue(ElementType type, int value) {
    if (type == ElementType::Watch) return WatchData::create(0, 0, value);
    if (type == ElementType::Dice) return DiceData::create(0, 0, value);

    ElementData* element = nullptr;
    switch (type) {
        case ElementType::Pinata: element = PinataData::create(0, 0); break;
        case ElementType::Paint: element = PaintData::create(0, 0); break;
        default: element = ElementData::create(0, 0, type);
    }
    // Drinks and pieces that take a spawn colour get no element value here. For an iced piece the
    // value goes to the lock instead.
    if (type != ElementType::Drink && !takesSpawnColor(*element)) element->setElementValue(value);
    return element;
}

ElementData* createOfKind(const GeneratorTraits& kind, const TileGenerator& generator) {
    const int value = generator.getGeneratorValue(kind.type);
    ElementData* element = createWithValue(kind.element, value);
    // The kind's colour may be Unset, which leaves it to createNewElementData to draw one.
    element->setColorValue(kind.color);
    element->setEffectType(kind.effect);
    if (kind.element == ElementType::Firecracker) element->setDirectionType(generator.getGeneratorDirection(kind.type));

    if (kind.wrapping == GeneratorTraits::Wrapping::Ice) {
        element->setLockedType(LockedType::Ice);
        // The generator's value becomes the strength of the ice: a value of 2 gives a locked value
        // of 2.
        element->setLockedValue(value);
    } else if (kind.wrapping == GeneratorTraits::Wrapping::Bubble) {
        element->markCoverBubble();
        element->markNewBubbleCreation();
    }
    return element;
}

}  // namespace

// Returns null for a cell that is not an entrance, and for a drawn piece whose spawn colour comes
// out as None. Callers must handle both.
ElementData* Level::createNewElementData(int row, int col) {
    const TileData* tile = getTileDataAt(row, col);
    if (!tile || tile->getTileType() != TileType::Entrance) return nullptr;

    TileGenerator* generator = getTileGeneratorWithID(tile->getGeneratorID());
    ElementData* element = generator ? generator->getInitialElement() : ElementData::create(0, 0, ElementType::Item);
    // True only if a generator exists and gave no initial element, so the generator can be
    // dereferenced below. An entrance without a generator gets a plain Item instead.
    const bool drawn = !element;
    if (drawn) {
        const GeneratorType kind = chooseSpawnKind(*generator);
        generator->addSpawnCount(kind, 1);
        element = createOfKind(traitsOf(kind), *generator);
    }
    // The piece starts one step upstream of the entrance, by the tile's own gravity, and not on
    // the tile itself.
    element->setTilePoint(tile->getTilePoint().neighbor(tile->getGravityType(), TileDirection::Up));

    // Unset means that no colour has been chosen yet. None is a choice, so a piece with it is
    // returned unchanged.
    if (element->getColorValue() != ColorValue::Unset) return element;
    if (element->getElementType() == ElementType::Dice) {
        element->setColorValue(getRandomDiceColor());
    } else if (takesSpawnColor(*element)) {
        element->setColorValue(getSpawnRandomColorValue(tile->getGeneratorID()));
        // Just a drawn piece is dropped for this. An initial element or the plain Item is returned
        // even with the colour None.
        if (drawn && element->getColorValue() == ColorValue::None) return nullptr;
    }
    return element;
}

// Each kind has its turn, and its own draw. A kind that is skipped uses no draw: seeded levels depend on that.
GeneratorType Level::chooseSpawnKind(const TileGenerator& generator) const {
    // A limit of zero or less means no limit. With a limit of 3, a count of 2 passes and a count
    // of 3 stops the kind.
    const auto reached = [](int count, int limit) { return limit > 0 && count >= limit; };
    for (GeneratorType kind : generator.getGeneratorTypes()) {
        const GeneratorType cappedBy = traitsOf(kind).cappedBy;
        // A kind with cappedBy is measured by the count of that other kind, but against its own
        // maximum.
        const int onBoard = getElementCount(cappedBy != GeneratorType::None ? cappedBy : kind);
        if (reached(onBoard, generator.getGeneratorMaxCount(kind))) continue;
        // This limit is on how many the generator has spawned, so clearing pieces from the board
        // does not make room under it.
        if (reached(generator.getSpawnCount(kind), generator.getGeneratorSpawnCount(kind))) continue;

        if (kind == GeneratorType::Drink) {
            // Never more drinks than the goal still needs, and never a move without one.
            if (onBoard >= getRemainGoalCount(GoalType::Drink)) continue;
            // With no drink on the board and no key element, the drink is returned without a draw.
            // Kinds earlier in the list have had their turn by then and may have been chosen
            // first.
            if (onBoard <= 0 && keyElementCount_ <= 0) return kind;
        }

        const int weight = generator.getGeneratorWeight(kind);
        // The weights are separate chances, not shares of a total. With two kinds at half of
        // kMaxWeight each, the first comes up in 1/2 of the cases, the second in 1/4, and the
        // remaining 1/4 falls through to Item.
        if (weight > 0 && ElementRandom::getInstance()->randomIntBetween(1, GeneratorCfg::kMaxWeight) <= weight)
            return kind;
    }
    return GeneratorType::Item;
}

std::span<const ColorValue> Level::itemColors() {
    if (const LevelCfg* cfg = getLevelCfg(); cfg && !cfg->getItemColors().empty()) return cfg->getItemColors();
    return LevelCfg::kDefaultItemColors;
}

// An empty colour list in the config is replaced by the defaults in itemColors, so the index is
// taken over the list actually used.
ColorValue Level::getRandomColorValue() {
    const std::span<const ColorValue> colors = itemColors();
    return colors[ElementRandom::getInstance()->source().index(colors.size())];
}

ColorValue Level::getSpawnRandomColorValue(int generatorID) {
    const TileGenerator* generator = getTileGeneratorWithID(generatorID);
    return generator ? generator->getRandomColorValue() : getRandomColorValue();
}

// A draw from the level's dice colours uses Random::shared and does not advance ElementRandom.
// Without such a list the dice takes an item colour, which does use a seeded draw.
ColorValue Level::getRandomDiceColor() {
    const LevelCfg* cfg = getLevelCfg();
    if (!cfg || cfg->getDiceColors().empty()) return getRandomColorValue();
    return cfg->getDiceColors()[Random::shared().index(cfg->getDiceColors().size())];
}

int Level::getElementCount(GeneratorType type) const {
    return numberFor(elementCounts_, type);
}

void Level::consumeElementCount(GeneratorType type, int count) {
    // The count stops at zero: taking 3 from a count of 2 leaves 0.
    elementCounts_[type] = std::max(0, getElementCount(type) - count);
}

}  // namespace plumvale
