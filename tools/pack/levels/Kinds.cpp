/*
 * Finds out which kinds a level holds and keeps, for each, the lowest level number that has it.
 * Control runs from learnFrom through every cell to addKindsOf, which reads the digits of the
 * element and the parts of the tile, and the conveyor and tall board checks then look at the level
 * as a whole. Feed in the levels with learnFrom before asking knows or levelOf.
 */
#include "pack/levels/Kinds.h"

#include <cstdlib>

namespace pack {
namespace {

// The parts of an element's number, read from the right: two digits of type, then value, colour, lock and its layers.
constexpr int kLockPlace = 10000;
constexpr int kChainLock = 1;
constexpr int kIceLock = 4;

constexpr int kDrinkType = 1;
constexpr int kCrateType = 11;
constexpr int kCoconutType = 12;
constexpr int kGrapeJamType = 13;

constexpr int kCoverPart = 1;
constexpr int kTopCoverPart = 2;
constexpr int kGravityPart = 3;
constexpr int kCarpetCover = 2;
constexpr int kWaterCover = 3;
constexpr int kGrassCover = 4;
constexpr int kCloud = 11;

constexpr std::size_t kWindowRows = 9;

// One cell can add several kinds. The element 43012 has type 12, a coconut, and 43012 / 10000 % 10
// = 4, an ice lock.
void addKindsOf(const LevelDraft::Cell& cell, auto&& add) {
    const long element = std::atol(cell.element.c_str());
    switch (cell.elementType()) {
        case kDrinkType: add(Kind::Drink); break;
        case kCrateType: add(Kind::Crate); break;
        case kCoconutType: add(Kind::Coconut); break;
        case kGrapeJamType: add(Kind::GrapeJam); break;
        default: break;
    }
    if (cell.isInBubble()) add(Kind::Bubble);
    if (element / kLockPlace % 10 == kChainLock) add(Kind::Chain);
    if (element / kLockPlace % 10 == kIceLock) add(Kind::IceLock);
    switch (cell.tilePart(kCoverPart)) {
        case kCarpetCover: add(Kind::Carpet); break;
        case kWaterCover: add(Kind::Water); break;
        case kGrassCover: add(Kind::Grass); break;
        default: break;
    }
    if (cell.tilePart(kTopCoverPart) == kCloud) add(Kind::Cloud);
    if (cell.tilePart(kGravityPart) != 0) add(Kind::SidewaysGravity);
}

}  // namespace

void Introductions::learnFrom(std::int64_t number, const LevelDraft& level) {
    const auto add = [&](Kind kind) {
        std::optional<std::int64_t>& first = first_[static_cast<std::size_t>(kind)];
        // The lower number wins, so levels may be learned in any order and more than once.
        if (!first || *first > number) first = number;
    };
    for (const auto& row : level.cells()) {
        for (const LevelDraft::Cell& cell : row) addKindsOf(cell, add);
    }
    const Json more = level.source()["more"];
    if (!more.isNull() && !more["i"].isNull()) add(Kind::Conveyor);
    // Nine rows still fit the window; the tenth makes the board tall.
    if (level.cells().size() > kWindowRows) add(Kind::TallBoard);
}

bool Introductions::knows(Kind kind, std::int64_t number) const {
    const std::optional<std::int64_t> first = levelOf(kind);
    // A kind that no level has shown has no number and is unknown at every level.
    return first && *first <= number;
}

std::optional<std::int64_t> Introductions::levelOf(Kind kind) const {
    return first_[static_cast<std::size_t>(kind)];
}

}  // namespace pack
