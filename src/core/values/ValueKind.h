#pragma once

#include "core/Prelude.h"

namespace vantor2d {

/// Which of the plain values that a container holds, and that a save or JSON can hold, an object is. A boolean is a
/// `VTNumber` too, but JSON writes it as true or false, and a reader that takes one for a number, or a number for one,
/// reads what no writer meant.
enum class ValueKind { Number, Boolean, Text, Dictionary, Array, Null, Other };

/// `Other` for null. Readers and writers ask this of every value that they pass, thousands in a save: the value classes
/// are final, so that it compares exact classes, where a dynamic cast that fails costs many times as much.
ValueKind valueKindOf(const Object* object);

}  // namespace vantor2d
