/*
 * Turns a tree of containers into JSON text by recursion. `writeAs` sets up the buffer and writer,
 * `writeObject` picks the output by value kind, and the array and dictionary functions call it
 * again for their items. A false from any depth travels straight up to `writeAs`, which logs one
 * line and drops the partial text. A `VTJsonObject` takes another way: its document writes itself.
 */
#include "core/json/VTJsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/json/VTJsonObject.h"
#include "core/values/ValueKind.h"
#include "engine/base/Log.h"

namespace vantor2d {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr std::string_view kTextFailed = "Error: writer to json string failed!";
constexpr std::string_view kDataFailed = "Error: writer to json data failed!";

/// Warns about an object that must be left out of its container.
bool isWritable(ValueKind kind, const char* container) {
    const bool writable = kind != ValueKind::Other;
    if (!writable) Log::info(formatText("Warning: unsupport type to json string in %s! ignored!", container));
    return writable;
}

bool writeObject(Writer& writer, const Object* object, ValueKind kind);

bool writeNumber(Writer& writer, const VTNumber& number) {
    switch (number.valueType()) {
        case VTNumber::Kind::Bool: return writer.Bool(number.boolValue());
        // A float is written with the digits of its double value, so 0.1f comes out as
        // 0.10000000149011612. `Double` returns false for NaN and the infinities, which is how
        // such a number stops the whole write.
        case VTNumber::Kind::Float:
        case VTNumber::Kind::Double: return writer.Double(number.doubleValue());
        // This kind needs its own case because values above 9223372036854775807 do not fit the
        // signed call below: 18446744073709551615 would come out as -1.
        case VTNumber::Kind::UInt64: return writer.Uint64(number.uint64Value());
        default: return writer.Int64(number.int64Value());
    }
}

bool writeArray(Writer& writer, const VTArray& array) {
    writer.StartArray();
    for (const Object* object : array) {
        const ValueKind kind = valueKindOf(object);
        // An unsupported item is skipped without failing the write, and those after it move up: 1,
        // unsupported, 2 is written as [1,2].
        if (isWritable(kind, "array") && !writeObject(writer, object, kind)) return false;
    }
    return writer.EndArray();
}

bool writeDictionary(Writer& writer, const VTDictionary& dictionary) {
    writer.StartObject();
    for (const auto& [key, object] : dictionary) {
        const ValueKind kind = valueKindOf(object);
        // The test must come before `Key`, since a key written without a value would break the
        // object.
        if (!isWritable(kind, "dictionary")) continue;
        writer.Key(key.c_str());
        if (!writeObject(writer, object, kind)) return false;
    }
    return writer.EndObject();
}

/// The object is of that kind.
bool writeObject(Writer& writer, const Object* object, ValueKind kind) {
    // The casts are unchecked, so `kind` must come from `valueKindOf` for this very object.
    switch (kind) {
        case ValueKind::Number:
        case ValueKind::Boolean: return writeNumber(writer, static_cast<const VTNumber&>(*object));
        case ValueKind::Text: return writer.String(static_cast<const VTString&>(*object).getCString());
        case ValueKind::Dictionary: return writeDictionary(writer, static_cast<const VTDictionary&>(*object));
        case ValueKind::Array: return writeArray(writer, static_cast<const VTArray&>(*object));
        default: return writer.Null();
    }
}

/// The JSON text as a `VTString` or a `VTData`.
template <class Result>
Result* writeAs(const Object* root, std::string_view failureLine) {
    // A null root gives null without a log line, unlike a failed write.
    if (!root) return nullptr;
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    if (writeObject(writer, root, valueKindOf(root))) {
        return Result::create(std::string_view(buffer.GetString(), buffer.GetSize()));
    }
    Log::error(failureLine);
    return nullptr;
}

}  // namespace

VTString* VTJsonWriter::writeJson(const VTJsonObject* root) {
    return root ? root->writeToJsonString() : nullptr;
}

VTString* VTJsonWriter::writeJson(const VTDictionary* root) {
    return writeAs<VTString>(root, kTextFailed);
}

VTString* VTJsonWriter::writeJson(const VTArray* root) {
    return writeAs<VTString>(root, kTextFailed);
}

VTData* VTJsonWriter::writeData(const VTJsonObject* root) {
    return root ? root->writeToData() : nullptr;
}

VTData* VTJsonWriter::writeData(const VTDictionary* root) {
    return writeAs<VTData>(root, kDataFailed);
}

VTData* VTJsonWriter::writeData(const VTArray* root) {
    return writeAs<VTData>(root, kTextFailed);
}

// Turns the pointer result into the bool of the overloads that fill a given `VTData`; `data` is
// assigned only when there is a result.
bool VTJsonWriter::copy(const VTData* written, VTData& data) {
    if (written) data = *written;
    return written != nullptr;
}

}  // namespace vantor2d
