#pragma once

#include "core/Prelude.h"

namespace plumvale {

/// The layers of the board, back to front. A node's row and column are added to its layer's number.
enum class TileBoardZOrder {
    // Under the elements
    Background = 10'000,
    Grid = 20'000,  ///< The editor's lines between the cells.
    AnimalPath = 30'000,
    Conveyor = 40'000,
    MovableTile = 50'000,
    Popsicle = 60'000,
    SpreadingWater = 70'000,
    Cover = 80'000,
    TileFlash = 90'000,

    // Elements at rest
    Element = 100'000,  ///< Every kind without a layer of its own, portal copies, ribbons and threads.
    Paw = 200'000,
    PeachPlatter = 300'000,
    ItemSpawner = 400'000,
    FireBalloon = 500'000,
    Plane = 600'000,
    MysteryBox = 700'000,
    Bowknot = 800'000,
    GrapeJam = 900'000,
    BubbleSpawner = 1'000'000,
    Jar = 1'100'000,
    Vacuum = 1'200'000,
    Flower = 1'300'000,
    ActingFlower = 1'310'000,
    DrinkSpawner = 1'400'000,
    Pinata = 1'500'000,
    Rabbit = 1'600'000,
    Firecracker = 1'700'000,
    Soda = 1'800'000,
    Bucket = 1'900'000,
    CrackerBox = 2'000'000,
    ActingCrackerBox = 2'010'000,
    Hose = 2'100'000,
    MagicOrb = 2'200'000,
    Paint = 2'300'000,
    HoneyJar = 2'400'000,
    ActingHoneyJar = 2'410'000,
    ColoredBox = 2'500'000,
    Dice = 2'600'000,
    FireworkBox = 2'700'000,
    Mirror = 2'800'000,
    Popcorn = 2'900'000,
    Popper = 3'000'000,
    DoughnutPlatter = 3'100'000,
    Key = 3'200'000,
    ChemicalShelf = 3'300'000,
    ChemicalBeaker = 3'400'000,
    PlantSculpture = 3'500'000,
    BigFishBox = 3'600'000,
    SmallFishBox = 3'700'000,
    ChickKnight = 3'800'000,

    // Over the elements
    Moving = 8'000'000,
    Lock = 9'000'000,
    Hint = 10'000'000,
    Waiting = 10'200'000,  ///< The clipping node, and in it the new pieces that wait above their entrance.
    Rope = 10'300'000,
    Pipe = 10'400'000,
    TopCover = 10'500'000,
    BreakingTopCover = 10'510'000,
    Blanket = 10'600'000,
    Tarp = 10'610'000,
    Louvers = 10'700'000,
    Coffer = 10'710'000,
    ClearingChickKnight = 10'800'000,
    Entrance = 10'900'000,
    Exit = 11'000'000,
    Portal = 11'100'000,
    PortalEnterParticle = 11'110'000,
    PortalExitParticle = 11'120'000,
    Animal = 11'200'000,
    Top = 20'000'000,
};

/// The z-order of a node on that cell. Within a layer, nodes further right draw in front, and so do higher rows, except
/// for the things that reach up over their neighbours.
constexpr int tileZOrder(TileBoardZOrder layer, int row, int col) {
    using enum TileBoardZOrder;
    constexpr int kRowSpan = 100;
    const bool lowerInFront = layer == Flower || layer == ActingFlower || layer == ActingCrackerBox ||
                              layer == TopCover || layer == BreakingTopCover;
    return static_cast<int>(layer) + col + (lowerInFront ? row : kRowSpan - row);
}

}  // namespace plumvale
