#pragma once

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "core/Prelude.h"

// The vocabulary of the match board. Level files, saves and frame names hold these numbers: never renumber one.

namespace vantor2d {
class VTArray;
class VTDictionary;
}  // namespace vantor2d

namespace plumvale {

/// The number behind an enumerator, for files and frame names.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

enum class LevelType { Main = 1, Challenge, Unlimited, DreamLadder };

enum class LevelDifficulty { Normal = 1, Hard, SuperHard };

enum class ElementType {
    Item = 0,  ///< A coloured piece, plain or special; without a colour, the placeholder of an empty cell.
    Drink = 1,
    Paw = 3,
    Animal = 4,
    Chest = 5,
    Windmill = 6,
    Crate = 11,
    Coconut = 12,
    GrapeJam = 13,
    PeachPlatter = 14,
    Cherry = 15,
    ItemSpawner = 16,
    FireBalloon = 17,
    MysteryBox = 18,
    Bowknot = 19,
    Plane = 20,
    BubbleSpawner = 21,
    Jar = 22,
    Vacuum = 23,
    DrinkSpawner = 24,
    Bucket = 25,
    FlowerBud = 26,
    Flower = 27,
    Pinata = 28,
    Candy = 29,
    Rabbit = 30,
    Firecracker = 31,
    Soda = 32,
    Watch = 33,
    Spool = 34,
    BoomBox = 35,
    Hose = 36,
    CrackerBox = 37,
    MagicOrb = 38,
    Paint = 39,
    HoneyJar = 40,
    ColoredBox = 41,
    Birdhouse = 42,
    Dice = 43,
    FireworkBox = 44,
    Mirror = 45,
    Popper = 46,
    Popcorn = 47,
    DoughnutPlatter = 48,
    Key = 50,
    ChemicalShelf = 51,
    ChemicalBeaker = 52,
    PlantSculpture = 53,
    BigFishBox = 54,
    SmallFishBox = 55,
    ChickKnight = 56,
};

enum class ColorValue {
    Unset = 0,  ///< In a level file: draw a colour when the level starts.
    Red = 1,
    Blue,
    Yellow,
    Green,
    Purple,
    Orange,
    None = 7,  ///< Matches nothing.
};

inline constexpr std::array kPieceColors = {ColorValue::Red,   ColorValue::Blue,   ColorValue::Yellow,
                                            ColorValue::Green, ColorValue::Purple, ColorValue::Orange};

constexpr bool isPieceColor(ColorValue color) {
    return color >= ColorValue::Red && color <= ColorValue::Orange;
}

/// A slot of a list of colours; one outside the list reads as `None` and cannot be set.
inline ColorValue colorAt(const std::vector<ColorValue>& colors, int index) {
    return index >= 0 && index < std::ssize(colors) ? colors[index] : ColorValue::None;
}

inline void setColorAt(std::vector<ColorValue>& colors, int index, ColorValue color) {
    if (index >= 0 && index < std::ssize(colors)) colors[index] = color;
}

enum class EffectType {
    None = 0,
    Row = 1,
    Column,
    Bomb,
    Butterfly,
    Rainbow,
    Coloring,

    // What two swapped specials become for the moment of their explosion.
    Cross = 10,
    SuperCross,
    SuperBomb,
    ButterflyRow = 41,
    ButterflyColumn,
    ButterflyBomb,
    DoubleButterfly,
    SuperExplode = 50,
    RainbowStripe,
    RainbowBomb,
    RainbowButterfly,
    SuperColoring = 60,
    ColoringStripe,
    ColoringBomb,
    ColoringButterfly,
};

enum class LockedType {
    None = 0,
    Chain = 1,
    ToughGrass = 2,  ///< Hides the piece; only a line match beside it cuts it.
    Grass = 3,       ///< Hides the piece; any hit beside it cuts it.
    Ice = 4,         ///< The one lock that falls with its piece.
    CrossChain = 5,  ///< A chain with another look.
    Ufo = 8,
    Thread = 9,  ///< Ties a piece to a spool.
};

/// The layers that a lock can have, each with its own look; none for a kind that does not exist.
constexpr int mostLockLayers(LockedType type) {
    constexpr int kThickest = 5;
    constexpr int kDouble = 2;
    switch (type) {
        case LockedType::ToughGrass:
        case LockedType::Grass: return kThickest;
        case LockedType::Chain:
        case LockedType::Ice:
        case LockedType::CrossChain:
        case LockedType::Ufo: return kDouble;
        case LockedType::Thread: return 1;
        case LockedType::None: break;
    }
    return 0;
}

/// As many stages of a barrier as its looks can show; the other kinds keep the value that a level file gives them.
constexpr int barrierStagesShown(ElementType type, int value) {
    constexpr int kStacked = 5;
    constexpr int kWholeNut = 3;
    switch (type) {
        case ElementType::Crate:
        case ElementType::Cherry: return std::min(value, kStacked);
        case ElementType::Coconut: return std::min(value, kWholeNut);
        case ElementType::GrapeJam: return std::min(value, 1);
        default: return value;
    }
}

/// What lies on a tile. The cloud is a top cover: it lies over the element, the others under it.
enum class CoverType { None = 0, Ice, Carpet, Water, Grass, Cloud = 11 };

/// As many layers of a cover as its looks can show; the others keep what a level file gives them.
constexpr int coverLayersShown(CoverType type, int layers) {
    constexpr int kIceLooks = 3;
    constexpr int kGrassLooks = 2;
    switch (type) {
        case CoverType::Ice: return std::min(layers, kIceLooks);
        case CoverType::Grass: return std::min(layers, kGrassLooks);
        default: return layers;
    }
}

/// The overlay that holds an element in place.
enum class CoveredType { None = 0, Blanket, Louvers, Tarp, Coffer };

enum class TileType {
    None = 0,
    Entrance,  ///< New pieces enter the board here.
    Exit,      ///< Drinks leave the board here.
    Normal,
};

enum class WallType { None = 0, Pipe, Rope };

enum class PortalType { Exit = 1, Enter };

enum class LouversType { Single = 1, Double };

/// Named by long side and short side.
enum class PopsicleType { None = 0, Size2x1, Size3x2, Size4x3, Size2x2, Size3x3, Size4x4 };

/// What a blanket collects.
enum class BlanketType { None = 0, Red, Blue, Yellow, Green, Purple, Orange, Coconut, Jar, Soda, Dice };

enum class CrackerBoxStatus { Open = 0, Closed };

enum class GoalType {
    None = 0,
    Red = 1,
    Blue,
    Yellow,
    Green,
    Purple,
    Orange,
    Drink = 7,
    Coconut = 8,
    PeachPlatter = 9,
    Popsicle = 11,
    Cherry = 12,
    Chest = 13,
    Carpet = 14,
    FireBalloon = 15,
    Bubble = 16,
    Jar = 17,
    Water = 18,
    Flower = 19,
    Candy = 20,
    Rabbit = 21,
    Soda = 22,
    Spool = 23,
    Hose = 24,
    CrackerBox = 25,
    ColoredBox = 26,
    Birdhouse = 27,
    Dice = 28,
    Popcorn = 29,
    DoughnutPlatter = 30,
    Ufo = 31,
    Grass = 32,
    SmallFishBox = 33,
    ChickKnight = 34,
    Crate = 35,

    // Scored or flown like goals, but no level asks for them.
    AnimalStep = 50,
    Moves = 100,
};

/// What a generator can drop; also the kinds whose number on the board the level counts.
enum class GeneratorType {
    None = 0,
    Drink = 1,
    Paw = 2,
    Coconut = 3,
    Butterfly = 4,
    Row = 5,
    Column = 6,
    Bomb = 7,
    Rainbow = 8,
    Coloring = 9,
    Item = 10,
    Windmill = 11,
    IceItem = 12,  ///< As a count: every element in ice.
    IcePaw = 13,
    IceWindmill = 14,
    Jar = 15,
    BubbleItem = 16,  ///< As a count: every element in a bubble.
    BubblePaw = 17,
    BubbleWindmill = 18,
    Pinata = 19,
    Rabbit = 20,
    Firecracker = 21,
    Watch = 22,
    RedPaint = 23,
    BluePaint,
    YellowPaint,
    GreenPaint,
    PurplePaint,
    OrangePaint,
    HoneyJar = 29,
    Dice = 30,
    Mirror = 31,
    Popcorn = 32,  ///< Counted, never dropped.
    Key = 33,
    ChemicalBeaker = 34,
    ChickKnight = 35,
};

enum class MysteryBoxRewardType {
    None = 0,
    Row = 1,
    Column,
    Bomb,
    Butterfly,
    Rainbow,
    Coloring,
    IceLock = 11,
    Windmill = 13,
    Coconut,
    HoneyJar,
    Dice,
    Mirror,
};

enum class MoveStatus { Still = 0, Entering, Falling, Swapping };

enum class MatchStatus {
    None = 0,
    Gathered,          ///< Part of a cascade match; it may still fall.
    Actioning,         ///< Its clear handler is running.
    Targeted,          ///< Something is flying at it.
    Matched,           ///< Claimed by a match group.
    Exploding,         ///< A special that is going off.
    DelayedExplosion,  ///< A special that waits for its turn.
    Changing,          ///< A rainbow or a colouring is turning it into something else.
    Cleared,
};

/// How an element was picked for clearing.
enum class MatchingType {
    None = 0,
    Line,       ///< A line match, or the swapped pair of a combination.
    Explosion,  ///< Reached by a row, column or area blast.
    Target,     ///< Aimed at by an effect or a booster.
};

enum class BoosterType {
    None = 0,

    // Chosen before the level.
    StripesAndBomb = 1,
    Rainbow,
    DoubleButterfly,

    // Used on the board.
    Hammer = 4,
    Sledgehammer,
    Swap,

    // Extra moves, which the player never holds in stock.
    PlayOnMoves = 7,
    StartMoves,
};

inline constexpr std::array kPreBoosterTypes = {BoosterType::StripesAndBomb, BoosterType::Rainbow,
                                                BoosterType::DoubleButterfly};
inline constexpr std::array kInLevelBoosterTypes = {BoosterType::Hammer, BoosterType::Sledgehammer, BoosterType::Swap};
inline constexpr std::array kBoosterTypes = {BoosterType::StripesAndBomb,  BoosterType::Rainbow,
                                             BoosterType::DoubleButterfly, BoosterType::Hammer,
                                             BoosterType::Sledgehammer,    BoosterType::Swap};

/// A free special that comes with a play-on. `RowCol` is a stripe whose direction is still to be drawn.
enum class ExtraBoosterType { None = 0, RowCol = 2, Bomb, Butterfly, Rainbow, Coloring, Row, Column };

// Strengths: the stages, layers or hits that something has left.
using ElementValue = int;
using LockedValue = int;
using CoverValue = int;
using WallValue = int;
using TarpRopeValue = int;

/// A strength after one more hit.
constexpr int wornDown(int strength) {
    return strength > 0 ? strength - 1 : strength;
}

/// The goal that collects pieces of a colour; none for anything but a piece colour.
constexpr GoalType goalOfColor(ColorValue color) {
    return isPieceColor(color) ? GoalType{toInt(color)} : GoalType::None;
}

constexpr BlanketType blanketOfColor(ColorValue color) {
    return isPieceColor(color) ? BlanketType{toInt(color)} : BlanketType::None;
}

constexpr GeneratorType paintGeneratorOfColor(ColorValue color) {
    if (!isPieceColor(color)) return GeneratorType::None;
    return GeneratorType{toInt(GeneratorType::RedPaint) + toInt(color) - toInt(ColorValue::Red)};
}

}  // namespace plumvale
