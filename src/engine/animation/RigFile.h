#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/Rig.h"

namespace engine {

/// A rig as the bytes of a file: JSON text, or the same text compressed. See docs/file-forms.md.
class RigFile {
public:
    enum class Form { Text, Compact };

    /// Tells the two forms apart by their first byte. Nothing when the bytes are malformed, with the reason in `fault`.
    static std::optional<Rig> decode(std::string_view bytes, std::string& fault);
    static std::string encode(const Rig& rig, Form form);
};

}  // namespace engine
