#pragma once

#include <functional>

#include "core/Prelude.h"

namespace vantor2d {

/// The store's own rating sheet, shown over the game.
class VTInAppReview {
public:
    static bool isSupportInAppReview();
    static void prepare();
    /// Whether the sheet is coming. The completion replaces any earlier one, and waits for `onCompleted` either way.
    static bool tryToShow(std::function<void()> completion);

    /// The Java side's report that the sheet has gone.
    static void onCompleted();
};

}  // namespace vantor2d
