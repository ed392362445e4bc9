#include "core/archive/VTCoder.h"

#include "core/values/ValueKind.h"
#include "engine/base/Log.h"

namespace vantor2d {
namespace {

// A record is saved as {"VTCK": "VTC", "VTVK": {its values}}.
constexpr std::string_view kMarkKey = "VTCK";
constexpr std::string_view kMark = "VTC";
constexpr std::string_view kValuesKey = "VTVK";

VTArray* mapArray(const VTArray* array, auto transform) {
    if (!array) return nullptr;
    VTArray* copy = VTArray::create(array->count());
    for (Object* object : *array) copy->add(transform(object));
    return copy;
}

VTDictionary* mapDictionary(const VTDictionary* dictionary, auto transform) {
    if (!dictionary) return nullptr;
    VTDictionary* copy = VTDictionary::create();
    for (const auto& [key, object] : *dictionary) copy->set(transform(object), key);
    return copy;
}

/// Null, with a log line, for an object that cannot be saved.
Object* encodeElement(Object* object, const char* container) {
    switch (valueKindOf(object)) {
        case ValueKind::Number:
        case ValueKind::Text: return object;
        case ValueKind::Array: return VTCoder::getEncodeArray(static_cast<const VTArray*>(object));
        case ValueKind::Dictionary: return VTCoder::getEncodeDictionary(static_cast<const VTDictionary*>(object));
        default: break;
    }
    if (auto* record = dynamic_cast<VTCoding*>(object)) return VTCoder::getEncodeObjectDictionary(record);
    Log::error(formatText("VTCoder unsupport object found in %s!", container));
    return nullptr;
}

Object* decodeElement(Object* object) {
    if (const auto* array = dynamic_cast<VTArray*>(object)) return VTCoder::getDecodeArray(array);
    if (const auto* dictionary = dynamic_cast<VTDictionary*>(object)) {
        if (VTCoder* record = VTCoder::decodeDictionaryToObject(dictionary)) return record;
        return VTCoder::getDecodeDictionary(dictionary);
    }
    return object;
}

}  // namespace

VTCoder::VTCoder(VTDictionary* values) : values_(values ? values : VTDictionary::create()) {}

void VTCoder::encodeIntForKey(int value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeInt64ForKey(std::int64_t value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeBoolForKey(bool value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeFloatForKey(float value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeDoubleForKey(double value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeStringForKey(std::string_view value, std::string_view key) {
    values_->setValueForKey(value, key);
}

void VTCoder::encodeVTStringForKey(VTString* value, std::string_view key) {
    values_->set(value, key);
}

void VTCoder::encodeDictionaryForKey(const VTDictionary* value, std::string_view key) {
    encodeDictionaryForKey(value, key, values_);
}

void VTCoder::encodeArrayForKey(const VTArray* value, std::string_view key) {
    encodeArrayForKey(value, key, values_);
}

void VTCoder::encodeObjectForKey(VTCoding* record, std::string_view key) {
    values_->set(getEncodeObjectDictionary(record), key);
}

int VTCoder::decodeIntForKey(std::string_view key, int fallback) const {
    return unbox(values_->get<VTNumber>(key), fallback);
}

std::int64_t VTCoder::decodeInt64ForKey(std::string_view key, std::int64_t fallback) const {
    return unbox(values_->get<VTNumber>(key), fallback);
}

bool VTCoder::decodeBoolForKey(std::string_view key, bool fallback) const {
    return unbox(values_->get<VTNumber>(key), fallback);
}

float VTCoder::decodeFloatForKey(std::string_view key, float fallback) const {
    return unbox(values_->get<VTNumber>(key), fallback);
}

double VTCoder::decodeDoubleForKey(std::string_view key, double fallback) const {
    return unbox(values_->get<VTNumber>(key), fallback);
}

std::string VTCoder::decodeTextForKey(std::string_view key, std::string fallback) const {
    return values_->tryToGetText(key, std::move(fallback));
}

VTString* VTCoder::decodeStringForKey(std::string_view key, VTString* fallback) const {
    return values_->tryToGetStringValue(key, fallback);
}

VTDictionary* VTCoder::decodeDictionaryForKey(std::string_view key, VTDictionary* fallback) const {
    return values_->tryToGetDictionaryValue(key, fallback);
}

VTArray* VTCoder::decodeArrayForKey(std::string_view key, VTArray* fallback) const {
    return values_->tryToGetArrayValue(key, fallback);
}

VTCoder* VTCoder::decodeObjectForKey(std::string_view key) const {
    return values_->get<VTCoder>(key);
}

VTDictionary* VTCoder::getEncodeObjectDictionary(VTCoding* record) {
    if (!record) return nullptr;
    VTCoder* coder = create();
    record->encodeWithCoder(coder);
    VTDictionary* marked = VTDictionary::create();
    marked->setValueForKey(kMark, kMarkKey);
    marked->set(coder->getEncodeDic(), kValuesKey);
    return marked;
}

VTDictionary* VTCoder::getEncodeDictionary(const VTDictionary* dictionary) {
    return mapDictionary(dictionary, [](Object* object) { return encodeElement(object, "dictionary"); });
}

VTArray* VTCoder::getEncodeArray(const VTArray* array) {
    return mapArray(array, [](Object* object) { return encodeElement(object, "array"); });
}

void VTCoder::encodeDictionaryForKey(const VTDictionary* value, std::string_view key, VTDictionary* target) {
    if (target) target->set(getEncodeDictionary(value), key);
}

void VTCoder::encodeArrayForKey(const VTArray* value, std::string_view key, VTDictionary* target) {
    if (target) target->set(getEncodeArray(value), key);
}

void VTCoder::encodeDictionaryToArray(const VTDictionary* value, VTArray* target) {
    if (target) target->add(getEncodeDictionary(value));
}

void VTCoder::encodeArrayToArray(const VTArray* value, VTArray* target) {
    if (target) target->add(getEncodeArray(value));
}

VTCoder* VTCoder::decodeDictionaryToObject(const VTDictionary* root) {
    if (VTDictionary::tryToGetText(root, kMarkKey) != kMark) return nullptr;
    return getDecodeObject(root->get<VTDictionary>(kValuesKey));
}

VTCoder* VTCoder::getDecodeObject(const VTDictionary* values) {
    return values ? create(getDecodeDictionary(values)) : nullptr;
}

VTDictionary* VTCoder::getDecodeDictionary(const VTDictionary* dictionary) {
    return mapDictionary(dictionary, decodeElement);
}

VTArray* VTCoder::getDecodeArray(const VTArray* array) {
    return mapArray(array, decodeElement);
}

}  // namespace vantor2d
