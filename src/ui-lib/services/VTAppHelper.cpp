/*
 * Forwards the app's requests to static methods of one Java class, found by name through
 * `JavaBridge`. Texts for mail and consent are put together here before they are handed over. Two
 * of the requests are answered later: the Java side calls the exported functions at the end, which
 * pass on to `onExitGame` and `onPrivacyConsentAccepted`.
 */
#include "ui-lib/services/VTAppHelper.h"

#include <jni.h>

#include "core/BuildSettings.h"
#include "core/text/Format.h"
#include "core/time/VTDate.h"
#include "engine/scene/Stage.h"
#include "engine/system/Application.h"
#include "engine/system/JavaBridge.h"
#include "ui-lib/text/VTLocalizedString.h"

namespace vantor2d {
namespace {

// The exported functions at the end spell this same path with underscores, so moving or renaming
// the Java class means changing both.
constexpr std::string_view kJavaClass = "Vantor2D/Utility/VTAppHelper";
/// Room for the player's words, and a rule above the part that they should leave in.
constexpr char kMailGap[] = "\n\n\n\n\n\n\n\n-----------------------\n";

// Nothing here sets it back to false, so leaving can be asked for once per process.
bool isExiting = false;
VTAppHelper::ConsentRecorder consentRecorder;

// Gives only the opening tag; the caller supplies the closing one after the linked words.
std::string linkTo(const std::string& url) {
    return "<a href=\"" + url + "\">";
}

}  // namespace

std::string VTAppHelper::appVersion() {
    return JavaBridge::call<std::string>(kJavaClass, "getAppVersion");
}

std::string VTAppHelper::appName() {
    return JavaBridge::call<std::string>(kJavaClass, "getAppName");
}

int VTAppHelper::buildVersionSDK() {
    return JavaBridge::call<int>(kJavaClass, "getBuildVersionSDK");
}

void VTAppHelper::openUrl(const std::string& url) {
    Application::openUrl(url);
}

void VTAppHelper::openInAppUrl(std::string_view url) {
    JavaBridge::call(kJavaClass, "openInAppUrl", url);
}

void VTAppHelper::showContactEmail() {
    const auto text = [](std::string_view key) { return localized(key, kVTLocalizedDefaultPlist); };
    const std::string name = appName();
    // An app named Game at version 1.2 gives "Game Android V1.2 " and then the localized word for
    // support.
    const std::string subject = name + " Android V" + appVersion() + " " + text("Support");
    const std::string body = text("SupportMessage") + kMailGap + text("SupportMessageKeep");
    JavaBridge::call(kJavaClass, "showContactEmail", kContactEmail, subject, body);
}

void VTAppHelper::openAppStore() {
    JavaBridge::call(kJavaClass, "openAppStore");
}

void VTAppHelper::showStoreRate() {
    JavaBridge::call(kJavaClass, "showStoreRate");
}

bool VTAppHelper::isSupportInAppReview() {
    return JavaBridge::call<bool>(kJavaClass, "isSupportInAppReview");
}

void VTAppHelper::tryToOpenInAppReview() {
    JavaBridge::call(kJavaClass, "tryToOpenInAppReview");
}

bool VTAppHelper::isInstalledApp(std::string_view appId) {
    return JavaBridge::call<bool>(kJavaClass, "isInstalledApp", appId);
}

void VTAppHelper::openInstalledApp(std::string_view appId) {
    JavaBridge::call(kJavaClass, "openInstalledApp", appId);
}

void VTAppHelper::showStore(std::string_view appId, std::string_view marketId) {
    JavaBridge::call(kJavaClass, "showStore", appId, marketId);
}

void VTAppHelper::exitGame() {
    // `exchange` returns the old value, so the first call gets false and reaches Java, and later
    // ones do nothing.
    if (!std::exchange(isExiting, true)) JavaBridge::call(kJavaClass, "exitGame");
}

void VTAppHelper::showPrivacyConsent() {
    const auto text = [](std::string_view key) { return localized(key, kGameTextFile); };
    // The message marks the linked words with {0}...{1} and {2}...{3}.
    const std::string message =
        util::Format(text("PrivacyConsent.message"), linkTo(kTermsOfUseUrl), "</a>", linkTo(kPrivacyPolicyUrl), "</a>");
    JavaBridge::call(kJavaClass, "showPrivacyConsent", text("PrivacyConsent.title"), message,
                     text("PrivacyConsent.accept"));
}

void VTAppHelper::setConsentRecorder(ConsentRecorder recorder) {
    // Replaces any earlier recorder. It has to be set before the player accepts, since an
    // acceptance is not kept for a later one.
    consentRecorder = std::move(recorder);
}

void VTAppHelper::onExitGame() {
    Stage::end();
}

void VTAppHelper::onPrivacyConsentAccepted() {
    Stage::resume();
    // Calling an empty `std::function` would throw, so without a recorder the stage resumes and
    // nothing is noted.
    if (consentRecorder) consentRecorder(VTDate().getSecondsSince1970());
}

}  // namespace vantor2d

// The JVM finds this by its exact name, made of package, class and method, and `extern "C"` keeps
// C++ from altering it.
extern "C" JNIEXPORT void JNICALL Java_Vantor2D_Utility_VTAppHelper_jniExitGame(JNIEnv*, jclass) {
    vantor2d::VTAppHelper::onExitGame();
}

extern "C" JNIEXPORT void JNICALL Java_Vantor2D_Utility_VTAppHelper_jniPrivacyConsentDidAccept(JNIEnv*, jclass) {
    vantor2d::VTAppHelper::onPrivacyConsentAccepted();
}
