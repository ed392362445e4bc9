#include "level/Level.h"

#include <algorithm>
#include <optional>
#include <span>

#include "app/config/DataConfig.h"
#include "engine/base/Log.h"
#include "level/config/LevelCfg.h"
#include "level/elements/CountingElements.h"
#include "level/elements/ElementKinds.h"
#include "level/elements/PathElements.h"
#include "level/elements/TargetingElements.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileGenerator.h"
#include "liveops/guide/GuideCfg.h"

namespace plumvale {
namespace {

/// The generator whose colour weights, if the level has it, colour the start board.
constexpr int kStartGenerator = 0;

// A playable level needs a handful of each. These only end the search on a board that can never be fair.
constexpr int kMaxRecolorings = 5000;
constexpr int kMaxRebuilds = 500;

/// The full stage of a small fish box, at which it takes a fish.
constexpr ElementValue kWaitingFishBox = 2;

/// The tutorial step that opens on the start board.
constexpr int kFirstGuideStep = 1;

constexpr TilePoint kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The colour that every draw from these gives, if they hold no other.
std::optional<ColorValue> soleColor(std::span<const ColorValue> colors) {
    if (colors.empty() || std::ranges::count(colors, colors.front()) != std::ssize(colors)) return std::nullopt;
    return colors.front();
}

/// The colour that every draw by these weights gives, if it is the only one with a weight.
std::optional<ColorValue> soleColor(const ColorWeights& weights) {
    std::optional<ColorValue> sole;
    for (const auto& [color, weight] : weights) {
        if (weight == 0) continue;
        if (weight < 0 || sole) return std::nullopt;
        sole = color;
    }
    return sole;
}

}  // namespace

void Level::initElementDataData(const LevelCfg& cfg) {
    elementDatas_.clear();
    elementCounts_.clear();
    linkedTilePoints_.clear();
    planeDatas_.clear();
    chemicalShelfDatas_.clear();
    smallFishBoxes_.clear();

    // Row by row: the order of the colour draws is what a seed means.
    for (const ElementDataCfg* element : cfg.getElementDataCfgs()) {
        if (playableTileAt(element->getRow(), element->getCol())) addStartElement(*element);
    }
    coverElements();
    sortSmallFishBox();
}

void Level::addStartElement(const ElementDataCfg& cfg) {
    ElementData* element = createElementData(cfg);
    setElementDataAt(element);
    const auto count = [this](GeneratorType type) {
        if (type != GeneratorType::None) addElementCount(type, 1);
    };
    const auto orDrawn = [this](ColorValue color) {
        return color == ColorValue::Unset ? getSpawnRandomColorValue(kStartGenerator) : color;
    };

    count(element->getTraits().generator);
    switch (element->getElementType()) {
        case ElementType::Plane: return setPlaneData(static_cast<PlaneData*>(element));
        case ElementType::ChemicalShelf: return addChemicalShelfData(element);
        case ElementType::Paint: return count(paintGeneratorOfColor(element->getColorValue()));
        case ElementType::DrinkSpawner:
            return addElementCount(GeneratorType::Drink, static_cast<DrinkSpawnData*>(element)->getDrinkCount());
        case ElementType::SmallFishBox:
            if (element->getElementValue() == kWaitingFishBox) addSmallFishBox(element);
            return;
        case ElementType::Dice:
            element->setInitFromCfg(element->getColorValue() != ColorValue::Unset);
            if (!element->isInitFromCfg()) element->setColorValue(getRandomDiceColor());
            return;
        case ElementType::Soda: {
            auto* soda = static_cast<SodaData*>(element);
            for (int i = 0; ColorValue color : soda->getSodaColors()) soda->setSodaColor(i++, orDrawn(color));
            return;
        }
        case ElementType::DoughnutPlatter: {
            auto* platter = static_cast<DoughnutPlatterData*>(element);
            for (int i = 0; ColorValue color : platter->getColorValues())
                platter->setColorValueByIndex(orDrawn(color), i++);
            return;
        }
        case ElementType::MysteryBox:
        case ElementType::Pinata:
        case ElementType::Hose:
        case ElementType::Watch:
        case ElementType::CrackerBox:
        case ElementType::Popper: return;
        default:
            // Also for a kind that shows no colour, such as a crate: seeded levels count on the draw.
            element->setColorValue(orDrawn(cfg.getColorValue()));
            finishPlainElement(*element, cfg);
    }
}

void Level::finishPlainElement(ElementData& element, const ElementDataCfg& cfg) {
    if (element.getLockedType() == LockedType::Ice) addElementCount(GeneratorType::IceItem, 1);
    if (element.isCoverBubble()) addElementCount(GeneratorType::BubbleItem, 1);

    for (TilePoint link : cfg.getLinkedTilePoints()) {
        element.addLinkedTilePoint(link.getRow(), link.getCol());
        linkedTilePoints_[element.getTilePointKey()].push_back(link);
    }

    const bool colored = cfg.getColorValue() != ColorValue::Unset && cfg.getColorValue() != ColorValue::None;
    element.setInitFromCfg(colored && element.getTraits().has(ElementTraits::kMatches));
}

void Level::coverElements() {
    const auto cover = [this](const auto& overlays, CoveredType type) {
        for (const auto& [key, overlay] : overlays) {
            if (ElementData* element = elementDatas_.find(key)) element->setCoveredType(type);
        }
    };
    // Under two overlays, the later one counts.
    cover(blanketDatas_, CoveredType::Blanket);
    cover(tarpDatas_, CoveredType::Tarp);
    cover(louversDatas_, CoveredType::Louvers);
    cover(cofferDatas_, CoveredType::Coffer);

    for (const auto& [key, tile] : tileDatas_) {
        ElementData* element = elementDatas_.find(key);
        if (element && tile->hasTopTileCover()) element->setTopCoverType(tile->getTopTileCoverType());
    }
}

void Level::checkInitItemDatas(const LevelCfg& cfg) {
    const TilePoints swap = guidedSwap(cfg);
    int recolorings = 0;
    for (int rebuilds = 0;; ++rebuilds) {
        while (recolorings < kMaxRecolorings && (recolorMatches() || recolorGuidedSwap(swap))) ++recolorings;
        checkMovable();
        const bool sameAgain = getMatchHintsCount() == 0 && drawsOneBoard();
        const bool exhausted = recolorings == kMaxRecolorings || rebuilds == kMaxRebuilds || sameAgain;
        if (exhausted) Log::info(getLevelIDString() + " has no start board without a match and with a move");
        if (exhausted || getMatchHintsCount() > 0) return;

        ReleasePool discardedBoard;
        initElementDataData(cfg);
    }
}

/// Draws a new colour for each piece that stands in a match. False when there was none that may change.
bool Level::recolorMatches() {
    BoardMap<ElementData> matches;
    checkMatchingElementDatas(matches, true);
    return recolor(matches);
}

/// The two cells that a tutorial asks the player to swap first, if it does.
TilePoints Level::guidedSwap(const LevelCfg& cfg) const {
    if (levelType_ != LevelType::Main || !cfg.isGuide()) return {};
    const GuideCfg* guide = DataConfig::shareInstance()->getGuideCfg(levelID_);
    const GuideStepCfg* step = guide ? guide->getGuideStepCfg(kFirstGuideStep) : nullptr;
    if (!step || step->getTouchTilePoints().size() != 2) return {};
    return step->getTouchTilePoints();
}

/// The tutorial's first swap must make the match that its text names, from the pieces that the level fixes. A drawn
/// piece of the same colour in the match or beside it would make another special: a fifth in the row and a rainbow, or
/// one beside the row's middle and a colouring.
bool Level::recolorGuidedSwap(const TilePoints& swap) {
    if (swap.empty()) return false;
    ElementData* first = getElementDataAt(swap.front());
    ElementData* second = getElementDataAt(swap.back());
    if (!first || !second) return false;

    BoardMap<ElementData> matches;
    exchangeElementData(first, second);
    checkMatchingElementDatas(matches, true);
    BoardMap<ElementData> joining = matches;
    for (const auto& [key, piece] : matches) {
        for (TilePoint side : kSides) {
            ElementData* neighbour = getElementDataAt(piece->getTilePoint() + side);
            if (piece->isSameMatchValue(neighbour)) joining.putOverArea(neighbour);
        }
    }
    exchangeElementData(first, second);
    return recolor(joining);
}

bool Level::recolor(const BoardMap<ElementData>& pieces) {
    // A piece that every draw would give the colour it has keeps it: no draw could break its match, and a level of one
    // colour would otherwise draw until the search gives up.
    const std::optional<ColorValue> drawn[] = {soleDrawnColor(false), soleDrawnColor(true)};
    bool recolored = false;
    for (const auto& [key, piece] : pieces) {
        if (piece->isInitFromCfg() || piece->getColorValue() == ColorValue::Unset) continue;
        const bool isDice = piece->getElementType() == ElementType::Dice;
        if (drawn[isDice] == piece->getColorValue()) continue;
        piece->setColorValue(isDice ? getRandomDiceColor() : getSpawnRandomColorValue(kStartGenerator));
        recolored = true;
    }
    return recolored;
}

bool Level::drawsOneBoard() {
    const bool hasDice = std::ranges::any_of(
        elementDatas_, [](const auto& entry) { return entry.second->getElementType() == ElementType::Dice; });
    return soleDrawnColor(false) && (!hasDice || soleDrawnColor(true));
}

std::optional<ColorValue> Level::soleDrawnColor(bool dice) {
    const LevelCfg* cfg = getLevelCfg();
    if (dice && cfg && !cfg->getDiceColors().empty()) return soleColor(cfg->getDiceColors());
    const TileGenerator* generator = dice ? nullptr : getTileGeneratorWithID(kStartGenerator);
    return generator ? soleColor(generator->getColorWeights()) : soleColor(itemColors());
}

}  // namespace plumvale
