#pragma once

#include "core/Prelude.h"

namespace vantor2d {

enum class VTHapticStyle { Click = 1, Match = 2 };

/// Short vibrations, on devices that can play them.
class VTHapticFeedback {
public:
    /// The Java side is asked once in a run.
    static bool isAvailable();
    static void hapticOccurred(VTHapticStyle style);
};

}  // namespace vantor2d
