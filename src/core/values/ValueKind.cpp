/*
 * Sorts an object by its exact dynamic class, then splits numbers by their stored kind, so a boxed
 * false is not taken for a 0.
 */
#include "core/values/ValueKind.h"

#include <typeinfo>

#include "core/values/VTArray.h"
#include "core/values/VTDictionary.h"
#include "core/values/VTNull.h"
#include "core/values/VTNumber.h"
#include "core/values/VTString.h"

namespace vantor2d {

ValueKind valueKindOf(const Object* object) {
    // Must come first: typeid throws std::bad_typeid when it is given a dereferenced null pointer.
    if (!object) return ValueKind::Other;
    const std::type_info& type = typeid(*object);
    if (type == typeid(VTNumber)) {
        const bool isBoolean = static_cast<const VTNumber*>(object)->valueType() == VTNumber::Kind::Bool;
        return isBoolean ? ValueKind::Boolean : ValueKind::Number;
    }
    if (type == typeid(VTString)) return ValueKind::Text;
    if (type == typeid(VTDictionary)) return ValueKind::Dictionary;
    if (type == typeid(VTArray)) return ValueKind::Array;
    if (type == typeid(VTNull)) return ValueKind::Null;
    return ValueKind::Other;
}

}  // namespace vantor2d
