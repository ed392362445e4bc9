#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/json/VTJsonDocument.h"
#include "core/values/VTData.h"
#include "core/values/VTDictionary.h"
#include "core/values/VTNull.h"

namespace vantor2d {

/// A view of one value in a parsed document, which it keeps alive. Asking for something that is absent or of another
/// type gives null, zero, false or the empty text. Of members with the same key, a look-up finds the first.
class VTJsonObject : public Object {
public:
    enum class Type { Null, Bool, Number, String, Array, Dictionary };
    /// One step down into a value: a key, or an array's index.
    using Step = std::variant<std::string, int>;

    static VTJsonObject* create() { return make<VTJsonObject>(); }

    /// Views the root of a new document; the object is empty after a failure.
    bool parse(std::string_view text, bool skipByteOrderMark,
               VTJsonDocument::NonFinite nonFinite = VTJsonDocument::NonFinite::Refused);
    bool parse(const VTData* data, VTJsonDocument::NonFinite nonFinite = VTJsonDocument::NonFinite::Refused) {
        return data && parse(data->asString(), false, nonFinite);
    }

    Type getType() const;
    bool isNull() const { return getType() == Type::Null; }
    bool isBool() const { return getType() == Type::Bool; }
    bool isNumber() const { return getType() == Type::Number; }
    bool isString() const { return getType() == Type::String; }
    bool isArray() const { return getType() == Type::Array; }
    bool isDictionary() const { return getType() == Type::Dictionary; }
    int getArrayCount() const;

    /// Numbers and numeric texts convert. A bool reads as 0 in every number form.
    bool boolValue() const;
    int intValue() const;
    unsigned uintValue() const;
    std::int64_t int64Value() const;
    std::uint64_t uint64Value() const;
    float floatValue() const;
    double doubleValue() const;
    /// Valid while the document lives.
    const char* cstringValue() const;

    /// These copy. A number gets the narrowest kind that holds its literal.
    VTString* stringValue() const;
    VTNumber* numberValue() const;
    VTNull* nullValue() const;
    VTArray* arrayValue() const;
    VTDictionary* dictionaryValue() const;
    Retained<VTString> newStringValue() const { return stringValue(); }
    Retained<VTNumber> newNumberValue() const { return numberValue(); }
    Retained<VTNull> newNullValue() const { return nullValue(); }
    Retained<VTArray> newArrayValue() const { return arrayValue(); }
    Retained<VTDictionary> newDictionaryValue() const { return dictionaryValue(); }

    VTJsonObject* getObjectForKey(std::string_view key) const { return member(key).boxed(); }
    VTJsonObject* operator[](std::string_view key) const { return getObjectForKey(key); }
    VTJsonObject* getDictionaryForKey(std::string_view key) const { return member(key).boxedIf(Type::Dictionary); }
    VTJsonObject* getArrayForKey(std::string_view key) const { return member(key).boxedIf(Type::Array); }
    bool getBoolForKey(std::string_view key) const { return member(key).boolValue(); }
    int getIntForKey(std::string_view key) const { return member(key).intValue(); }
    unsigned getUintForKey(std::string_view key) const { return member(key).uintValue(); }
    std::int64_t getInt64ForKey(std::string_view key) const { return member(key).int64Value(); }
    std::uint64_t getUint64ForKey(std::string_view key) const { return member(key).uint64Value(); }
    float getFloatForKey(std::string_view key) const { return member(key).floatValue(); }
    double getDoubleForKey(std::string_view key) const { return member(key).doubleValue(); }
    const char* getCStringForKey(std::string_view key) const { return member(key).cstringValue(); }
    VTString* getVTStringForKey(std::string_view key) const { return member(key).stringValue(); }
    VTArray* getVTArrayForKey(std::string_view key) const { return member(key).arrayValue(); }
    VTDictionary* getVTDictionaryForKey(std::string_view key) const { return member(key).dictionaryValue(); }
    std::string getStringForKey(std::string_view key) const { return member(key).text(); }
    Retained<VTJsonObject> newObjectForKey(std::string_view key) const { return getObjectForKey(key); }
    Retained<VTArray> newVTArrayForKey(std::string_view key) const { return getVTArrayForKey(key); }
    Retained<VTDictionary> newVTDictionaryForKey(std::string_view key) const { return getVTDictionaryForKey(key); }

    VTJsonObject* getObjectAtIndex(int index) const { return element(index).boxed(); }
    VTJsonObject* operator[](int index) const { return getObjectAtIndex(index); }
    VTJsonObject* getDictionaryAtIndex(int index) const { return element(index).boxedIf(Type::Dictionary); }
    VTJsonObject* getArrayAtIndex(int index) const { return element(index).boxedIf(Type::Array); }
    bool getBoolAtIndex(int index) const { return element(index).boolValue(); }
    int getIntAtIndex(int index) const { return element(index).intValue(); }
    unsigned getUintAtIndex(int index) const { return element(index).uintValue(); }
    std::int64_t getInt64AtIndex(int index) const { return element(index).int64Value(); }
    std::uint64_t getUint64AtIndex(int index) const { return element(index).uint64Value(); }
    float getFloatAtIndex(int index) const { return element(index).floatValue(); }
    double getDoubleAtIndex(int index) const { return element(index).doubleValue(); }
    const char* getCStringAtIndex(int index) const { return element(index).cstringValue(); }
    VTString* getVTStringAtIndex(int index) const { return element(index).stringValue(); }
    VTArray* getVTArrayAtIndex(int index) const { return element(index).arrayValue(); }
    VTDictionary* getVTDictionaryAtIndex(int index) const { return element(index).dictionaryValue(); }
    std::string getStringAtIndex(int index) const { return element(index).text(); }
    Retained<VTJsonObject> newObjectAtIndex(int index) const { return getObjectAtIndex(index); }
    Retained<VTArray> newVTArrayAtIndex(int index) const { return getVTArrayAtIndex(index); }
    Retained<VTDictionary> newVTDictionaryAtIndex(int index) const { return getVTDictionaryAtIndex(index); }

    /// The way down to the first key that an object inside the value holds twice, that key last; empty where none
    /// does. JSON allows it, and then a look-up finds the first while a copy keeps the last: no writer means both.
    std::vector<Step> repeatedKey() const;

    /// These write the whole document, also from the view of a child.
    VTString* writeToJsonString() const { return document_ ? document_->writeJson() : nullptr; }
    VTData* writeToData() const { return document_ ? document_->writeData() : nullptr; }
    bool writeToData(VTData& data) const { return document_ && document_->writeToData(data); }

private:
    /// The view of a child; an empty view when there is none.
    VTJsonObject member(std::string_view key) const;
    VTJsonObject element(int index) const;
    VTJsonObject child(const rapidjson::Value& value) const;
    VTJsonObject* boxed() const { return value_ ? make<VTJsonObject>(*this) : nullptr; }
    VTJsonObject* boxedIf(Type type) const { return getType() == type ? boxed() : nullptr; }
    std::string text() const { return isString() ? cstringValue() : ""; }
    template <class T>
    T numberAs() const;

    const rapidjson::Value* value_ = nullptr;
    Retained<VTJsonDocument> document_;
};

}  // namespace vantor2d
