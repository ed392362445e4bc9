#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

/// What only the Java side can do for the app: its identity, store pages, mail, other apps, consent and leaving.
/// Where the Java side lacks a method, nothing happens and a query answers false, 0 or the empty text.
class VTAppHelper {
public:
    static std::string appVersion();
    static std::string appName();
    /// The device's platform API level.
    static int buildVersionSDK();

    /// In the device's browser.
    static void openUrl(const std::string& url);
    static void openInAppUrl(std::string_view url);
    static void showContactEmail();

    static void openAppStore();
    static void showStoreRate();
    static bool isSupportInAppReview();
    static void tryToOpenInAppReview();

    static bool isInstalledApp(std::string_view appId);
    static void openInstalledApp(std::string_view appId);
    static void showStore(std::string_view appId, std::string_view marketId);

    /// Asks the Java side, once; it answers with `onExitGame`.
    static void exitGame();
    /// The Java side answers with `onPrivacyConsentAccepted`, if the player accepts.
    static void showPrivacyConsent();
    /// The game's way to note an acceptance, and its time in seconds since 1970, in its own records.
    using ConsentRecorder = std::function<void(double acceptedAt)>;
    static void setConsentRecorder(ConsentRecorder recorder);

    // The Java side's reports.
    static void onExitGame();
    static void onPrivacyConsentAccepted();
};

}  // namespace vantor2d
