/*
 * Asks the Java side about the device and works out which part of the view is free of screen
 * cutouts.
 */
#include "core/services/VTDeviceHelper.h"

#include "engine/scene/View.h"
#include "engine/system/JavaBridge.h"

namespace vantor2d {
namespace {

constexpr std::string_view kJavaClass = "Vantor2D/Utility/VTDeviceHelper";

/// The order in which the Java side lists the insets.
enum Edge { kBottom, kLeft, kRight, kTop, kEdgeCount };

}  // namespace

bool VTDeviceHelper::isChineseTraditionalSystem() {
    return JavaBridge::call<bool>(kJavaClass, "isChineseTraditionalSystem");
}

bool VTDeviceHelper::isAndroidCutoutEnabled() {
    return JavaBridge::call<bool>(kJavaClass, "isAndroidCutoutEnabled");
}

Rect VTDeviceHelper::getAnroidSafeAreaRect() {
    const Rect visible({}, View::size());
    if (!isAndroidCutoutEnabled()) return visible;

    // Fetched on the first call that gets this far and kept until the process ends.
    static const auto insets = JavaBridge::call<std::vector<int>>(kJavaClass, "getSafeInsets");
    // A list too short to index by `Edge` counts as no insets.
    if (insets.size() < kEdgeCount) return visible;

    // The part of an inset that falls in the letterbox costs the game no room.
    const auto covered = [](Edge edge, float letterbox) {
        // With an inset of 100 pixels, a letterbox of 40 and 2 pixels per point, 30 points are
        // covered; a letterbox of 120 leaves 0.
        return std::max(static_cast<float>(insets[edge]) - letterbox, 0.f) / View::pixelsPerPoint();
    };
    const Size frame = View::frameSize();
    const Rect viewport = View::viewport();
    const Vec2 low{covered(kLeft, viewport.left()), covered(kBottom, viewport.bottom())};
    // The viewport is measured from the lower left, so the gaps on the right and top are what
    // remains of the frame.
    const Vec2 high{covered(kRight, frame.width - viewport.right()), covered(kTop, frame.height - viewport.top())};
    return {low, visible.size - Size(low.x + high.x, low.y + high.y)};
}

float VTDeviceHelper::getDeviceFPS() {
    return JavaBridge::call<float>(kJavaClass, "getDeviceFPS");
}

}  // namespace vantor2d
