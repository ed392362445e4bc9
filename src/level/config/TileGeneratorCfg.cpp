/*
 * Loads what a generator drops: its colour weights, its queue of first elements and its weighted
 * kinds. The kinds come either from a list of dictionaries or from three parallel texts, and both
 * routes go through the virtual createGeneratorCfg before one sort puts them in order. The lookups
 * by type rely on that order, since they stop at the first match. getCfgInfo writes the list form
 * only.
 */
#include "level/config/TileGeneratorCfg.h"

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"
#include "level/rules/Weights.h"

namespace plumvale {
namespace {

constexpr char kGeneratorIDKey[] = "SpawnID";
constexpr char kVisibleKey[] = "Visable";
constexpr char kColorWeightsKey[] = "ColorWeight";
constexpr char kInitialElementsKey[] = "InitialElements";
constexpr char kGeneratorsKey[] = "Generators";
constexpr char kDefaultColorWeights[] = "1-10_2-10_3-10_4-10_5-10";

/// Reads "key-number_key-number".
template <class Key>
std::map<Key, int> readNumberTable(std::string_view text) {
    // Entries with fewer than two numbers are skipped, and a repeated key keeps its last number.
    // "1-10_2-5_1-7" gives 1 the number 7 and 2 the number 5. The map also sorts by key, so the
    // order in the text is lost.
    std::map<Key, int> table;
    for (const std::string& entry : splitText(text, '_')) {
        const std::vector<int> pair = splitValues(entry, '-');
        if (pair.size() >= 2) table[Key{pair[0]}] = pair[1];
    }
    return table;
}

}  // namespace

TileGeneratorCfg* TileGeneratorCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<TileGeneratorCfg>(cfg);
}

bool TileGeneratorCfg::initWithCfg(const VTDictionary* cfg) {
    if (!cfg) return false;
    generatorID_ = cfg->tryToGetIntValue(kGeneratorIDKey);
    // Without the key, a generator is visible exactly when its id is not 0.
    visible_ = cfg->tryToGetBoolValue(kVisibleKey, generatorID_ != 0);
    colorWeights_ = readNumberTable<ColorValue>(cfg->tryToGetText(kColorWeightsKey, kDefaultColorWeights));
    // A negative weight counts as 0, so the draw never meets one.
    for (auto& [color, weight] : colorWeights_) weight = std::max(weight, 0);

    for (const std::string& cell : splitText(cfg->tryToGetText(kInitialElementsKey), ',')) {
        // A queued element has no cell of its own yet, so it is given row and column 0.
        initialElementCfgs_.push_back(ElementDataCfg::createWithCfg(0, 0, cell));
    }

    // The presence of the key decides, not its contents: an empty list means no kinds, and the
    // older texts are then not consulted.
    if (cfg->contains(kGeneratorsKey)) {
        readGenerators(cfg->tryToGetArrayValue(kGeneratorsKey));
    } else {
        readLegacyGenerators(*cfg);
    }
    // Stable, so kinds that rank equally stay in the order in which they were read.
    std::ranges::stable_sort(generatorCfgs_, sortGeneratorCfg);
    return true;
}

void TileGeneratorCfg::readGenerators(const VTArray* generators) {
    for (const VTDictionary* entry : dictionariesIn(generators)) {
        if (GeneratorCfg* generator = createGeneratorCfg(entry)) generatorCfgs_.push_back(generator);
    }
}

// TypeWeight decides which kinds exist; types named only in the other two texts are ignored. With
// "1-50_2-20" as weights and "2-3" as values, type 1 gets weight 50 and value 1, and type 2 gets
// weight 20 and value 3.
void TileGeneratorCfg::readLegacyGenerators(const VTDictionary& cfg) {
    const auto maxCounts = readNumberTable<GeneratorType>(cfg.tryToGetText("TypeMaxCount"));
    const auto values = readNumberTable<GeneratorType>(cfg.tryToGetText("TypeValue"));
    for (const auto& [type, weight] : readNumberTable<GeneratorType>(cfg.tryToGetText("TypeWeight"))) {
        GeneratorCfg* generator =
            createGeneratorCfg(type, weight, numberFor(maxCounts, type), numberFor(values, type, 1), 0);
        if (generator) generatorCfgs_.push_back(generator);
    }
}

VTDictionary* TileGeneratorCfg::getCfgInfo() const {
    VTDictionary* cfg = VTDictionary::create();
    cfg->setValueForKey(std::to_string(generatorID_), kGeneratorIDKey);
    cfg->setValueForKey(visible_, kVisibleKey);

    std::vector<std::string> entries;
    for (const auto& [color, weight] : colorWeights_) entries.push_back(joinValues<int>({toInt(color), weight}, '-'));
    const std::string weights = joinTexts(entries, '_');
    // The default is left out, as reading fills it in again. The comparison of texts works because
    // the map yields colours in ascending order, the order in which the default is written.
    if (weights != kDefaultColorWeights) cfg->setValueForKey(weights, kColorWeightsKey);

    VTArray* generators = VTArray::create();
    for (const GeneratorCfg* generator : generatorCfgs_) {
        if (generator->getWeight() > 0) generators->add(generator->getCfgInfo());
    }
    // With no kinds left the key is absent, so reading back takes the TypeWeight route, which
    // finds nothing in this dictionary and adds no kinds.
    if (!generators->empty()) cfg->setObjectForKey(generators, kGeneratorsKey);

    // Only the digits of each cell: a queued element has no capacity or priority.
    std::vector<int> cells;
    for (const ElementDataCfg* element : initialElementCfgs_) cells.push_back(decimalValue(element->getDataCfg()));
    if (!cells.empty()) cfg->setValueForKey(joinValues(cells, ','), kInitialElementsKey);
    return cfg;
}

int TileGeneratorCfg::getColorSpawnWeight(ColorValue color) const {
    return numberFor(colorWeights_, color);
}

ColorValue TileGeneratorCfg::getRandomColorValue() const {
    return drawByWeight(colorWeights_, Random::shared(), ColorValue::None);
}

std::vector<GeneratorType> TileGeneratorCfg::getGeneratorTypes() const {
    std::vector<GeneratorType> types;
    for (const GeneratorCfg* generator : generatorCfgs_) types.push_back(generator->getType());
    return types;
}

DirectionType TileGeneratorCfg::getGeneratorDirection(GeneratorType type) const {
    const GeneratorCfg* generator = findGeneratorCfg(type);
    return generator ? generator->getDirectionType() : DirectionType::Up;
}

// Called while the configuration is read, after construction, so an override in a derived class
// takes effect.
GeneratorCfg* TileGeneratorCfg::createGeneratorCfg(GeneratorType type, int weight, int maxCount, int value,
                                                   int spawnCount) {
    return GeneratorCfg::create(type, weight, maxCount, value, spawnCount);
}

GeneratorCfg* TileGeneratorCfg::createGeneratorCfg(const VTDictionary* cfg) {
    return GeneratorCfg::createWithCfg(cfg);
}

// When a type occurs twice, the one sorted first wins.
GeneratorCfg* TileGeneratorCfg::findGeneratorCfg(GeneratorType type) const {
    for (GeneratorCfg* generator : generatorCfgs_) {
        if (generator->getType() == type) return generator;
    }
    return nullptr;
}

// Takes the getter as a member pointer, so that the number lookups share one search and one answer
// of 0 for a missing type.
int TileGeneratorCfg::numberOf(GeneratorType type, int (GeneratorCfg::*getter)() const) const {
    const GeneratorCfg* generator = findGeneratorCfg(type);
    return generator ? (generator->*getter)() : 0;
}

}  // namespace plumvale
