/*
 * Holds the table that says how the editor's tools put each kind of element on a cell. A row may
 * carry an in-place change, which edits the element already there and returns whether it applied,
 * and a maker, which builds a new config for a row and column. Both get the tool state as an
 * argument when they run. Small factories build the functions that many rows share, while kinds
 * with more than one setting bring lambdas of their own. The table is built once, and kindRowOf
 * finds a row in it.
 */
#include "editor/canvas/ElementKindRows.h"

#include "editor/canvas/PaletteIcons.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/CountingCfgs.h"
#include "level/config/kinds/TargetingCfgs.h"

namespace plumvale {
namespace {

using enum ElementType;
using P = ElementKindRow;
using Icon = ElementKindRow::Icon;

constexpr float kLargeIconScale = 0.5f;

// Without a colour argument the colour is set to Unset explicitly. The kind has to be one that
// createKindCfg can build, as its result is used at once.
ElementDataCfg* kindWith(int row, int col, ElementType kind, int value, ColorValue color = ColorValue::Unset) {
    ElementDataCfg* cfg = createKindCfg(row, col, kind);
    cfg->setElementValue(value);
    cfg->setColorValue(color);
    return cfg;
}

// The three kinds that can turn into one another in place, because recolour changes the kind
// together with the colour.
bool isPiece(const ElementDataCfg& element) {
    const ElementType type = element.getElementType();
    return type == Item || type == Paw || type == Windmill;
}

/// A piece, paw or windmill piece becomes `kind` of that colour, keeping what else it has.
P::InPlace recolour(ElementType kind, int EditerToolState::*color) {
    // Captures which field to read, not its value. The table is built a single time, so a captured
    // value would stay at whatever colour was selected then.
    return [kind, color](ElementDataCfg& current, const EditerToolState& tools) {
        // Returns before anything is written, so an element of another kind is left untouched.
        if (!isPiece(current)) return false;
        current.setElementType(kind);
        current.setColorValue(static_cast<ColorValue>(tools.*color));
        // Only an Item keeps its effect. Painting an Item that has one with another colour leaves
        // the effect alone; turning it into a Paw clears it.
        if (kind != Item) current.setEffectType(EffectType::None);
        return true;
    };
}

// The maker that goes with recolour: a new element with value 1 and the colour selected at the
// time of the call.
P::Make coloured(ElementType kind, int EditerToolState::*color) {
    return [kind, color](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
        return kindWith(row, col, kind, 1, static_cast<ColorValue>(tools.*color));
    };
}

/// The same kind takes the value; anything else is replaced by the kind with it.
P::InPlace sameKindValue(ElementType kind, int EditerToolState::*value) {
    return [kind, value](ElementDataCfg& current, const EditerToolState& tools) {
        // With the crate tool at 3, a crate of value 1 becomes one of 3 and keeps its other
        // settings; a coconut gives false and is not changed.
        if (current.getElementType() != kind) return false;
        current.setElementValue(tools.*value);
        return true;
    };
}

// The maker that goes with sameKindValue. It reads the same field, so a new element and a changed
// one end up with the same value; the colour stays Unset.
P::Make valued(ElementType kind, int EditerToolState::*value) {
    return [kind, value](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
        return kindWith(row, col, kind, tools.*value);
    };
}

// For kinds whose value the palettes do not offer. Here the number itself is captured, as it never
// changes.
P::Make fixedValue(ElementType kind, int value) {
    return [kind, value](int row, int col, const EditerToolState&, EditerLevelCfg&) {
        return kindWith(row, col, kind, value);
    };
}

/// The same kind stays as it is.
P::InPlace keepSameKind(ElementType kind) {
    // Reports success without writing anything, so an element of this kind counts as dealt with
    // and keeps all its settings.
    return [kind](ElementDataCfg& current, const EditerToolState&) { return current.getElementType() == kind; };
}

ElementDataCfg* thrower(int row, int col, ElementType kind, int value, ColorValue color, int spawnCount) {
    ElementDataCfg* cfg = kindWith(row, col, kind, value, color);
    // The spawn count exists only on ThrowerDataCfg. For a config of another class the count is
    // left out, and the element is returned with its value and colour.
    if (auto* throwing = dynamic_cast<ThrowerDataCfg*>(cfg)) throwing->setSpawnCount(spawnCount);
    return cfg;
}

const std::vector<ElementKindRow>& kindRows() {
    // Built on the first call and constant from then on, so the row pointers that kindRowOf hands
    // out stay valid. Where a row has both functions, the in-place change comes first and the
    // maker second.
    static const std::vector<ElementKindRow> rows = {
        {Item, P::kNothing, false, true, recolour(Item, &EditerToolState::itemColor),
         coloured(Item, &EditerToolState::itemColor)},
        {Drink, P::kNothing, false, true, keepSameKind(Drink), fixedValue(Drink, 1)},
        {Paw, P::kNothing, false, true, recolour(Paw, &EditerToolState::pawColor),
         coloured(Paw, &EditerToolState::pawColor), Icon{}, "脚印"},
        {Animal, P::kCoverAndPopsicle | P::kTopCover, false, true, nullptr, fixedValue(Animal, 1)},
        {Chest, P::kCoverAndPopsicle | P::kTopCover, false, true, nullptr, fixedValue(Chest, 1)},
        {Windmill, P::kNothing, false, true, recolour(Windmill, &EditerToolState::windmillColor),
         coloured(Windmill, &EditerToolState::windmillColor), Icon{}, "风车"},
        {Crate, P::kWaterCover, false, true, sameKindValue(Crate, &EditerToolState::crateValue),
         valued(Crate, &EditerToolState::crateValue)},
        {Coconut, P::kNothing, false, true, sameKindValue(Coconut, &EditerToolState::coconutValue),
         valued(Coconut, &EditerToolState::coconutValue)},
        {GrapeJam, P::kWaterCover, false, true, sameKindValue(GrapeJam, &EditerToolState::grapeJamValue),
         valued(GrapeJam, &EditerToolState::grapeJamValue)},
        {Cherry, P::kWaterCover, false, true, sameKindValue(Cherry, &EditerToolState::cherryValue),
         valued(Cherry, &EditerToolState::cherryValue)},
        {ItemSpawner, P::kCoverAndPopsicle, true, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             if (current.getElementType() != ItemSpawner) return false;
             // The colour is the spawner's only setting here, so its value and everything else
             // stay as they were.
             current.setColorValue(static_cast<ColorValue>(tools.itemSpawnColor));
             return true;
         },
         coloured(ItemSpawner, &EditerToolState::itemSpawnColor)},
        {FireBalloon, P::kNothing, true, true, keepSameKind(FireBalloon), fixedValue(FireBalloon, 1)},
        {MysteryBox, P::kNothing, false, true, sameKindValue(MysteryBox, &EditerToolState::mysteryBoxValue),
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg& level) -> ElementDataCfg* {
             // The level makes this box itself and may return null, which is passed on: whoever
             // calls this maker has to expect no element.
             ElementDataCfg* box = level.createNewMysteryBoxDataCfg(row, col);
             if (box) box->setElementValue(tools.mysteryBoxValue);
             return box;
         }},
        {Bowknot, P::kTopCover, true, true, sameKindValue(Bowknot, &EditerToolState::bowknotValue),
         valued(Bowknot, &EditerToolState::bowknotValue), Icon{nullptr, 5}},
        {BubbleSpawner, P::kCoverAndPopsicle, true, true, keepSameKind(BubbleSpawner), fixedValue(BubbleSpawner, 1)},
        {Jar, P::kNothing, false, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             // Checked before the two writes, so colour and value change together or not at all.
             if (current.getElementType() != Jar) return false;
             current.setColorValue(static_cast<ColorValue>(tools.jarColor));
             current.setElementValue(tools.jarValue);
             return true;
         },
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             return kindWith(row, col, Jar, tools.jarValue, static_cast<ColorValue>(tools.jarColor));
         }},
        {Vacuum, P::kCoverAndPopsicle, true, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             // Compares without writing. A vacuum that already faces the selected way is accepted
             // as it is; one that faces another way gives false, so it is not turned in place.
             return current.getElementType() == Vacuum &&
                    current.getDirectionType() == static_cast<DirectionType>(tools.vacuumDirection);
         },
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             ElementDataCfg* cfg = kindWith(row, col, Vacuum, 1);
             // kindWith takes no direction, so it is added to the finished config.
             cfg->setDirectionType(static_cast<DirectionType>(tools.vacuumDirection));
             return cfg;
         },
         Icon{nullptr, 1, DirectionType::Up}},
        {Bucket, P::kNothing, false, true, sameKindValue(Bucket, &EditerToolState::bucketValue),
         valued(Bucket, &EditerToolState::bucketValue)},
        {FlowerBud, P::kNothing, true, true, nullptr,
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             // The row is found under FlowerBud, but the kind created is the one in
             // flowerElementType. The tool's flowerValue is stored as the colour, while the
             // element's value is always 1.
             return kindWith(row, col, static_cast<ElementType>(tools.flowerElementType), 1,
                             static_cast<ColorValue>(tools.flowerValue));
         }},
        {Pinata, P::kNothing, false, true, sameKindValue(Pinata, &EditerToolState::pinataValue),
         valued(Pinata, &EditerToolState::pinataValue), Icon{nullptr, 3}},
        {Candy, P::kNothing, false, true, nullptr, fixedValue(Candy, 1)},
        {Rabbit, P::kNothing, false, true, sameKindValue(Rabbit, &EditerToolState::rabbitValue),
         valued(Rabbit, &EditerToolState::rabbitValue)},
        {Firecracker, P::kNothing, false, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             if (current.getElementType() != Firecracker) return false;
             // The level is kept as the element's value. Unlike a vacuum, an existing firecracker
             // takes a new direction in place.
             current.setElementValue(tools.firecrackerLevel);
             current.setDirectionType(static_cast<DirectionType>(tools.firecrackerDirection));
             return true;
         },
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             ElementDataCfg* cfg = kindWith(row, col, Firecracker, tools.firecrackerLevel);
             cfg->setDirectionType(static_cast<DirectionType>(tools.firecrackerDirection));
             return cfg;
         },
         Icon{nullptr, 2, DirectionType::Up}},
        {Watch, P::kNothing, false, true, nullptr,
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) -> ElementDataCfg* {
             // The moves go in through the class's own create function. With no in-place change in
             // the row, an existing watch is not edited here.
             return WatchDataCfg::create(row, col, tools.watchMoves);
         },
         Icon{"Item/Watch/bg.png"}},
        {Spool, P::kNothing, false, false, keepSameKind(Spool), fixedValue(Spool, 1), Icon{"Item/Spool.png"}},
        {CrackerBox, P::kNothing, true, true, nullptr,
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             // The status is kept as a colour: 0 gives Red and any other number Green.
             return kindWith(row, col, CrackerBox, tools.crackerBoxValue,
                             tools.crackerBoxStatus ? ColorValue::Green : ColorValue::Red);
         },
         Icon{nullptr, 3}},
        {MagicOrb, P::kCoverAndPopsicle, true, false, nullptr, fixedValue(MagicOrb, 1)},
        {Paint, P::kNothing, false, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             // The cast is needed to reach the spawn count. Kind and cast are both checked before
             // the first write, so a refusal never leaves a half-changed element.
             auto* paint = dynamic_cast<ThrowerDataCfg*>(&current);
             if (current.getElementType() != Paint || !paint) return false;
             current.setElementValue(tools.paintValue);
             current.setColorValue(static_cast<ColorValue>(tools.paintColor));
             paint->setSpawnCount(tools.paintCount);
             return true;
         },
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             // Sets the same three settings as the in-place change: value, colour and count. A
             // setting added to one belongs in the other as well.
             return thrower(row, col, Paint, tools.paintValue, static_cast<ColorValue>(tools.paintColor),
                            tools.paintCount);
         }},
        {HoneyJar, P::kNothing, false, true, nullptr, valued(HoneyJar, &EditerToolState::honeyJarValue)},
        {ColoredBox, P::kNothing, false, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             if (current.getElementType() != ColoredBox) return false;
             current.setElementValue(tools.coloredBoxValue);
             current.setColorValue(static_cast<ColorValue>(tools.coloredBoxColor));
             return true;
         },
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             return kindWith(row, col, ColoredBox, tools.coloredBoxValue,
                             static_cast<ColorValue>(tools.coloredBoxColor));
         },
         Icon{"ColoredBox/1_1.png"}},
        {Birdhouse, P::kNothing, true, false, nullptr, fixedValue(Birdhouse, 1)},
        {Dice, P::kNothing, false, true, nullptr,
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) -> ElementDataCfg* {
             // The count is given on creation and only the colour is added afterwards; the
             // element's value is not set here.
             DiceDataCfg* dice = DiceDataCfg::create(row, col, tools.diceCount);
             dice->setColorValue(static_cast<ColorValue>(tools.diceColor));
             return dice;
         },
         Icon{}, "骰子"},
        {FireworkBox, P::kNothing, false, true, nullptr,
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             ElementDataCfg* cfg = kindWith(row, col, FireworkBox, tools.fireworkBoxValue);
             // Value and capacity are separate settings: the tool's defaults give a box with value
             // 4 and capacity 5.
             cfg->setCapacity(tools.fireworkBoxCount);
             return cfg;
         }},
        {Mirror, P::kNothing, false, true, nullptr, valued(Mirror, &EditerToolState::mirrorValue)},
        {Popper, P::kNothing, true, true,
         [](ElementDataCfg& current, const EditerToolState& tools) {
             auto* popper = dynamic_cast<ThrowerDataCfg*>(&current);
             if (current.getElementType() != Popper || !popper) return false;
             // The value is fixed at 3, the same as in the maker below, so changed and new poppers
             // agree; only the spawn count comes from the tool.
             current.setElementValue(3);
             popper->setSpawnCount(tools.popperCount);
             return true;
         },
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             return thrower(row, col, Popper, 3, ColorValue::Unset, tools.popperCount);
         }},
        {Key, P::kNothing, false, true, nullptr, valued(Key, &EditerToolState::keyValue)},
        {ChemicalBeaker, P::kNothing, false, true, nullptr,
         valued(ChemicalBeaker, &EditerToolState::chemicalBeakerValue)},
        {SmallFishBox, P::kNothing, true, false, nullptr,
         [](int row, int col, const EditerToolState& tools, EditerLevelCfg&) {
             // The value is always 2. Despite its name, the tool's smallFishBoxValue goes into the
             // priority.
             ElementDataCfg* cfg = kindWith(row, col, SmallFishBox, 2);
             cfg->setPriority(tools.smallFishBoxValue);
             return cfg;
         }},
        {ChickKnight, P::kNothing, false, true, nullptr, valued(ChickKnight, &EditerToolState::chickKnightValue)},
        // Placed by a drag, by a path of taps or by a tool of their own.
        {Plane, P::kNothing, true, false, nullptr, nullptr, Icon{nullptr, 1, DirectionType::Up}},
        {DrinkSpawner, P::kTopCover, false, false, nullptr, nullptr,
         Icon{nullptr, 1, DirectionType::None, kLargeIconScale}},
        {PeachPlatter, P::kTopCover, false, true, nullptr, nullptr,
         Icon{nullptr, 1, DirectionType::None, kLargeIconScale}},
        {Soda, P::kNothing, false, true, nullptr, nullptr, Icon{"Goals/22.png"}},
        {BoomBox, P::kTopCover, false, true, nullptr, nullptr, Icon{nullptr, 3, DirectionType::None, kLargeIconScale}},
        {Hose, P::kNothing, false, true, nullptr, nullptr, Icon{"Goals/24.png"}},
        {DoughnutPlatter, P::kTopCover, false, true, nullptr, nullptr,
         Icon{nullptr, 1, DirectionType::None, kLargeIconScale}},
        {ChemicalShelf, P::kNothing, false, true, nullptr, nullptr,
         Icon{nullptr, 1, DirectionType::None, kLargeIconScale}},
        {PlantSculpture, P::kNothing, false, true, nullptr, nullptr,
         Icon{nullptr, 1, DirectionType::None, kLargeIconScale}},
        {BigFishBox, P::kNothing, false, true, nullptr, nullptr,
         Icon{nullptr, 1, DirectionType::None, kLargeIconScale}},
        {Flower, P::kNothing, true, true, nullptr, nullptr},
        {Popcorn, P::kNothing, false, true, nullptr, nullptr},
    };
    return rows;
}

}  // namespace

// Finds the row by a plain search and returns null for a kind that has none. A row may also lack
// one or both functions, as the kinds at the end of the table do, so each has to be tested before
// it is called.
const ElementKindRow* kindRowOf(ElementType kind) {
    for (const ElementKindRow& row : kindRows()) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

}  // namespace plumvale
