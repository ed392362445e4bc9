/*
 * Registers the handlers that stand in for a phone: hardware facts, the app's own data, system
 * dialogs and notifications. Queries are answered from the settings or with fixed values. Whatever
 * would leave the game becomes a journal line and a card, and dialogs become cards whose answers
 * go back through the game's own callbacks. offerDevice() ties the groups together and also takes
 * over the opening of web pages.
 */
#include "host/java/Device.h"

#include "app/TextTables.h"
#include "core/services/VTSystemAlert.h"
#include "core/values/VTArray.h"
#include "engine/scene/Stage.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "host/common/Version.h"
#include "startup/Launch.h"
#include "ui-lib/services/VTAppHelper.h"

using namespace plumvale;
using Text = const std::string&;

namespace host {
namespace {

const std::string kUtility = "Vantor2D/Utility/";
constexpr int kAndroidApiLevel = 34;

// The script may stand anywhere in the locale, but a region counts only at its end: zh-Hant-SG and
// zh_TW match, zh-CN does not. The language is tested first, so en-HK fails.
bool isTraditionalChinese(Text locale) {
    return locale.starts_with("zh") && (locale.find("Hant") != locale.npos || locale.ends_with("TW") ||
                                        locale.ends_with("HK") || locale.ends_with("MO"));
}

// The flag is raised before a letter is tested and lowered after it, so both brackets go too:
// <b>Hi</b> you becomes Hi you. A bracket that is never closed swallows the rest of the text, and
// entities stay as they are.
std::string withoutMarkup(Text html) {
    std::string plain;
    bool inTag = false;
    for (char letter : html) {
        inTag = inTag || letter == '<';
        if (!inTag) plain += letter;
        inTag = inTag && letter != '>';
    }
    return plain;
}

/// Notes where a phone would have gone, says so in the player's language, and goes nowhere.
void pretendToOpen(Context& context, Text what, Text saying) {
    // The journal gets the bare target, the card the sentence for the player.
    context.note("open", {what});
    context.cards.show({.title = gameText("Desktop.notHere"), .message = saying});
}

void pretendToOpenPage(Context& context, Text url) {
    pretendToOpen(context, url, gameText("Desktop.wouldOpenPage", url));
}

void offerHardware(Context& context, Text locale) {
    const std::string helper = kUtility + "VTDeviceHelper";
    // The handlers below keep this reference and read through it at each call, so the dictionary
    // must stay in place as long as they are registered.
    const VTDictionary& device = context.settings["device"];
    const auto insets = [&device] { return device.get<VTArray>("safeInsets")->values<int>(); };
    // Worked out once, here, from the locale at the start; the answers given by handlers follow
    // the settings instead.
    context.offerAnswer(helper, "isChineseTraditionalSystem", isTraditionalChinese(locale));
    // A cutout is reported exactly when the list of insets has entries, so the two queries cannot
    // disagree.
    context.offer(helper, "isAndroidCutoutEnabled", [insets] { return !insets().empty(); });
    context.offer(helper, "getSafeInsets", insets);
    // The cast decides the signature under which the query is found, because that is derived from
    // the answer's type.
    context.offerAnswer(helper, "getDeviceFPS", static_cast<float>(Stage::kStepsPerSecond));
    context.offerAnswer(kUtility + "VTHapticFeedback", "isAvailable", false);
    context.offer("Vantor2D/Date/VTDateBoot", "getSystemRealUpTime", Clock::upTime);
    context.offer("Network/NetworkManager", "isNetworkAvailable",
                  [&device] { return device.tryToGetBoolValue("online"); });
}

void offerApp(Context& context) {
    const std::string helper = kUtility + "VTAppHelper";
    context.offer(helper, "getAppVersion", [&context] {
        // Read at each call; an empty or absent setting falls back to the program's own version.
        const std::string version = context.settings["device"].tryToGetText("version");
        return version.empty() ? kVersion : version;
    });
    context.offerAnswer(helper, "getAppName", std::string(kProductName));
    context.offerAnswer(helper, "getBuildVersionSDK", kAndroidApiLevel);
    // Posted, so that the game's exit code does not run inside the call that asked for it.
    context.offer(helper, "exitGame", [&context] { context.later(VTAppHelper::onExitGame); });

    context.offer(helper, "openInAppUrl", [&context](Text url) { pretendToOpenPage(context, url); });
    context.offer(helper, "showContactEmail", [&context](Text to, Text, Text) {
        pretendToOpen(context, "an e-mail to " + to, gameText("Desktop.wouldMail", to));
    });
    for (const char* method : {"openAppStore", "showStoreRate"}) {
        context.offer(helper, method, [&context] {
            pretendToOpen(context, "the game's page in the store", gameText("Desktop.wouldRate"));
        });
    }
    context.offer(helper, "showStore", [&context](Text app, Text) {
        pretendToOpen(context, "the store's page of " + app, gameText("Desktop.wouldOpenApp", app));
    });
    context.offer(helper, "isInstalledApp", [](Text) { return false; });
    // No app counts as installed, so this is noted and shows no card. The type in the angle
    // brackets is part of the signature and must match the game's call.
    context.offerNoted<std::string>(helper, "openInstalledApp");

    context.offerAnswer(helper, "isSupportInAppReview", false);
    context.offerNoted(helper, "tryToOpenInAppReview");
    // Its queries then answer false: there is no review sheet.
    context.offerAllNoted(kUtility + "VTInAppReview");
}

void offerDialogs(Context& context) {
    context.offer(kUtility + "VTSystemAlertHelper", "showAlert",
                  [&context](int id, Text title, Text message, const std::vector<std::string>& buttons) {
                      context.note("showAlert", {title, message});
                      // An alert without buttons gets the default OK of a card, so there is an
                      // index to answer with. The id travels with the handler and tells the game
                      // which alert was answered.
                      context.cards.show({title, message, buttons.empty() ? Card().buttons : buttons,
                                          [id](int button) { VTSystemAlert::onAnswered(id, button); }});
                  });
    context.offer(kUtility + "VTSystemMessageHelper", "showMessage", [&context](Text message) {
        context.note("showMessage", {message});
        // Closes by itself after two seconds, or earlier by its default button. The game is not
        // told of either.
        context.cards.show({.message = message, .seconds = 2});
    });
    // With one button and no countdown, the back key chooses that button too, so each way of
    // answering the card reports acceptance.
    context.offer(kUtility + "VTAppHelper", "showPrivacyConsent", [&context](Text title, Text message, Text accept) {
        context.cards.show(
            {title, withoutMarkup(message), {accept}, [](int) { VTAppHelper::onPrivacyConsentAccepted(); }});
    });
}

void offerNotifications(Context& context) {
    const std::string manager = "notification/VTNotificationManager";
    // Permission is there from the start, so a request for it needs no answer and is only noted.
    context.offer(manager, "staticHasPermission", [](bool) { return true; });
    context.offerNoted<bool>(manager, "staticRequestPermission");
    // The order of these types is that of the method's parameters. A different order would give
    // another key, and the call would not be found.
    context.offerNoted<double, int, std::string, bool>(manager, "staticScheduleNotification");
    context.offerNoted<int>(manager, "staticCancelNotification");
    for (const char* method : {"staticInit", "staticClearBadgeNumber", "staticCancelAllNotifications"}) {
        context.offerNoted(manager, method);
    }
}

}  // namespace

void offerDevice(Context& context, Text locale) {
    // Returns true to say that the page has been dealt with, though only a card was shown. The
    // handler refers to the context, so it must be replaced before the context goes, as the
    // destructor of JavaSide does.
    Application::setDevice({locale, [&context](Text url) {
                                pretendToOpenPage(context, url);
                                return true;
                            }});
    offerHardware(context, locale);
    offerApp(context);
    offerDialogs(context);
    offerNotifications(context);
}

}  // namespace host
