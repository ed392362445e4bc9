#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

namespace plumvale {

/// One kind of special that a generator rule may drop, as the generator dialog offers it: its picture, its boxes,
/// and how far the dialog lets its value go.
struct GeneratorTypeRow {
    /// Draws the kind as an element of the board would look.
    enum class Picture { Element, Watch, Dice };

    GeneratorType type;
    Picture picture;
    ElementType kind;
    ColorValue color;
    EffectType effect;
    int value;
    bool locked;
    bool inBubble;
    bool hasMaxCount;
    /// 0: no value box.
    int valueCap;
    /// A typed value below this becomes it.
    int valueFloor;
};

/// The offered types, in the order of the dialog's grid.
std::span<const GeneratorTypeRow> generatorTypeRows();
/// Null for a type that is not offered.
const GeneratorTypeRow* generatorTypeRow(GeneratorType type);
/// What the dialog lets through of a typed value for the type, before the document's own bounds.
int capGeneratorValue(GeneratorType type, int typed);

/// The type drawn as an element; null for a type without a picture.
Node* getTileGeneratorTypeElementNode(GeneratorType type);

}  // namespace plumvale
