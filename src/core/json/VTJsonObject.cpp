/*
 * Reads a JSON tree through light views, each holding a pointer to one value and a reference to
 * the document that owns it. Looking up a key or index makes the next view from the current one,
 * and a miss makes an empty view, so the typed readers need no check of their own before they give
 * a default. Scalars convert through a temporary number or string, while whole subtrees are copied
 * into containers by `toObject`, `toArray` and `toDictionary`, which call one another. Until
 * `parse` has succeeded there is no value, and the view reads as null.
 */
#include "core/json/VTJsonObject.h"

#include <rapidjson/document.h>

#include <set>

#include "core/MakeRetained.h"

namespace vantor2d {
namespace {

// The order of the tests picks the narrowest kind, because RapidJSON answers yes for each integer
// type a literal fits: 5 passes `IsInt` and `IsInt64` alike. So 5 becomes an int, 3000000000 an
// unsigned, -3000000000 a 64-bit integer and 1.5 a double. The value must be a bool or a number,
// as the last line takes for granted.
VTNumber toNumber(const rapidjson::Value& value) {
    if (value.IsBool()) return VTNumber(value.GetBool());
    if (value.IsInt()) return VTNumber(value.GetInt());
    if (value.IsUint()) return VTNumber(value.GetUint());
    if (value.IsInt64()) return VTNumber(value.GetInt64());
    if (value.IsUint64()) return VTNumber(value.GetUint64());
    return VTNumber(value.GetDouble());
}

Object* toObject(const rapidjson::Value& value);

// A null element becomes a `VTNull` object instead of being skipped, so indexes in the copy match
// those in the document.
VTArray* toArray(const rapidjson::Value& value) {
    VTArray* array = VTArray::create(static_cast<int>(value.Size()));
    for (const auto& element : value.GetArray()) array->add(toObject(element));
    return array;
}

VTDictionary* toDictionary(const rapidjson::Value& value) {
    VTDictionary* dictionary = VTDictionary::create();
    for (const auto& member : value.GetObject()) dictionary->set(toObject(member.value), member.name.GetString());
    return dictionary;
}

/// Adds the way down to the first repeated key to `steps`, and says whether there is one. Recursive: a document nests
/// no deeper than `VTJsonDocument::kMaxDepth`.
bool findRepeatedKey(const rapidjson::Value& value, std::vector<VTJsonObject::Step>& steps) {
    if (value.IsArray()) {
        int index = 0;
        for (const auto& element : value.GetArray()) {
            // `steps` works as a stack: a step goes on before the descent and comes off only if
            // nothing was found below, so on success it holds exactly the path. For
            // {"a":[1,{"b":1,"b":2}]} the result is "a", 1, "b".
            steps.emplace_back(index++);
            if (findRepeatedKey(element, steps)) return true;
            steps.pop_back();
        }
        return false;
    }
    if (!value.IsObject()) return false;
    // The names are views into the document's own strings, which outlive this set.
    std::set<std::string_view> names;
    // An object's own keys are all checked before any member is entered, so a repeat here wins
    // over a deeper one that comes earlier in the text.
    for (const auto& member : value.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        if (names.insert(name).second) continue;
        steps.emplace_back(std::string(name));
        return true;
    }
    for (const auto& member : value.GetObject()) {
        steps.emplace_back(std::string(member.name.GetString(), member.name.GetStringLength()));
        if (findRepeatedKey(member.value, steps)) return true;
        steps.pop_back();
    }
    return false;
}

Object* toObject(const rapidjson::Value& value) {
    if (value.IsNull()) return VTNull::create();
    if (value.IsString()) return VTString::create(value.GetString());
    if (value.IsArray()) return toArray(value);
    if (value.IsObject()) return toDictionary(value);
    // Bools and numbers are all that is left here, which is what `toNumber` requires.
    return make<VTNumber>(toNumber(value));
}

}  // namespace

bool VTJsonObject::parse(std::string_view text, bool skipByteOrderMark, VTJsonDocument::NonFinite nonFinite) {
    // A new document is made rather than the old one parsed again, because other views may still
    // share the old one and point into it.
    document_ = makeRetained<VTJsonDocument>();
    if (!document_->parse(text, skipByteOrderMark, nonFinite)) document_ = nullptr;
    // Both fields change together, so a failed parse leaves neither an old value pointer nor a
    // document.
    value_ = document_ ? document_->getJsonRoot() : nullptr;
    return value_ != nullptr;
}

// A missing value and a JSON null both give `Type::Null`; `nullValue` is what tells them apart.
VTJsonObject::Type VTJsonObject::getType() const {
    if (!value_ || value_->IsNull()) return Type::Null;
    if (value_->IsBool()) return Type::Bool;
    if (value_->IsNumber()) return Type::Number;
    if (value_->IsString()) return Type::String;
    return value_->IsArray() ? Type::Array : Type::Dictionary;
}

// The zero for other types also serves `element`, whose range test then rejects anything that is
// not an array.
int VTJsonObject::getArrayCount() const {
    return isArray() ? static_cast<int>(value_->Size()) : 0;
}

// A number is converted by way of a `VTNumber` on the stack. Everything else goes through
// `text()`, which is empty unless the value is a string, so a bool, a null or a container converts
// like an empty text.
template <class T>
T VTJsonObject::numberAs() const {
    if (isNumber()) {
        VTNumber number = toNumber(*value_);
        return unbox<T>(&number);
    }
    VTString string(text());
    return unbox<T>(&string);
}

// A text is true when it spells "true" in any letter case or converts to exactly 1, so "TRUE" and
// "1" are true but "2" is not. For the rest, the type test comes first because `value_` may be
// null.
bool VTJsonObject::boolValue() const {
    if (isString()) return VTString::lowercaseString(text()) == "true" || intValue() == 1;
    return (isBool() || isNumber()) && toNumber(*value_).boolValue();
}

int VTJsonObject::intValue() const {
    return numberAs<int>();
}

unsigned VTJsonObject::uintValue() const {
    return numberAs<unsigned>();
}

std::int64_t VTJsonObject::int64Value() const {
    return numberAs<std::int64_t>();
}

std::uint64_t VTJsonObject::uint64Value() const {
    return numberAs<std::uint64_t>();
}

float VTJsonObject::floatValue() const {
    return numberAs<float>();
}

double VTJsonObject::doubleValue() const {
    return numberAs<double>();
}

const char* VTJsonObject::cstringValue() const {
    return isString() ? value_->GetString() : nullptr;
}

VTString* VTJsonObject::stringValue() const {
    return isString() ? VTString::create(value_->GetString()) : nullptr;
}

VTNumber* VTJsonObject::numberValue() const {
    return isBool() || isNumber() ? make<VTNumber>(toNumber(*value_)) : nullptr;
}

// Gives an object only for a null that is written in the text: with {"x":null} the member "x" has
// one, an absent member "y" does not.
VTNull* VTJsonObject::nullValue() const {
    return value_ && value_->IsNull() ? VTNull::create() : nullptr;
}

VTArray* VTJsonObject::arrayValue() const {
    return isArray() ? toArray(*value_) : nullptr;
}

VTDictionary* VTJsonObject::dictionaryValue() const {
    return isDictionary() ? toDictionary(*value_) : nullptr;
}

std::vector<VTJsonObject::Step> VTJsonObject::repeatedKey() const {
    std::vector<Step> steps;
    if (value_) findRepeatedKey(*value_, steps);
    return steps;
}

VTJsonObject VTJsonObject::member(std::string_view key) const {
    if (!isDictionary()) return {};
    // The key is copied because a `string_view` need not end in a zero, which `FindMember` relies
    // on when given a C string.
    const auto found = value_->FindMember(std::string(key).c_str());
    return found == value_->MemberEnd() ? VTJsonObject() : child(found->value);
}

VTJsonObject VTJsonObject::element(int index) const {
    return index >= 0 && index < getArrayCount() ? child((*value_)[static_cast<unsigned>(index)]) : VTJsonObject();
}

// Copying this view carries the document reference along, so the child stays valid after its
// parent is gone.
VTJsonObject VTJsonObject::child(const rapidjson::Value& value) const {
    VTJsonObject view = *this;
    view.value_ = &value;
    return view;
}

}  // namespace vantor2d
