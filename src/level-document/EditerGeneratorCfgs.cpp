/*
 * Edits the rules for what drops in through the entrances, both single kinds and the tile
 * generator that holds them. Callers name a kind by its type, and the tile generator finds the
 * records and brings each number into range before passing it on, since a kind stores what it is
 * given. The two hooks at the end make every kind an editable one, which copying and the setters
 * rely on.
 */
#include "level-document/EditerGeneratorCfgs.h"

#include "level/config/CfgText.h"

namespace plumvale {

EditerGeneratorCfg* EditerGeneratorCfg::clone() const {
    EditerGeneratorCfg* twin = create(type_, weight_, maxCount_, value_, spawnCount_);
    for (DirectionType direction : directionTypes_) twin->addDirection(direction);
    return twin;
}

void EditerGeneratorCfg::addDirection(DirectionType direction) {
    // A full list stands for any direction, so the next choice starts a new list. Only the length
    // is tested, so a direction listed twice counts twice towards it.
    if (directionTypes_.size() >= kAllDirections.size()) directionTypes_.clear();
    directionTypes_.push_back(direction);
}

void EditerGeneratorCfg::setRandomDirection() {
    directionTypes_.assign(kAllDirections.begin(), kAllDirections.end());
}

void EditerGeneratorCfg::removeDirection(DirectionType direction) {
    // Takes out the first match only: a direction listed twice is still listed once afterwards.
    if (const auto found = std::ranges::find(directionTypes_, direction); found != directionTypes_.end())
        directionTypes_.erase(found);
}

bool EditerTileGeneratorCfg::init(const EditerTileGeneratorCfg* other) {
    // Null is no failure: the new generator just starts without colours, elements or kinds.
    if (!other) return true;
    for (const auto& [color, weight] : other->colorWeights_) colorWeights_[color] = weight;
    // Elements and kinds are cloned, not shared, so that an edit to the copy leaves the source as
    // it was.
    for (const ElementDataCfg* element : other->initialElementCfgs_) initialElementCfgs_.emplace_back(element->clone());
    for (const GeneratorCfg* generator : other->generatorCfgs_) {
        generatorCfgs_.emplace_back(static_cast<const EditerGeneratorCfg*>(generator)->clone());
    }
    visible_ = other->visible_;
    return true;
}

void EditerTileGeneratorCfg::addNewGenerator(GeneratorType type) {
    // At the limit nothing is added and the caller is not told. The value starts at 1, the lowest
    // that setGeneratorValue allows, while weight and counts start at 0.
    if (std::ssize(generatorCfgs_) < kMaxGeneratorCount)
        generatorCfgs_.emplace_back(createGeneratorCfg(type, 0, 0, 1, 0));
}

void EditerTileGeneratorCfg::deleteGenerator(GeneratorType type) {
    const auto found = std::ranges::find(generatorCfgs_, type, &GeneratorCfg::getType);
    if (found != generatorCfgs_.end()) generatorCfgs_.erase(found);
}

EditerGeneratorCfg* EditerTileGeneratorCfg::getGeneratorCfg(GeneratorType type) const {
    return dynamic_cast<EditerGeneratorCfg*>(findGeneratorCfg(type));
}

// Reaches every kind of the type, where deleteGenerator stops at the first. As a template defined
// here, it can be called only from this source file.
void EditerTileGeneratorCfg::forEachOfType(GeneratorType type, auto change) {
    for (GeneratorCfg* generator : generatorCfgs_) {
        if (auto* own = dynamic_cast<EditerGeneratorCfg*>(generator); own && own->getType() == type) change(*own);
    }
}

void EditerTileGeneratorCfg::setGeneratorWeight(GeneratorType type, int weight) {
    forEachOfType(type, [weight](EditerGeneratorCfg& kind) {
        kind.setGeneratorWeight(std::clamp(weight, 0, GeneratorCfg::kMaxWeight));
    });
}

void EditerTileGeneratorCfg::setGeneratorMaxCount(GeneratorType type, int count) {
    forEachOfType(type, [count](EditerGeneratorCfg& kind) { kind.setGeneratorMaxCount(std::max(count, 0)); });
}

void EditerTileGeneratorCfg::setGeneratorValue(GeneratorType type, int value) {
    forEachOfType(type, [type, value](EditerGeneratorCfg& kind) {
        // The upper bound depends on the type. It must be at least 1, because std::clamp needs its
        // bounds in order.
        kind.setGeneratorValue(std::clamp(value, 1, GeneratorCfg::getMaxValue(type)));
    });
}

void EditerTileGeneratorCfg::setGeneratorSpawnCount(GeneratorType type, int count) {
    forEachOfType(type, [count](EditerGeneratorCfg& kind) { kind.setGeneratorSpawnCount(std::max(count, 0)); });
}

void EditerTileGeneratorCfg::addInitialElements(ElementDataCfg* element) {
    if (element) initialElementCfgs_.emplace_back(element);
}

void EditerTileGeneratorCfg::deleteInitialElements(const ElementDataCfg* element) {
    const auto found = std::ranges::find(initialElementCfgs_, element, &Retained<ElementDataCfg>::get);
    if (found != initialElementCfgs_.end()) initialElementCfgs_.erase(found);
}

GeneratorCfg* EditerTileGeneratorCfg::createGeneratorCfg(GeneratorType type, int weight, int maxCount, int value,
                                                         int spawnCount) {
    return EditerGeneratorCfg::create(type, weight, maxCount, value, spawnCount);
}

GeneratorCfg* EditerTileGeneratorCfg::createGeneratorCfg(const VTDictionary* cfg) {
    return EditerGeneratorCfg::createWithCfg(cfg);
}

}  // namespace plumvale
