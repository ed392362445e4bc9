#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A few numbers kept by name in the writable folder, for tools. The player's progress belongs in the save files.
class Preferences {
public:
    static int getInt(std::string_view key, int fallback = 0);
    /// Saves at once.
    static void setInt(const std::string& key, int value);
};

}  // namespace engine
