/*
 * A matching group is sorted into piles, and a fixed table of rules decides which function takes
 * each pile and in what order. A pile is keyed by role where a lock, a special effect or shared
 * handling matters more than the kind, and by element type otherwise. Rules take their pile out of
 * the shared map as they run, and whatever is left at the end has its hit ignored. Some rules skip
 * the piles and work on the group itself.
 */
#include "board/rules/flow/Dispatch.h"

#include <variant>

#include "board/rules/Rules.h"
#include "board/rules/collectables/Birdhouses.h"
#include "board/rules/collectables/Candy.h"
#include "board/rules/collectables/DoughnutPlatters.h"
#include "board/rules/collectables/FireBalloons.h"
#include "board/rules/collectables/FishBoxes.h"
#include "board/rules/collectables/Flowers.h"
#include "board/rules/collectables/Jars.h"
#include "board/rules/collectables/Keys.h"
#include "board/rules/collectables/Paws.h"
#include "board/rules/collectables/PeachPlatters.h"
#include "board/rules/collectables/Rabbits.h"
#include "board/rules/collectables/Sodas.h"
#include "board/rules/collectables/Watches.h"
#include "board/rules/explosives/BoomBoxes.h"
#include "board/rules/explosives/Chemicals.h"
#include "board/rules/explosives/Firecrackers.h"
#include "board/rules/explosives/FireworkBoxes.h"
#include "board/rules/explosives/MagicOrbs.h"
#include "board/rules/explosives/Vacuums.h"
#include "board/rules/obstacles/Bowknots.h"
#include "board/rules/obstacles/ChickKnights.h"
#include "board/rules/obstacles/ColoredBoxes.h"
#include "board/rules/obstacles/CrackerBoxes.h"
#include "board/rules/obstacles/Crates.h"
#include "board/rules/obstacles/Dice.h"
#include "board/rules/obstacles/Hoses.h"
#include "board/rules/obstacles/Mirrors.h"
#include "board/rules/obstacles/Spools.h"
#include "board/rules/pieces/Barriers.h"
#include "board/rules/pieces/Locks.h"
#include "board/rules/pieces/Pieces.h"
#include "board/rules/spawners/Buckets.h"
#include "board/rules/spawners/DrinkSpawners.h"
#include "board/rules/spawners/HoneyJars.h"
#include "board/rules/spawners/ItemSpawners.h"
#include "board/rules/spawners/MysteryBoxes.h"
#include "board/rules/spawners/PaintBuckets.h"
#include "board/rules/spawners/Pinatas.h"
#include "board/rules/spawners/PlantSculptures.h"
#include "board/rules/spawners/Poppers.h"
#include "board/rules/specials/Windmills.h"
#include "board/rules/tiles/Carpet.h"
#include "board/rules/tiles/Clouds.h"
#include "board/rules/tiles/Covers.h"
#include "board/rules/tiles/Louvers.h"
#include "board/rules/tiles/Popsicles.h"
#include "board/rules/tiles/Tarps.h"
#include "board/rules/tiles/Walls.h"

namespace plumvale {

namespace {

/// Sorts elements by something other than their type.
enum class Role { Locked, Threaded, NewSpecial, Barrier, Plain, Butterfly, Rainbow, Coloring, SuperExplode };
using Pile = std::variant<Role, ElementType>;
using Piles = std::map<Pile, ElementNodes>;

// The ranges rely on the order in which EffectType lists its values, so one added or moved inside
// a range changes its role here. What passes none of the tests falls to Plain.
Role roleOfPiece(EffectType effect) {
    using enum EffectType;
    if (effect == Butterfly || (effect >= ButterflyRow && effect <= DoubleButterfly)) return Role::Butterfly;
    if (effect == Rainbow || (effect >= RainbowStripe && effect <= RainbowButterfly)) return Role::Rainbow;
    if (effect == Coloring || (effect >= SuperColoring && effect <= ColoringButterfly)) return Role::Coloring;
    return effect == SuperExplode ? Role::SuperExplode : Role::Plain;
}

Pile pileOf(const ElementData& element) {
    // The lock is tested before all else, so a locked piece with a rainbow effect goes to the
    // lock's rule and not to the rainbow's.
    if (element.isLocked()) return element.getLockedType() == LockedType::Thread ? Role::Threaded : Role::Locked;
    // A special that is just being made has to be caught before its type and effect are looked at,
    // or the row for that effect would take it in place of createMatchingSpecials.
    if (element.isNewEffectCreation()) return Role::NewSpecial;
    switch (element.getElementType()) {
        case ElementType::Item: return roleOfPiece(element.getEffectType());
        case ElementType::Coconut:
        case ElementType::GrapeJam:
        case ElementType::Cherry: return Role::Barrier;
        // Flowers and buds share one pile, so a single row serves both.
        case ElementType::Flower: return ElementType::FlowerBud;
        default: return element.getElementType();
    }
}

/// One row of the table. What it is given decides how it is called; a pile that is empty calls nothing.
class Rule {
public:
    /// For what the group keeps in a list of its own.
    Rule(void (*clear)(Board&, MatchingGroup&)) : onGroup_(clear) {}
    /// For a pile as it was matched.
    Rule(Pile pile, void (*clear)(Board&, const ElementNodes&)) : pile_(pile), onPile_(clear) {}
    /// For each element of a pile, in action and after its actioning delay.
    Rule(Pile pile, ElementStep step) : pile_(pile), onElement_(step) {}

    void apply(Board& board, MatchingGroup& group, Piles& piles) const {
        // Group rules run for every group, even one without normal nodes, since nothing here asks
        // whether there is work for them.
        if (onGroup_) return onGroup_(board, group);
        // Extracting moves the pile out of the map, which hides it from later rows and from the
        // final sweep. A second row for the same pile would find nothing.
        const auto taken = piles.extract(pile_);
        if (!taken) return;
        if (onPile_) return onPile_(board, taken.mapped());
        for (ElementNode* node : taken.mapped()) startHit(board, node, onElement_);
    }

private:
    // A group rule leaves this at the variant's default, Role::Locked, which has no effect because
    // apply returns before it reads the pile.
    Pile pile_;
    void (*onGroup_)(Board&, MatchingGroup&) = nullptr;
    void (*onPile_)(Board&, const ElementNodes&) = nullptr;
    ElementStep onElement_ = nullptr;
};

/// For a step that waits for the actioning delay itself.
template <ElementStep step>
void atOnce(Board& board, const ElementNodes& nodes) {
    // Each node is marked before its own step is called, and both happen within this call, unlike
    // the rows that go through startHit.
    for (ElementNode* node : nodes) {
        board.addActioningElement(node);
        step(board, node);
    }
}

using Type = ElementType;

// Rows are applied from top to bottom, and the function's type picks the constructor: a bare name
// is called with the group, one that takes a list gets the whole pile, and one that takes a single
// node is started for each. With one Paw and two Crates matched, clearPawMatchingNodes gets a list
// of one, and further down startHit runs twice with clearCrateNode. An element type without a row
// has its hits ignored.
const Rule kRules[] = {
    queueReachedSpecials,
    markCarpetCarriers,
    spreadMatchingCarpet,
    {Role::Locked, clearLockedMatchingNodes},
    {Role::NewSpecial, createMatchingSpecials},
    {Role::Barrier, clearBarrierMatchingNodes},
    playMatchSoundEffect,
    {Role::Plain, clearPlainMatchingNodes},
    {Role::Rainbow, clearRainbowMatchingNodes},
    {Role::Coloring, clearColoringMatchingNodes},
    {Role::SuperExplode, clearSuperExplodeMatchingNodes},
    {Type::Paw, clearPawMatchingNodes},
    {Type::PeachPlatter, clearPeachPlatterMatchingNodes},
    {Type::ItemSpawner, chargeItemSpawn},
    {Type::BubbleSpawner, chargeBubbleSpawn},
    showRecoloredPieces,
    clearPopsicleMatchingNodes,
    {Type::Crate, clearCrateNode},
    {Role::Butterfly, clearButterflyMatchingNodes},
    clearCoverMatchingNodes,
    clearWallMatchingNodes,
    clearTarpRopeMatchingNodes,
    clearLouversMatchingNodes,
    {Type::Windmill, explodeWindmillNode},
    {Type::FireBalloon, clearFireBalloonMatchingNodes},
    {Type::MysteryBox, atOnce<clearMysteryBoxNode>},
    {Type::Bowknot, clearBowknotMatchingNodes},
    {Type::Jar, clearJarMatchingNodes},
    {Type::Vacuum, breakVacuumNode},
    {Type::DrinkSpawner, clearDrinkSpawnMatchingNodes},
    {Type::Bucket, clearBucketNode},
    {Type::FlowerBud, breakFlowerNode},
    clearTopCoverMatchingNodes,
    {Type::Pinata, clearPinataMatchingNodes},
    {Type::Candy, clearCandyMatchingNodes},
    {Type::Rabbit, clearRabbitNode},
    {Type::Firecracker, clearFirecrackerMatchingNodes},
    {Type::Soda, clearSodaNode},
    {Type::Watch, clearWatchNode},
    {Role::Threaded, atOnce<breakSpoolLocked>},
    {Type::BoomBox, clearBoomBoxMatchingNodes},
    {Type::Hose, clearHoseNode},
    {Type::CrackerBox, clearCrackerBoxMatchingNodes},
    {Type::MagicOrb, clearMagicOrbMatchingNodes},
    {Type::Paint, clearPaintNode},
    {Type::HoneyJar, clearHoneyJarNode},
    {Type::ColoredBox, clearColoredBoxMatchingNodes},
    {Type::Birdhouse, clearBirdhouseMatchingNodes},
    {Type::Dice, clearDiceMatchingNodes},
    {Type::FireworkBox, clearFireworkBoxNode},
    {Type::Mirror, clearMirrorNode},
    {Type::Popcorn, clearPopcornNode},
    {Type::Popper, clearPopperNode},
    {Type::DoughnutPlatter, clearDoughnutPlatterNode},
    {Type::Key, clearKeyNode},
    {Type::ChemicalBeaker, clearChemicalBeakerNode},
    {Type::PlantSculpture, clearPlantSculptureNode},
    {Type::BigFishBox, clearBigFishBoxNode},
    {Type::SmallFishBox, clearSmallFishBoxMatchingNodes},
    {Type::ChickKnight, clearChickKnightNode},
};

}  // namespace

void clearMatchingGroup(Board& board, MatchingGroup& group) {
    Piles piles;
    // Nodes join their pile in the group's order, and a pile exists only once it has a node, so a
    // rule never gets an empty list.
    for (ElementNode* node : group.getNormalMatchingNodes()) piles[pileOf(*node->getElementData())].push_back(node);

    for (const Rule& rule : kRules) rule.apply(board, group, piles);

    // No hit harms these kinds, and a claim that stayed on them would freeze them.
    for (const auto& [pile, nodes] : piles) std::ranges::for_each(nodes, ignoreHit);
}

}  // namespace plumvale
