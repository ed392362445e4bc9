/*
 * Forwards vibration requests to Java and drops them when the device reported no support.
 */
#include "core/services/VTHapticFeedback.h"

#include "engine/system/JavaBridge.h"

namespace vantor2d {
namespace {

constexpr std::string_view kJavaClass = "Vantor2D/Utility/VTHapticFeedback";

}  // namespace

bool VTHapticFeedback::isAvailable() {
    // The static keeps the first answer, so later calls skip Java.
    static const bool available = JavaBridge::call<bool>(kJavaClass, "isAvailable");
    return available;
}

void VTHapticFeedback::hapticOccurred(VTHapticStyle style) {
    if (isAvailable()) JavaBridge::call(kJavaClass, "hapticOccurred", style);
}

}  // namespace vantor2d
