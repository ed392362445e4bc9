#include "core/json/VTJsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/json/VTJsonObject.h"
#include "engine/base/Log.h"

namespace vantor2d {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr std::string_view kTextFailed = "Error: writer to json string failed!";
constexpr std::string_view kDataFailed = "Error: writer to json data failed!";

/// Warns about an object that must be left out of its container.
bool checkWritable(const Object* object, const char* container) {
    const bool writable = dynamic_cast<const VTNumber*>(object) || dynamic_cast<const VTString*>(object) ||
                          dynamic_cast<const VTDictionary*>(object) || dynamic_cast<const VTArray*>(object) ||
                          dynamic_cast<const VTNull*>(object);
    if (!writable) Log::info(formatText("Warning: unsupport type to json string in %s! ignored!", container));
    return writable;
}

bool writeObject(Writer& writer, const Object* object);

bool writeNumber(Writer& writer, const VTNumber& number) {
    switch (number.valueType()) {
        case VTNumber::Kind::Bool: return writer.Bool(number.boolValue());
        case VTNumber::Kind::Float:
        case VTNumber::Kind::Double: return writer.Double(number.doubleValue());
        case VTNumber::Kind::UInt64: return writer.Uint64(number.uint64Value());
        default: return writer.Int64(number.int64Value());
    }
}

bool writeArray(Writer& writer, const VTArray& array) {
    writer.StartArray();
    for (const Object* object : array) {
        if (checkWritable(object, "array") && !writeObject(writer, object)) return false;
    }
    return writer.EndArray();
}

bool writeDictionary(Writer& writer, const VTDictionary& dictionary) {
    writer.StartObject();
    for (const auto& [key, object] : dictionary) {
        if (!checkWritable(object, "dictionary")) continue;
        writer.Key(key.c_str());
        if (!writeObject(writer, object)) return false;
    }
    return writer.EndObject();
}

bool writeObject(Writer& writer, const Object* object) {
    if (const auto* number = dynamic_cast<const VTNumber*>(object)) return writeNumber(writer, *number);
    if (const auto* text = dynamic_cast<const VTString*>(object)) return writer.String(text->getCString());
    if (const auto* dictionary = dynamic_cast<const VTDictionary*>(object)) return writeDictionary(writer, *dictionary);
    if (const auto* array = dynamic_cast<const VTArray*>(object)) return writeArray(writer, *array);
    return writer.Null();
}

/// The JSON text as a `VTString` or a `VTData`.
template <class Result>
Result* writeAs(const Object* root, std::string_view failureLine) {
    if (!root) return nullptr;
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    if (writeObject(writer, root)) return Result::create(std::string_view(buffer.GetString(), buffer.GetSize()));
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

bool VTJsonWriter::copy(const VTData* written, VTData& data) {
    if (written) data = *written;
    return written != nullptr;
}

}  // namespace vantor2d
