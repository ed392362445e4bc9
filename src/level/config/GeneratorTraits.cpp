/*
 * Holds one constant row per generator type and finds the row for a type. `GeneratorCfg` takes its
 * value limit and priority from here.
 */
#include "level/config/GeneratorTraits.h"

#include <algorithm>

namespace plumvale {
namespace {

using Kind = GeneratorType;
using Type = ElementType;
using Color = ColorValue;
using Effect = EffectType;
using Wrapping = GeneratorTraits::Wrapping;

// Rows are filled by position, so they must follow the order of the struct's fields, and a short
// row takes the struct's defaults for the rest. Lower priorities come first: an iced paw (20),
// then one in a bubble (21), then a bare one (22), and all three are held against the cap count of
// `Kind::Paw`. Iced and bubbled items name no other kind and so have their own count. A jar says
// `Color::None` outright, because the default `Unset` means a colour may be drawn.
constexpr GeneratorTraits kGeneratorTraits[] = {
    // type, priority, greatest value, element, colour, effect, wrapping, capped by
    {Kind::Drink, 10, 3, Type::Drink},
    {Kind::Paw, 22, 3, Type::Paw},
    {Kind::Coconut, 30, 3, Type::Coconut},
    {Kind::Butterfly, 1000, 3, Type::Item, Color::Unset, Effect::Butterfly},
    {Kind::Row, 1000, 3, Type::Item, Color::Unset, Effect::Row},
    {Kind::Column, 1000, 3, Type::Item, Color::Unset, Effect::Column},
    {Kind::Bomb, 1000, 3, Type::Item, Color::Unset, Effect::Bomb},
    {Kind::Rainbow, 1000, 3, Type::Item, Color::Unset, Effect::Rainbow},
    {Kind::Coloring, 1000, 3, Type::Item, Color::Unset, Effect::Coloring},
    {Kind::Item, 1000, 3, Type::Item},
    {Kind::Windmill, 42, 3, Type::Windmill},
    {Kind::IceItem, 50, 3, Type::Item, Color::Unset, Effect::None, Wrapping::Ice},
    {Kind::IcePaw, 20, 3, Type::Paw, Color::Unset, Effect::None, Wrapping::Ice, Kind::Paw},
    {Kind::IceWindmill, 40, 3, Type::Windmill, Color::Unset, Effect::None, Wrapping::Ice, Kind::Windmill},
    {Kind::Jar, 100, 5, Type::Jar, Color::None},
    {Kind::BubbleItem, 60, 3, Type::Item, Color::Unset, Effect::None, Wrapping::Bubble},
    {Kind::BubblePaw, 21, 3, Type::Paw, Color::Unset, Effect::None, Wrapping::Bubble, Kind::Paw},
    {Kind::BubbleWindmill, 41, 3, Type::Windmill, Color::Unset, Effect::None, Wrapping::Bubble, Kind::Windmill},
    {Kind::Pinata, 100, 3, Type::Pinata},
    {Kind::Rabbit, 100, 3, Type::Rabbit},
    {Kind::Firecracker, 100, 3, Type::Firecracker},
    {Kind::Watch, 100, 9, Type::Watch},
    {Kind::RedPaint, 100, 3, Type::Paint, Color::Red},
    {Kind::BluePaint, 100, 3, Type::Paint, Color::Blue},
    {Kind::YellowPaint, 100, 3, Type::Paint, Color::Yellow},
    {Kind::GreenPaint, 100, 3, Type::Paint, Color::Green},
    {Kind::PurplePaint, 100, 3, Type::Paint, Color::Purple},
    {Kind::OrangePaint, 100, 3, Type::Paint, Color::Orange},
    {Kind::HoneyJar, 100, 3, Type::HoneyJar},
    {Kind::Dice, 100, 6, Type::Dice},
    {Kind::Mirror, 0, 3, Type::Mirror},
    {Kind::Key, 0, 3, Type::Key},
    {Kind::ChemicalBeaker, 0, 3, Type::ChemicalBeaker},
    {Kind::ChickKnight, 0, 3, Type::ChickKnight},
};

// Its greatest value of 3 still gives `GeneratorCfg::init` a valid range, so a value of 7 for an
// unlisted type becomes 3.
constexpr GeneratorTraits kUnknownKind = {Kind::None, 0, 3, Type::Item};

}  // namespace

const GeneratorTraits& traitsOf(GeneratorType type) {
    const GeneratorTraits* found = std::ranges::find(kGeneratorTraits, type, &GeneratorTraits::type);
    // Both outcomes are constants that live as long as the program, so the returned reference
    // stays valid and may be kept.
    return found == std::end(kGeneratorTraits) ? kUnknownKind : *found;
}

}  // namespace plumvale
