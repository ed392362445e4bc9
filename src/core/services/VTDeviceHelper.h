#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace vantor2d {

/// What only the Java side knows about the device.
class VTDeviceHelper {
public:
    static bool isChineseTraditionalSystem();
    /// Whether the app draws into the display's cutout.
    static bool isAndroidCutoutEnabled();
    /// The part of the window that no cutout covers, in points. The insets are asked for once in a run.
    static Rect getAnroidSafeAreaRect();
    /// The display's refresh rate.
    static float getDeviceFPS();

    // The game has one platform and one market.
    static int getPlatform() { return kAndroidCode; }
    static int getMarket() { return kAndroidCode; }
    static int getDevice() { return kAndroidCode; }
    static std::string getMarketName() { return "GooglePlay"; }
    static bool isIOSSystemVersionEqualOrNewer(std::string_view /*version*/) { return false; }

private:
    static constexpr int kAndroidCode = 100;
};

}  // namespace vantor2d
