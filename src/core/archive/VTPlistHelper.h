#pragma once

#include <string_view>

#include "core/values/VTDictionary.h"

namespace vantor2d {

/// Reads property lists into containers and writes them back. A missing file gives null.
class VTPlistHelper {
public:
    static VTDictionary* createDictionaryWithPlist(std::string_view path);
    static VTArray* createArrayWithPlist(std::string_view path);
    /// These leave nothing in the caller's release pool, so any thread may use them.
    static Retained<VTDictionary> newDictionaryWithPlist(std::string_view path);
    static Retained<VTArray> newArrayWithPlist(std::string_view path);

    static bool writeDictionaryToFile(const VTDictionary* dictionary, std::string_view path);
    static bool writeArrayToFile(const VTArray* array, std::string_view path);

    /// Null for a value of no kind.
    static Object* objectFromValue(const Value& value);
    /// A value of no kind for anything but a number, a text, an array or a text-keyed dictionary.
    static Value valueFromObject(const Object* object);
};

}  // namespace vantor2d
