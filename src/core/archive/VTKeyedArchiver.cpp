/*
 * Turns records, containers and texts into enciphered bytes and back. Writing goes from a plain
 * container through JSON to a buffer, which is enciphered in place and then saved or handed back;
 * reading runs the same steps backwards. The file readers load the data and leave the rest to
 * their data counterparts, without a report. Texts skip the JSON step in both directions.
 */
#include "core/archive/VTKeyedArchiver.h"

#include "core/archive/VTCoder.h"
#include "core/archive/VTDecodeReport.h"
#include "core/archive/VTEncryptRC4.h"
#include "core/json/VTJson.h"

namespace vantor2d {
namespace {

// Changes the given buffer itself and returns the same pointer, so null from a failed step before
// it passes through to the caller.
VTData* enciphered(VTData* data, std::string_view key) {
    if (data) VTEncryptRC4::encrypt(data, key);
    return data;
}

bool writeArchive(VTData* data, std::string_view path, std::string_view key) {
    // Null data stops here with false, before the path is touched.
    return enciphered(data, key) && data->writeToFile(path);
}

/// A number that a hand or a damaged disk made NaN or infinite costs its field, not the whole record.
VTJsonObject* parseArchive(VTData* data, std::string_view key) {
    // The buffer stays deciphered. RC4 is its own inverse, so parsing the same data again with a
    // non-empty key would encipher it once more.
    VTEncryptRC4::decrypt(data, key);
    return VTJson::parseJson(data, VTJsonDocument::NonFinite::Read);
}

/// A key that an object of the archive holds twice damages it: which of the two its writer meant, nothing says.
void noteRepeatedKey(const VTJsonObject& root, VTDecodeReport* report) {
    if (!report) return;
    const std::vector<VTJsonObject::Step> steps = root.repeatedKey();
    if (!steps.empty()) report->noteDamage(VTCoder::pathAlong(steps), "is given twice");
}

// Sets `ok` on success and on failure alike, so a caller need not give it a value first. Only a
// null result counts as failure.
template <class T>
T* report(T* result, bool* ok) {
    if (ok) *ok = result != nullptr;
    return result;
}

}  // namespace

bool VTKeyedArchiver::archiveObjectToFile(VTCoding* record, std::string_view path, std::string_view key) {
    return archiveDictionaryToFile(VTCoder::getEncodeObjectDictionary(record), path, key);
}

VTData* VTKeyedArchiver::archiveObjectToData(VTCoding* record, std::string_view key) {
    return enciphered(VTJson::writeData(VTCoder::getEncodeObjectDictionary(record)), key);
}

VTData* VTKeyedArchiver::archiveArrayToData(const VTArray* array, std::string_view key) {
    return enciphered(VTJson::writeData(array), key);
}

bool VTKeyedArchiver::archiveDictionaryToFile(const VTDictionary* dictionary, std::string_view path,
                                              std::string_view key) {
    return writeArchive(VTJson::writeData(dictionary), path, key);
}

bool VTKeyedArchiver::archiveArrayToFile(const VTArray* array, std::string_view path, std::string_view key) {
    return writeArchive(VTJson::writeData(array), path, key);
}

bool VTKeyedArchiver::archiveStringToFile(std::string_view text, std::string_view path, std::string_view key) {
    return writeArchive(VTData::create(text), path, key);
}

VTCoder* VTKeyedArchiver::unarchiveObjectWithFile(std::string_view path, std::string_view key, bool* ok) {
    return unarchiveObjectWithData(VTData::createWithFile(path), key, ok);
}

VTDictionary* VTKeyedArchiver::unarchiveDictionaryWithFile(std::string_view path, std::string_view key, bool* ok) {
    return unarchiveDictionaryWithData(VTData::createWithFile(path), key, ok);
}

VTArray* VTKeyedArchiver::unarchiveArrayWithFile(std::string_view path, std::string_view key, bool* ok) {
    return unarchiveArrayWithData(VTData::createWithFile(path), key, ok);
}

std::string VTKeyedArchiver::unarchiveStringWithFile(std::string_view path, std::string_view key, bool* ok) {
    return unarchiveStringWithData(VTData::createWithFile(path), key, ok);
}

VTCoder* VTKeyedArchiver::unarchiveObjectWithData(VTData* data, std::string_view key, bool* ok,
                                                  VTDecodeReport* decodeReport) {
    const VTJsonObject* root = parseArchive(data, key);
    VTCoder* coder = root ? VTCoder::decodeDictionaryToObject(root->dictionaryValue(), decodeReport) : nullptr;
    // Runs before the caller gets the coder, and so before its readers can note anything. As the
    // report keeps the first damage, a repeated key noted here is not displaced by what they find
    // under another path. Data that gives no coder gets no such note.
    if (coder) noteRepeatedKey(*root, decodeReport);
    return report(coder, ok);
}

VTDictionary* VTKeyedArchiver::unarchiveDictionaryWithData(VTData* data, std::string_view key, bool* ok) {
    const VTJsonObject* root = parseArchive(data, key);
    // The container is returned as parsed: no coders are made for records inside it, and repeated
    // keys go unnoted.
    return report(root ? root->dictionaryValue() : nullptr, ok);
}

VTArray* VTKeyedArchiver::unarchiveArrayWithData(VTData* data, std::string_view key, bool* ok,
                                                 VTDecodeReport* decodeReport) {
    const VTJsonObject* root = parseArchive(data, key);
    VTArray* array = root ? root->arrayValue() : nullptr;
    if (array) noteRepeatedKey(*root, decodeReport);
    return report(array, ok);
}

std::string VTKeyedArchiver::unarchiveStringWithData(VTData* data, std::string_view key, bool* ok) {
    VTEncryptRC4::decrypt(data, key);
    // The text itself is not checked, so `ok` is what tells an empty text from data that was null.
    return report(data, ok) ? data->asString() : std::string();
}

}  // namespace vantor2d
