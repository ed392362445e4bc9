#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

/// What a generator drops for one generator type.
struct GeneratorTraits {
    /// What a coloured piece comes in.
    enum class Wrapping { None, Ice, Bubble };

    GeneratorType type;
    /// Kinds take their turns in ascending priority.
    int priority;
    int maxValue;
    ElementType element;
    /// `Unset` is drawn for a kind that matches by colour.
    ColorValue color = ColorValue::Unset;
    EffectType effect = EffectType::None;
    Wrapping wrapping = Wrapping::None;
    /// The count that its cap is held against, when that is not its own.
    GeneratorType cappedBy = GeneratorType::None;
};

/// The row of any other type has `GeneratorType::None`.
const GeneratorTraits& traitsOf(GeneratorType type);

}  // namespace plumvale
