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
    [[nodiscard]] static bool write(std::string_view path, const Value& root);

    static std::optional<Value> parse(std::string_view xml);
    static std::string toXml(const Value& root);
};

}  // namespace engine
