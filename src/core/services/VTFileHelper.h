#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

/// File chores of the save system.
class VTFileHelper {
public:
    /// Replaces the destination in one step, so a copy that fails leaves the old backup.
    static bool copyFile(std::string_view source, std::string_view destination);
};

}  // namespace vantor2d
