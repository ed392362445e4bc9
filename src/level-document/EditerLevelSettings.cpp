/*
 * Edits the settings of a level document that depend on one another: colours, generators, goals,
 * stars, the default mystery box and the order of the shelves. An item colour is also a spawn
 * weight in the generators, and the dice colours are chosen from the item colours, so a colour is
 * added and removed through the methods here to keep the lists in step. Generators are stored by
 * number and entrance tiles refer to them by it, with generator 0 as the one to fall back on.
 */
#include "core/services/VTSystemAlert.h"
#include "level-document/EditerLevelCfg.h"

namespace plumvale {
namespace {

/// What a new item colour weighs in every generator.
constexpr int kNewColorWeight = 10;

}  // namespace

void EditerLevelCfg::addInitItemColor(ColorValue color) {
    // A colour that is already listed is not added twice, but its weight still goes back to
    // kNewColorWeight in the generators.
    if (!isInitItemColor(color)) itemColors_.push_back(color);
    for (const auto& [id, generator] : getTileGeneratorCfgMap()) generator->setColorSpawnWeight(color, kNewColorWeight);
}

// The colour leaves the dice as well, because addDiceColor admits only item colours and a dice
// colour left behind would break that rule.
void EditerLevelCfg::removeInitItemColor(ColorValue color) {
    std::erase(itemColors_, color);
    for (const auto& [id, generator] : getTileGeneratorCfgMap()) generator->removeColorSpawnWeight(color);
    std::erase(diceColors_, color);
}

void EditerLevelCfg::addDiceColor(ColorValue color) {
    if (isInitItemColor(color) && !containDiceColor(color)) diceColors_.push_back(color);
}

void EditerLevelCfg::removeDiceColor(ColorValue color) {
    if (const auto found = std::ranges::find(diceColors_, color); found != diceColors_.end()) diceColors_.erase(found);
}

// Gives null when the level already has kMaxTileGeneratorCount generators; the alert has been
// shown by then. A new generator starts with all item colours at the same weight.
EditerTileGeneratorCfg* EditerLevelCfg::createNewTileGeneratorCfg() {
    EditerTileGeneratorCfg* generator = EditerTileGeneratorCfg::create();
    for (ColorValue color : itemColors_) generator->setColorSpawnWeight(color, kNewColorWeight);
    generator = storeNewGenerator(generator);
    // Generator 0 colours the start board; a spawner picture stands for the others.
    if (generator) generator->setVisable(generator->getGeneratorID() != 0);
    return generator;
}

EditerTileGeneratorCfg* EditerLevelCfg::copyTileGeneratorCfg(const EditerTileGeneratorCfg* source) {
    return storeNewGenerator(EditerTileGeneratorCfg::create(source));
}

EditerTileGeneratorCfg* EditerLevelCfg::storeNewGenerator(EditerTileGeneratorCfg* generator) {
    if (std::ssize(tileGeneratorCfgs_) >= kMaxTileGeneratorCount) {
        VTSystemAlert::create("无法添加", "已经配置10个概率规则了，还不够用吗？请删除无用规则")->show();
        return nullptr;
    }
    // Takes the lowest free number, so that of a deleted generator is used again: with 0, 1 and 3
    // taken, the next is 2. An entrance that still named the deleted one would silently take up
    // the new one, which is why deleteTileGeneratorCfg moves such tiles to 0.
    int id = 0;
    while (tileGeneratorCfgs_.contains(id)) ++id;
    generator->setGeneratorID(id);
    tileGeneratorCfgs_[id] = generator;
    return generator;
}

void EditerLevelCfg::deleteTileGeneratorCfg(int generatorID) {
    // Number 0 has to stay, as the entrances of a deleted generator are given to it below.
    if (generatorID == 0) return;
    tileGeneratorCfgs_.erase(generatorID);
    for (const auto& [key, tile] : tileDataCfgs_) {
        auto* entrance = dynamic_cast<EditerTileDataCfg*>(tile.get());
        if (entrance && isOnBoard(entrance->getRow(), entrance->getCol()) &&
            entrance->getTileType() == TileType::Entrance && entrance->getGeneratorID() == generatorID)
            entrance->setGeneratorID(0);
    }
}

// The map is built anew for each call, so adding to it or erasing from it does not touch the
// document. The generators in it are the document's own objects, which is how the colour methods
// change them through it.
std::map<int, Retained<EditerTileGeneratorCfg>> EditerLevelCfg::getTileGeneratorCfgMap() const {
    std::map<int, Retained<EditerTileGeneratorCfg>> generators;
    for (const auto& [id, generator] : tileGeneratorCfgs_) {
        if (auto* own = dynamic_cast<EditerTileGeneratorCfg*>(generator.get())) generators[id] = own;
    }
    return generators;
}

// A generator counts as available when an entrance tile names it. Each is listed once even when
// several entrances share it; otherwise the goals would count its planned elements once per
// entrance.
std::vector<TileGeneratorCfg*> EditerLevelCfg::getAvailableGeneratorCfgs() const {
    std::vector<TileGeneratorCfg*> used;
    for (const auto& [key, tile] : tileDataCfgs_) {
        if (tile->getTileType() != TileType::Entrance) continue;
        TileGeneratorCfg* generator = getTileGeneratorCfgWithID(tile->getGeneratorID());
        if (generator && std::ranges::count(used, generator) == 0) used.push_back(generator);
    }
    return used;
}

// A goal that is missing, or is not of the editor's class, is replaced by a new one with this
// count. When none can be made, the goals stay as they are.
void EditerLevelCfg::setLevelGoalCount(GoalType type, int count) {
    if (auto* goal = dynamic_cast<EditerLevelGoalCfg*>(getLevelGoalCfg(type))) {
        goal->setCount(count);
    } else if (EditerLevelGoalCfg* added = EditerLevelGoalCfg::create(type, count)) {
        goalCfgs_[type] = added;
    }
}

void EditerLevelCfg::setLevelStarScore(int stars, int score) {
    auto* cfg = dynamic_cast<EditerLevelStarCfg*>(levelStarCfg_.get());
    // A missing table, or one that is not of the editor's class, cannot take a score, so an empty
    // one is put in its place first.
    if (!cfg) levelStarCfg_ = cfg = EditerLevelStarCfg::createWithCfg("");
    cfg->setTargetScore(stars, score);
}

// The former default loses its mark before it is let go, or two boxes would carry it. Null leaves
// the level without a default.
void EditerLevelCfg::setDefaultMysteryBoxDataCfg(MysteryBoxDataCfg* box) {
    if (defaultMysteryBoxDataCfg_) defaultMysteryBoxDataCfg_->setDefaultCfg(false);
    defaultMysteryBoxDataCfg_ = box;
}

MysteryBoxDataCfg* EditerLevelCfg::createNewMysteryBoxDataCfg(int row, int col) const {
    if (!defaultMysteryBoxDataCfg_) return MysteryBoxDataCfg::create(row, col);
    MysteryBoxDataCfg* box = defaultMysteryBoxDataCfg_->clone();
    // The clone brings the default's settings and its place with them, so it has to be given its
    // own row and column.
    box->initData(row, col, 1, 1);
    return box;
}

void EditerLevelCfg::swapChemicalShelfPriority(ElementDataCfg* a, ElementDataCfg* b) {
    if (!a || !b) return;
    // Priorities and places in the list are swapped together so that the two orders stay in step.
    // The places change only when both shelves are listed.
    const int priority = a->getPriority();
    a->setPriority(b->getPriority());
    b->setPriority(priority);
    const auto first = std::ranges::find(chemicalShelfDataCfgs_, a, &Retained<ElementDataCfg>::get);
    const auto second = std::ranges::find(chemicalShelfDataCfgs_, b, &Retained<ElementDataCfg>::get);
    if (first != chemicalShelfDataCfgs_.end() && second != chemicalShelfDataCfgs_.end()) std::iter_swap(first, second);
}

void EditerLevelCfg::removeChemicalShelfDataCfg(const ElementDataCfg* shelf) {
    std::erase_if(chemicalShelfDataCfgs_, [shelf](const ElementDataCfg* listed) { return listed == shelf; });
}

}  // namespace plumvale
