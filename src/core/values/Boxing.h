#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/values/VTNumber.h"
#include "core/values/VTString.h"

namespace vantor2d {

/// The object that stands for a value in a container. An enumerator becomes its int; an object stays itself.
template <class T>
Object* box(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return VTNumber::create(static_cast<int>(value));
    } else if constexpr (Arithmetic<T>) {
        return VTNumber::create(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return VTString::create(value);
    } else {
        return value;
    }
}

/// Reads an object as T, or gives the fallback when it is null or of another class. T is one of the seven kinds of
/// number, which also read a `VTString`; or `std::string`, or a pointer to a value class, which convert nothing.
template <class T>
T unbox(Object* object, T fallback = {});

}  // namespace vantor2d
