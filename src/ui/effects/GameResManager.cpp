/*
 * Keeps the sheets and effects in memory that fit the level being played. The step from no level
 * to one loads a common set and the set of the board; a step to another level swaps the board's
 * set alone, and null clears away all but the common set and the sheets that were there before.
 * The board's set comes from a census of its cells, matched against a table of features. The last
 * level, its set and the sheets found at the start are remembered between calls, so all changes
 * must go through loadResources.
 */
#include "ui/effects/GameResManager.h"

#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

using Resources = GameResManager::Resources;
using Spine = SpineAnimationType;
using enum GameAnimationType;

// Survives both a change of level and the end of play. Keep these entries out of the features in
// resourcesOf: a change of level unloads what the old board listed and the new one does not,
// without a look at this set.
Resources commonResources() {
    return {{"Element/Item", "Element/TileGeneratorNode"},
            {Col, Row, Bomb, Cross, Rainbow1, Rainbow3, RainbowTarget, SuperBomb, SuperCross, NewEffect,
             ButterflyTarget, MatchHint, NoMatches, GameStar, CollectGoal, FinishGoal},
            {Spine::Combo, Spine::Item, Spine::Butterfly}};
}

/// What occurs on a level's playable cells.
struct Census {
    explicit Census(const LevelCfg& cfg) {
        for (TilePoint cell : rectanglePoints({}, cfg.getTileMapHeight(), cfg.getTileMapWidth())) {
            count(cfg, cell.getRow(), cell.getCol());
        }
    }

    void count(const LevelCfg& cfg, int row, int col) {
        const TileDataCfg* tile = cfg.getTileDataCfgAt(row, col);
        // Whatever the configuration holds for a cell that is not playable loads nothing.
        if (!tile || !tile->isPlayable()) return;
        covers.insert(tile->getTileCoverType());
        // Once one cell has a popsicle the flag stays set.
        popsicles |= cfg.getPopsicleDataAt(row, col) != nullptr;
        // The lower edge of a cell is the upper edge of the one below, and likewise for right and
        // left, so two edges a cell cover each border between neighbours once.
        for (TileDirection edge : {TileDirection::Up, TileDirection::Left}) {
            if (const TileWallCfg* wall = cfg.getTileWallCfg(edge, row, col)) walls.insert(wall->getWallType());
        }
        // Locks are read from the element, so a cell without one adds neither.
        if (const ElementDataCfg* element = cfg.getElementDataCfg(row, col)) {
            elements.insert(element->getElementType());
            locks.insert(element->getLockedType());
        }
    }

    bool has(ElementType type) const { return elements.contains(type); }
    bool has(LockedType type) const { return locks.contains(type); }
    bool has(CoverType type) const { return covers.contains(type); }
    bool has(WallType type) const { return walls.contains(type); }
    // Each argument finds its own overload of `has` by its enum, so one call can mix them, as with
    // LockedType::Grass and Element::Cherry.
    bool hasAny(auto... types) const { return (has(types) || ...); }

    // Sets, since one crate or fifty need the same files.
    std::set<ElementType> elements;
    std::set<LockedType> locks;
    std::set<CoverType> covers;
    std::set<WallType> walls;
    bool popsicles = false;
};

// Both ends count. It walks the numbers of the enum, so through(Plane1, Plane6) gives six types as
// long as these are numbered in a row, and a value put between them would be loaded too.
std::vector<GameAnimationType> through(GameAnimationType first, GameAnimationType last) {
    std::vector<GameAnimationType> types;
    for (int type = toInt(first); type <= toInt(last); ++type) types.push_back(GameAnimationType{type});
    return types;
}

void append(auto& list, const auto& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Gives what one board needs beyond the common set. A new kind of piece needs a row here to be
// loaded ahead; without one, its effects are loaded at their first use during play.
Resources resourcesOf(const LevelCfg& cfg) {
    using Element = ElementType;
    const Census board(cfg);
    // Each row pairs a condition with what it calls for, in the order sheets, armatures,
    // skeletons. Blankets, tarps, louvers and portals have lists of their own in the
    // configuration, so these rows ask there and not the census.
    const std::pair<bool, Resources> features[] = {
        {board.hasAny(Element::Animal, Element::Chest),
         {{"Element/AnimalPath", "Element/Paw"}, {CollectPaw}, {Spine::Dog}}},
        {board.has(Element::PeachPlatter), {.sheets = {"Element/PeachPlatter"}}},
        {board.has(WallType::Rope), {{"Element/RopeNode"}, {Rope}}},
        {board.has(WallType::Pipe), {.sheets = {"Element/Pipe"}}},
        {board.has(Element::MysteryBox), {{"Element/MysteryBox"}, through(MysteryBox1, MysteryBox5)}},
        {board.has(Element::Plane), {{"Element/Plane"}, through(Plane1, Plane6)}},
        {board.hasAny(Element::FlowerBud, Element::Flower), {.sheets = {"Element/Flower"}}},
        {board.has(Element::DrinkSpawner), {.sheets = {"Element/DrinkSpawn"}, .skeletons = {Spine::DrinkSpawn}}},
        {board.has(Element::DoughnutPlatter), {.sheets = {"Element/DoughnutPlatter"}}},
        {!cfg.getBlanketDataCfgs().empty(), {.sheets = {"Element/Blanket"}}},
        {!cfg.getTarpDataCfgs().empty(), {.sheets = {"Element/Tarp"}}},
        {!cfg.getLouversDataCfgs().empty(), {.sheets = {"Element/Louvers"}}},
        {board.hasAny(LockedType::Chain, LockedType::CrossChain), {.armatures = {BreakChain1, BreakChain2}}},
        {board.has(LockedType::ToughGrass), {.armatures = through(BreakIcebound1, BreakIcebound5)}},
        {board.hasAny(LockedType::Grass, Element::Cherry), {.armatures = through(Grassplot2, Grassplot5)}},
        {board.has(LockedType::Ice), {.armatures = {IceLock1, IceLock2}}},
        {board.has(Element::Crate), {.armatures = through(BreakBox1, BreakBox5)}},
        {board.has(Element::Coconut), {.armatures = through(BreakCoconut1, BreakCoconut3)}},
        {board.has(Element::GrapeJam), {.armatures = {GrapeJam}}},
        {board.popsicles, {.armatures = {Popsicle1, Popsicle2}}},
        {board.has(CoverType::Ice), {.armatures = {BreakIce}}},
        {!cfg.getPortalDataCfgs().empty(), {.armatures = {PortalExit, PortalEnter}}},
        {board.has(Element::Windmill), {.armatures = {WindmillExplode}}},
        {board.has(CoverType::Water), {.skeletons = {Spine::Water}}},
        {board.has(Element::Jar), {.skeletons = {Spine::Jar}}},
        {board.has(Element::BubbleSpawner), {.skeletons = {Spine::BubbleSpawn, Spine::Bubble}}},
        {board.has(Element::Vacuum), {.skeletons = {Spine::Vacuums}}},
        {board.hasAny(Element::Pinata, Element::Candy), {.skeletons = {Spine::Pinata}}},
        {board.has(Element::Rabbit), {.skeletons = {Spine::Rabbit}}},
    };

    // The rows that apply are joined into one set, which is what the next change of level compares
    // against.
    Resources all;
    for (const auto& [present, needs] : features) {
        if (!present) continue;
        append(all.sheets, needs.sheets);
        append(all.armatures, needs.armatures);
        append(all.skeletons, needs.skeletons);
    }
    return all;
}

void load(const Resources& resources) {
    auto* animations = GameAnimationManager::getInstance();
    for (const std::string& sheet : resources.sheets) ResourceManager::loadTextureForKey(sheet);
    for (GameAnimationType type : resources.armatures) animations->loadArmatureFileInfo(type);
    for (SpineAnimationType type : resources.skeletons) animations->loadSkeletonAnimationFileInfo(type);
}

/// From one level to the next.
void unload(const Resources& resources, const Resources& kept) {
    // From a board with crates and ice locks to one with crates alone, the box effects are in
    // `kept` and stay, while IceLock1 and IceLock2 go.
    auto* animations = GameAnimationManager::getInstance();
    for (const std::string& sheet : resources.sheets) {
        if (std::ranges::count(kept.sheets, sheet) == 0) ResourceManager::unloadTextureForKey(sheet);
    }
    for (GameAnimationType type : resources.armatures) {
        if (std::ranges::count(kept.armatures, type) == 0) animations->unloadArmatureFileInfo(type);
    }
    for (SpineAnimationType type : resources.skeletons) {
        if (std::ranges::count(kept.skeletons, type) == 0) animations->unloadSpineAnimationFileInfo(type);
    }
}

}  // namespace

GameResManager* GameResManager::getInstance() {
    static auto* instance = new GameResManager;
    return instance;
}

void GameResManager::loadResources(Level* level) {
    if (level == level_) return;
    // `previous` keeps the old level alive until this function returns. As equal pointers have
    // already returned, a null level here means that there was one before.
    const Retained<Level> previous = std::exchange(level_, level);
    if (!level) return unloadLevelResources();
    // Runs on the way from no level to one, not between levels.
    if (!previous) loadCommonResources();
    // Levels of different modes share their numbers, so the number alone does not tell that the board is the same.
    // Loading what is loaded costs nothing.
    loadLevelResources();
}

void GameResManager::loadCommonResources() {
    // Must come before the load, so that the sheets other screens had loaded can be told from
    // those that play brings in. unloadLevelResources spares the ones noted here.
    sheetsBefore_ = ResourceManager::sheetsLoadedByKey();
    load(commonResources());
}

void GameResManager::loadLevelResources() {
    const LevelCfg* cfg = level_->getLevelCfg();
    // Without a configuration the old board's set stays loaded and recorded, so the next level
    // that has one still unloads it.
    if (!cfg) return;
    // The new set is worked out and stored while the old one moves to `previous`. Loading comes
    // before unloading, and the new set is passed on as the one to keep, so what both boards use
    // is not dropped in between.
    const Resources previous = std::exchange(levelResources_, resourcesOf(*cfg));
    load(levelResources_);
    unload(previous, levelResources_);
}

void GameResManager::unloadLevelResources() {
    const Resources common = commonResources();
    // The board's views load the sheets of pieces that only come later, from a generator, by key.
    for (const std::string& sheet : ResourceManager::sheetsLoadedByKey()) {
        // Goes by what is loaded now and not by levelResources_, which does not list sheets that
        // were loaded during play.
        if (!sheetsBefore_.contains(sheet) && std::ranges::count(common.sheets, sheet) == 0)
            ResourceManager::unloadTextureForKey(sheet);
    }
    // Emptied so that the next level does not try to unload this board's set a second time.
    levelResources_ = {};
    GameAnimationManager& animations = *GameAnimationManager::getInstance();
    // unloadAllBut drops the pools of the types that it unloads, but the common skeletons stay
    // loaded, so their pooled nodes have to be let go here.
    animations.purgeAnimationCache();
    // Also takes the effects that were loaded at their first use and appear in no level's set.
    animations.unloadAllBut(common.armatures, common.skeletons);
}

}  // namespace plumvale
