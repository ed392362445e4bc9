/*
 * Holds the table of droppable specials that the generator dialog offers and answers lookups on
 * it. Each row tells how to draw the type, whether it gets a count box and how its value is
 * bounded. To draw a type, its row is turned into throwaway element data, the board's own element
 * view is made from that, and a lock picture is laid on top for the iced types.
 */
#include "editor/dialogs/GeneratorTypes.h"

#include <algorithm>
#include <array>

#include "board/views/elements/ElementNode.h"
#include "level/elements/CountingElements.h"
#include "level/elements/ElementData.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

using G = GeneratorType;
using E = ElementType;
using C = ColorValue;
using F = EffectType;
using P = GeneratorTypeRow::Picture;

constexpr int kWatchMoves = 5;
constexpr char kLockFrame[] = "Item/Locked_4_2.png";

// An ordinary piece is drawn with value 1 and has a count box. It gets a value box only with a cap
// above 0, as the iced types have with 2.
constexpr GeneratorTypeRow piece(G type, E kind, C color = C::Red, bool locked = false, bool inBubble = false,
                                 int cap = 0) {
    return {type, P::Element, kind, color, F::None, 1, locked, inBubble, true, cap, 0};
}
// An effect is drawn on a red item and has neither a count box nor a value box.
constexpr GeneratorTypeRow special(G type, F effect) {
    return {type, P::Element, E::Item, C::Red, effect, 1, false, false, false, 0, 0};
}
// Here value is just the one the picture shows, while cap and floor bound what may be typed. The
// pinata, for instance, is drawn at 3 and accepts 0 to 3.
constexpr GeneratorTypeRow valued(G type, E kind, int value, int cap, int floor = 0, C color = C::Red) {
    return {type, P::Element, kind, color, F::None, value, false, false, true, cap, floor};
}
constexpr GeneratorTypeRow paint(G type, C color) {
    return valued(type, E::Paint, 1, 3, 0, color);
}

// The row order decides the place in the dialog's grid, so moving a row moves its button.
constexpr std::array kRows{
    piece(G::Drink, E::Drink),
    piece(G::IcePaw, E::Paw, C::Red, true, false, 2),
    piece(G::Paw, E::Paw),
    valued(G::Coconut, E::Coconut, 1, 3),
    piece(G::IceWindmill, E::Windmill, C::Red, true, false, 2),
    piece(G::Windmill, E::Windmill),
    piece(G::IceItem, E::Item, C::Red, true, false, 2),
    valued(G::Jar, E::Jar, 1, 3),
    piece(G::BubbleItem, E::Item, C::Red, false, true),
    piece(G::BubblePaw, E::Paw, C::Red, false, true),
    piece(G::BubbleWindmill, E::Windmill, C::Red, false, true),
    special(G::Butterfly, F::Butterfly),
    special(G::Row, F::Row),
    special(G::Column, F::Column),
    special(G::Bomb, F::Bomb),
    special(G::Rainbow, F::Rainbow),
    special(G::Coloring, F::Coloring),
    valued(G::Pinata, E::Pinata, 3, 3),
    valued(G::Rabbit, E::Rabbit, 1, 2),
    valued(G::Firecracker, E::Firecracker, 2, 2),
    GeneratorTypeRow{G::Watch, P::Watch, E::Item, C::Red, F::None, 1, false, false, true, 9, 1},
    paint(G::RedPaint, C::Red),
    paint(G::BluePaint, C::Blue),
    paint(G::YellowPaint, C::Yellow),
    paint(G::GreenPaint, C::Green),
    paint(G::PurplePaint, C::Purple),
    paint(G::OrangePaint, C::Orange),
    valued(G::HoneyJar, E::HoneyJar, 1, 3),
    GeneratorTypeRow{G::Dice, P::Dice, E::Item, C::Red, F::None, 1, false, false, true, 6, 1},
    valued(G::Mirror, E::Mirror, 1, 3, 1),
    valued(G::Key, E::Key, 2, 2),
    valued(G::ChemicalBeaker, E::ChemicalBeaker, 2, 2),
    valued(G::ChickKnight, E::ChickKnight, 1, 3, 1),
};

// Watch and dice have data classes of their own, so they return early and leave the row's value
// unused. The lock is not part of this data; it is added to the finished view.
ElementData* pictureData(const GeneratorTypeRow& row) {
    switch (row.picture) {
        case P::Watch: return WatchData::create(0, 0, kWatchMoves);
        case P::Dice: {
            ElementData* dice = DiceData::create(0, 0, 0);
            dice->setColorValue(C::Red);
            return dice;
        }
        case P::Element: break;
    }
    ElementData* data = ElementData::create(0, 0, row.kind);
    data->setColorValue(row.color);
    data->setEffectType(row.effect);
    data->setElementValue(row.value);
    data->setCoverBubble(row.inBubble);
    return data;
}

}  // namespace

std::span<const GeneratorTypeRow> generatorTypeRows() {
    return kRows;
}

const GeneratorTypeRow* generatorTypeRow(GeneratorType type) {
    const auto found = std::ranges::find(kRows, type, &GeneratorTypeRow::type);
    return found == kRows.end() ? nullptr : &*found;
}

int capGeneratorValue(GeneratorType type, int typed) {
    const GeneratorTypeRow* row = generatorTypeRow(type);
    // An unknown type, or one without a value box, passes the number through unchanged.
    if (!row || row->valueCap == 0) return typed;
    // Cap first, then floor: for the watch (9, 1), 12 becomes 9 and 0 becomes 1; for the coconut
    // (3, 0), -2 becomes 0.
    return std::max(std::min(typed, row->valueCap), row->valueFloor);
}

Node* getTileGeneratorTypeElementNode(GeneratorType type) {
    const GeneratorTypeRow* row = generatorTypeRow(type);
    if (!row) return nullptr;
    ElementNode* view = ElementNode::createWithData(pictureData(*row));
    // A missing view is returned as null here, before the lock would need its size.
    if (!view || !row->locked) return view;
    // If the lock's frame can't be had, the piece is still returned, just without its lock.
    if (SpriteExt* lock = SpriteExt::createWithSpriteFrameName(kLockFrame)) {
        lock->setPosition(Vec2(view->width(), view->height()) / 2);
        view->addChild(lock);
    }
    return view;
}

}  // namespace plumvale
