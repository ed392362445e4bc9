#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Value.h"

namespace engine {

/// Values as XML property lists. Whole numbers come back as `Int`, fractions as `Double` and int-keyed maps with their
/// keys as text; values of the kind `None` are left out. Safe from any thread.
class PropertyList {
public:
    /// Finds the file as `Files::resolve` does. Nothing when it is absent, or malformed, which is logged.
    static std::optional<Value> read(std::string_view name);
    /// The map that a file of the writable folder keeps, where it is there. One that does not read as a map is moved
    /// aside rather than dropped, and the log says that it does not read as `what` is.
    static std::optional<Value> readMap(std::string_view path, std::string_view what);
    [[nodiscard]] static bool write(std::string_view path, const Value& root);

    static std::optional<Value> parse(std::string_view xml);
    static std::string toXml(const Value& root);
};

}  // namespace engine
