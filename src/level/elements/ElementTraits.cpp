/*
 * Answers what is the same for every element of a type, from a table fixed at compile time. The
 * rows of `kElementTraits` are written for reading, in no required order; `kTraitsByType` then
 * indexes them by type number, so that `traitsOf` finds a row without a search. A number without a
 * row, inside the index or beyond it, leads to `kUnknownKind`. The references handed out point to
 * constants that last as long as the program, so callers may keep them.
 */
#include "level/elements/ElementTraits.h"

#include <array>

namespace plumvale {
namespace {

using enum ElementTraits::Flag;
using Type = ElementType;
using Lock = LockRule;
using Hit = NeighborHit;
using Goal = GoalType;
using Count = GeneratorType;

// Shorthand for rows that stop all three. It is a plain int for use in the flags column, not a
// `Flag` to pass to `has`, which would be true as soon as one of the bits matched.
constexpr int kStopsCovers = kStopsWater | kStopsGrass | kStopsCarpet;

// The last three columns may be left out and then mean `None`. They are filled by position, so a
// row that needs a later one must spell out those before it: `Soda` writes `Goal::None,
// Count::None` to reach its blanket. Rows come before columns in the size, so `DrinkSpawner` with
// 2, 1 is two cells high and one wide. Flags of 0 mean that the kind neither falls nor matches and
// stops no cover.
constexpr ElementTraits kElementTraits[] = {
    // type, rows, columns, flags, lock rule, damaged by, goal, counted as, blanket
    {Type::Item, 1, 1, kFalls | kMatches, Lock::Piece, Hit::Never},
    {Type::Drink, 1, 1, kFalls, Lock::Never, Hit::Never, Goal::Drink, Count::Drink},
    {Type::Paw, 1, 1, kFalls | kMatches, Lock::Piece, Hit::Never, Goal::None, Count::Paw},
    {Type::Animal, 1, 1, kIndestructible | kStopsCovers, Lock::Never, Hit::Never},
    {Type::Chest, 1, 1, kIndestructible | kStopsCovers, Lock::Never, Hit::Never, Goal::Chest},
    {Type::Windmill, 1, 1, kFalls | kMatches, Lock::Piece, Hit::Never, Goal::None, Count::Windmill},
    {Type::Crate, 1, 1, kClearedWhole | kStopsWater, Lock::Never, Hit::LineOrTarget, Goal::Crate},
    {Type::Coconut, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::Line, Goal::Coconut, Count::Coconut,
     BlanketType::Coconut},
    {Type::GrapeJam, 1, 1, kClearedWhole | kStopsWater, Lock::Obstacle, Hit::Any},
    {Type::PeachPlatter, 2, 2, 0, Lock::Never, Hit::Line, Goal::PeachPlatter},
    {Type::Cherry, 1, 1, kClearedWhole | kStopsWater, Lock::Never, Hit::Any, Goal::Cherry},
    {Type::ItemSpawner, 1, 1, kStopsCovers, Lock::Never, Hit::LineOrTarget},
    {Type::FireBalloon, 1, 1, 0, Lock::Never, Hit::LineOrTarget},
    {Type::MysteryBox, 1, 1, kClearedWhole, Lock::Never, Hit::LineOrTarget},
    {Type::Bowknot, 1, 1, kClearedWhole, Lock::Never, Hit::LineOrTarget},
    {Type::Plane, 1, 1, kIndestructible, Lock::Never, Hit::Never},
    {Type::BubbleSpawner, 1, 1, kStopsCovers, Lock::Never, Hit::LineOrTarget},
    {Type::Jar, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget, Goal::Jar, Count::Jar,
     BlanketType::Jar},
    {Type::Vacuum, 1, 1, kStopsCovers, Lock::Never, Hit::LineOrTarget},
    {Type::DrinkSpawner, 2, 1, 0, Lock::Never, Hit::Line},
    {Type::Bucket, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget},
    {Type::FlowerBud, 1, 1, 0, Lock::Never, Hit::LineOrTarget, Goal::Flower},
    {Type::Flower, 1, 1, kIndestructible, Lock::Never, Hit::Never, Goal::Flower},
    {Type::Pinata, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::Line, Goal::None, Count::Pinata},
    {Type::Candy, 1, 1, kFalls, Lock::Obstacle, Hit::Line, Goal::Candy},
    {Type::Rabbit, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget, Goal::Rabbit, Count::Rabbit},
    {Type::Firecracker, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::Line, Goal::None, Count::Firecracker},
    {Type::Soda, 1, 1, 0, Lock::Never, Hit::LineOrTarget, Goal::None, Count::None, BlanketType::Soda},
    {Type::Watch, 1, 1, kFalls, Lock::Obstacle, Hit::Line, Goal::None, Count::Watch},
    {Type::Spool, 1, 1, kIndestructible, Lock::Never, Hit::Never, Goal::Spool},
    {Type::BoomBox, 2, 2, 0, Lock::Never, Hit::Line},
    {Type::Hose, 1, 1, 0, Lock::Never, Hit::LineOrTarget},
    {Type::CrackerBox, 1, 1, kClearedWhole, Lock::Obstacle, Hit::LineOrTarget},
    {Type::MagicOrb, 1, 1, kStopsWater | kStopsGrass, Lock::Never, Hit::LineOrTarget},
    {Type::Paint, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget},
    {Type::HoneyJar, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget, Goal::None, Count::HoneyJar},
    {Type::ColoredBox, 1, 1, kClearedWhole, Lock::Never, Hit::LineOrTarget, Goal::ColoredBox},
    {Type::Birdhouse, 1, 1, 0, Lock::Never, Hit::LineOrTarget},
    {Type::Dice, 1, 1, kFalls | kMatches | kClearedWhole, Lock::Piece, Hit::Never, Goal::Dice, Count::Dice,
     BlanketType::Dice},
    {Type::FireworkBox, 1, 1, kClearedWhole, Lock::Obstacle, Hit::LineOrTarget},
    {Type::Mirror, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget, Goal::None, Count::Mirror},
    {Type::Popper, 1, 1, 0, Lock::Never, Hit::Line},
    {Type::Popcorn, 1, 1, kFalls, Lock::Never, Hit::LineOrTarget, Goal::Popcorn},
    {Type::DoughnutPlatter, 2, 2, 0, Lock::Never, Hit::LineOrTarget, Goal::DoughnutPlatter},
    {Type::Key, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget, Goal::None, Count::Key},
    {Type::ChemicalShelf, 2, 2, kIndestructible, Lock::Never, Hit::Never},
    {Type::ChemicalBeaker, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::LineOrTarget, Goal::None,
     Count::ChemicalBeaker},
    {Type::PlantSculpture, 2, 2, 0, Lock::Never, Hit::LineOrTarget},
    {Type::BigFishBox, 2, 2, 0, Lock::Never, Hit::LineOrTarget},
    {Type::SmallFishBox, 1, 1, 0, Lock::Never, Hit::LineOrTarget, Goal::SmallFishBox},
    {Type::ChickKnight, 1, 1, kFalls | kClearedWhole, Lock::Obstacle, Hit::Never, Goal::ChickKnight,
     Count::ChickKnight},
};

// Must stand before `kTraitsByType`, which takes its address. Its own type, -1, lies outside the
// index, so looking that up leads back here.
constexpr ElementTraits kUnknownKind = {Type{-1}, 1, 1, kFalls, Lock::Never, Hit::Never};

constexpr auto kTraitsByType = [] {
    // The size relies on `ChickKnight` having the highest number of all the rows. A row with a
    // higher one would index past the end, which a constant expression does not allow, so the
    // build stops. A higher number without a row compiles and gets the unknown traits, so move
    // this bound when a kind is added after it.
    std::array<const ElementTraits*, toInt(Type::ChickKnight) + 1> table{};
    // Filling every slot first means that gaps in the numbering never leave a null pointer, which
    // is why `traitsOf` dereferences without a test.
    table.fill(&kUnknownKind);
    // With two rows for one type, the later would silently win.
    for (const ElementTraits& traits : kElementTraits) table[toInt(traits.type)] = &traits;
    return table;
}();

}  // namespace

const ElementTraits& traitsOf(ElementType type) {
    // A negative number turns into a huge unsigned one, so the single comparison below covers both
    // ends: -1 becomes the largest `size_t` and fails it.
    const auto index = static_cast<std::size_t>(type);
    return index < kTraitsByType.size() ? *kTraitsByType[index] : kUnknownKind;
}

}  // namespace plumvale
