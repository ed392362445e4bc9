#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

class VTArray;
class VTCoder;
class VTCoding;
class VTData;
class VTDecodeReport;
class VTDictionary;

/// Writes and reads save files and configuration archives: compact JSON, enciphered unless the key is empty.
/// A write that fails leaves the old file. A read that fails gives null, and `ok`, where given, says which.
class VTKeyedArchiver {
public:
    static bool archiveObjectToFile(VTCoding* record, std::string_view path, std::string_view key);
    /// Containers are written as plain JSON: a record inside one is left out.
    static bool archiveDictionaryToFile(const VTDictionary* dictionary, std::string_view path, std::string_view key);
    static bool archiveArrayToFile(const VTArray* array, std::string_view path, std::string_view key);
    static bool archiveStringToFile(std::string_view text, std::string_view path, std::string_view key);
    /// What the two above would write, or null.
    static VTData* archiveObjectToData(VTCoding* record, std::string_view key);
    static VTData* archiveArrayToData(const VTArray* array, std::string_view key);

    static VTCoder* unarchiveObjectWithFile(std::string_view path, std::string_view key, bool* ok = nullptr);
    static VTDictionary* unarchiveDictionaryWithFile(std::string_view path, std::string_view key, bool* ok = nullptr);
    static VTArray* unarchiveArrayWithFile(std::string_view path, std::string_view key, bool* ok = nullptr);
    static std::string unarchiveStringWithFile(std::string_view path, std::string_view key, bool* ok = nullptr);

    /// These decipher the data in place, and it stays so. The coders of the record decoded and of those inside it
    /// share the report, where one is given, which their readers fill (`VTCoder`). A key that an object holds twice
    /// is noted there first.
    static VTCoder* unarchiveObjectWithData(VTData* data, std::string_view key, bool* ok = nullptr,
                                            VTDecodeReport* report = nullptr);
    static VTDictionary* unarchiveDictionaryWithData(VTData* data, std::string_view key, bool* ok = nullptr);
    static VTArray* unarchiveArrayWithData(VTData* data, std::string_view key, bool* ok = nullptr,
                                           VTDecodeReport* report = nullptr);
    static std::string unarchiveStringWithData(VTData* data, std::string_view key, bool* ok = nullptr);
};

}  // namespace vantor2d
