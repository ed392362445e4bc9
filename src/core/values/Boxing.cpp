/*
 * Turns a stored object back into a plain value. The type asked for selects one of three paths at
 * compile time: a pointer must match the object's class, a std::string comes only from a VTString,
 * and a number comes from a VTNumber or a VTString through readAs. A null object fails every
 * dynamic_cast, so it ends at the fallback like an object of the wrong class.
 */
#include "core/values/Boxing.h"

#include "core/values/VTDictionary.h"

namespace vantor2d {
namespace {

/// `VTNumber` and `VTString` name their readers alike.
template <class T, class Boxed>
T readAs(const Boxed& boxed) {
    if constexpr (std::is_same_v<T, bool>) {
        return boxed.boolValue();
    } else if constexpr (std::is_same_v<T, int>) {
        return boxed.intValue();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return boxed.int64Value();
    } else if constexpr (std::is_same_v<T, float>) {
        return boxed.floatValue();
    } else if constexpr (std::is_same_v<T, double>) {
        return boxed.doubleValue();
    } else if constexpr (std::is_same_v<T, std::uint64_t> && std::is_same_v<Boxed, VTNumber>) {
        return boxed.uint64Value();
    } else {
        // A text has no unsigned reading wider than 32 bits.
        return boxed.uintValue();
    }
}

}  // namespace

template <class T>
T unbox(Object* object, T fallback) {
    if constexpr (std::is_pointer_v<T>) {
        if (T match = dynamic_cast<T>(object)) return match;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = dynamic_cast<VTString*>(object)) return text->getString();
    } else {
        // Once the class matches, the fallback is out of play: a VTString that holds no number
        // still gives its own reading, 0 for "ab".
        if (const auto* number = dynamic_cast<VTNumber*>(object)) return readAs<T>(*number);
        if (const auto* text = dynamic_cast<VTString*>(object)) return readAs<T>(*text);
    }
    return fallback;
}

// The template's body is visible only here, so other sources link against these instantiations. A
// new T needs a line of its own.
template bool unbox(Object*, bool);
template int unbox(Object*, int);
template unsigned unbox(Object*, unsigned);
template std::int64_t unbox(Object*, std::int64_t);
template std::uint64_t unbox(Object*, std::uint64_t);
template float unbox(Object*, float);
template double unbox(Object*, double);
template std::string unbox(Object*, std::string);
template VTNumber* unbox(Object*, VTNumber*);
template VTString* unbox(Object*, VTString*);
template VTArray* unbox(Object*, VTArray*);
template VTDictionary* unbox(Object*, VTDictionary*);
template VTDictionaryInt* unbox(Object*, VTDictionaryInt*);

}  // namespace vantor2d
