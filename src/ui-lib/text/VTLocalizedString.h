#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

class VTString;

inline constexpr const char* kVTLocalizedDefaultPlist = "Text/VTLocalizedText/VTLocalizedText.plist";
inline constexpr const char* kGameTextFile = "Text/Game/GameText.plist";

/// Looks texts up by key in the string tables of the game's language. A table is read once for each language.
class VTLocalizedString {
public:
    static VTLocalizedString* sharedInstance();

    /// Nothing when the table lacks the key. Safe from any thread.
    std::optional<std::string> find(std::string_view key, std::string_view table);
    /// These two give the empty text for an absent key.
    std::string getLocalizedStringThreadSafe(std::string_view key, std::string_view table) {
        return find(key, table).value_or("");
    }
    VTString* getLocalizedString(std::string_view key, std::string_view table = kVTLocalizedDefaultPlist);

    static void clearCache() { sharedInstance()->clearCacheData(); }
    void clearCacheData();

private:
    /// Plain texts, so that no counted object is ever shared between threads.
    using Table = std::map<std::string, std::string, std::less<>>;

    VTLocalizedString() = default;
    /// Null when it cannot be read; that is not remembered.
    const Table* loadLocalizedStringFile(std::string_view table);

    std::mutex mutex_;
    std::map<std::string, Table, std::less<>> cache_;
};

/// The text for a key that the package must have; an absent one is reported as missing content and reads as empty.
std::string localized(std::string_view key, std::string_view table);

}  // namespace vantor2d
