#include "core/archive/VTPlistHelper.h"

#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace vantor2d {
namespace {

/// Nothing for a missing file, or for what stood in its way, which reading it moves aside. A malformed one, which the
/// engine logs, reads as empty.
std::optional<Value> readRoot(std::string_view path) {
    std::optional<Value> root = PropertyList::read(path);
    if (!root && Files::fileExists(path)) return Value();
    return root;
}

VTArray* toArray(const Value& list) {
    VTArray* array = VTArray::create(static_cast<int>(list.asList().size()));
    for (const Value& element : list.asList()) array->add(VTPlistHelper::objectFromValue(element));
    return array;
}

VTDictionary* toDictionary(const Value& map) {
    VTDictionary* dictionary = VTDictionary::create();
    for (const auto& [key, value] : map.asMap()) dictionary->set(VTPlistHelper::objectFromValue(value), key);
    for (const auto& [key, value] : map.asIntMap()) {
        dictionary->set(VTPlistHelper::objectFromValue(value), std::to_string(key));
    }
    return dictionary;
}

Value fromNumber(const VTNumber& number) {
    switch (number.valueType()) {
        case VTNumber::Kind::UInt: return number.uintValue();
        case VTNumber::Kind::Bool: return number.boolValue();
        case VTNumber::Kind::Float: return number.floatValue();
        case VTNumber::Kind::Double: return number.doubleValue();
        default: return number.int64Value();
    }
}

Value fromArray(const VTArray& array) {
    Value::List list;
    for (const Object* object : array) {
        if (Value value = VTPlistHelper::valueFromObject(object); !value.isNone()) list.push_back(std::move(value));
    }
    return list;
}

Value fromDictionary(const VTDictionary& dictionary) {
    Value::Map map;
    for (const auto& [key, object] : dictionary) {
        if (Value value = VTPlistHelper::valueFromObject(object); !value.isNone()) map.emplace(key, std::move(value));
    }
    return map;
}

}  // namespace

VTDictionary* VTPlistHelper::createDictionaryWithPlist(std::string_view path) {
    const std::optional<Value> root = readRoot(path);
    return root ? toDictionary(*root) : nullptr;
}

VTArray* VTPlistHelper::createArrayWithPlist(std::string_view path) {
    const std::optional<Value> root = readRoot(path);
    return root ? toArray(*root) : nullptr;
}

Retained<VTDictionary> VTPlistHelper::newDictionaryWithPlist(std::string_view path) {
    ReleasePool pool;
    return createDictionaryWithPlist(path);
}

Retained<VTArray> VTPlistHelper::newArrayWithPlist(std::string_view path) {
    ReleasePool pool;
    return createArrayWithPlist(path);
}

bool VTPlistHelper::writeDictionaryToFile(const VTDictionary* dictionary, std::string_view path) {
    return dictionary && PropertyList::write(path, fromDictionary(*dictionary));
}

bool VTPlistHelper::writeArrayToFile(const VTArray* array, std::string_view path) {
    return array && PropertyList::write(path, fromArray(*array));
}

Object* VTPlistHelper::objectFromValue(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::None: return nullptr;
        case Value::Kind::String: return VTString::create(value.asString());
        case Value::Kind::List: return toArray(value);
        case Value::Kind::Map:
        case Value::Kind::IntMap: return toDictionary(value);
        default: return VTNumber::create(&value);
    }
}

Value VTPlistHelper::valueFromObject(const Object* object) {
    if (const auto* number = dynamic_cast<const VTNumber*>(object)) return fromNumber(*number);
    if (const auto* text = dynamic_cast<const VTString*>(object)) return text->getString();
    if (const auto* array = dynamic_cast<const VTArray*>(object)) return fromArray(*array);
    if (const auto* dictionary = dynamic_cast<const VTDictionary*>(object)) return fromDictionary(*dictionary);
    return {};
}

}  // namespace vantor2d
