/*
 * Answers for remote configuration, analytics and the time server out of the settings.
 * Configuration values are looked up at each query, while the outcome of an update is reported on
 * a later step. The time comes either from a responder inside the program or from the servers that
 * the settings name, and serveTime() switches between the two.
 */
#include "host/java/OnlineServices.h"

#include "core/BuildSettings.h"
#include "core/time/VTDateOnline.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "platform/remote/FirebaseConfig.h"

using namespace plumvale;

namespace host {
namespace {

/// The service holds every value as a text, whatever it is read as.
std::string remoteText(const VTDictionary& values, const std::string& key) {
    const auto* number = values.get<VTNumber>(key);
    // Not a number, so it is read as a text.
    if (!number) return values.tryToGetText(key);
    // Truth values are a kind of number here and must be picked out first, or true would come out
    // as 1.
    if (number->valueType() == VTNumber::Kind::Bool) return number->boolValue() ? "true" : "false";
    // Fifteen digits keep whole numbers free of a decimal point, 3 and not 3.0, and show 0.1 as
    // 0.1, where seventeen would give 0.10000000000000001.
    return formatText("%.15g", number->doubleValue());
}

bool isOnline(const Context& context) {
    return context.settings["device"].tryToGetBoolValue("online");
}

HttpResponse timeResponse(const Context& context) {
    const VTDictionary& time = context.settings["time"];
    if (!isOnline(context) || !time.tryToGetBoolValue("available")) return {.error = "no time server"};
    // The clock and the offset are in seconds, the answer in milliseconds: an offset of 3600 moves
    // the time ahead by 3600000.
    const double milliseconds = (Clock::wall() + time.tryToGetDoubleValue("offset")) * 1000;
    // Without decimals and without an exponent, so the body holds a plain whole number.
    return {.succeeded = true, .status = 200, .body = formatText(R"({"servertimestamp":%.0f})", milliseconds)};
}

}  // namespace

void offerRemoteConfiguration(Context& context) {
    const std::string javaClass = "Analysis/Firebase/FirebaseConfig";
    // The getters below hold on to this dictionary, so it has to outlive their registration.
    const VTDictionary& values = context.settings["remoteConfig"];
    context.offerNoted("Analysis/Firebase/FirebaseManager", "staticInit");
    context.offer(javaClass, "update", [&context] {
        // Decided at the time of the call; settings that change before the report arrives do not
        // alter it.
        const bool succeeds = isOnline(context) && context.settings["fetch"].tryToGetBoolValue("succeeds");
        context.later([succeeds] { FirebaseConfig::callbackUpdateCompleted(succeeds); });
    });
    context.offer(javaClass, "getStringForKey", [&](const std::string& key) { return remoteText(values, key); });
    context.offer(javaClass, "getBoolForKey", [&](const std::string& key) { return values.tryToGetBoolValue(key); });
    context.offer(javaClass, "getLongForKey", [&](const std::string& key) { return values.tryToGetInt64Value(key); });
    context.offer(javaClass, "getDoubleForKey",
                  [&](const std::string& key) { return values.tryToGetDoubleValue(key); });
}

void offerAnalytics(Context& context) {
    context.offerAllNoted("Analysis/ThinkingAnalytics/TAManager");
    // Read at each call, so the group can change while the game runs.
    context.offer(std::string(kActivityPackagePath) + "/InAppEvent", "getUserGroup",
                  [&context] { return context.settings["device"].tryToGetIntValue("userGroup"); });
}

void serveTime(Context& context) {
    const std::vector<std::string> servers = context.settings.texts("time", "endpoints");
    if (servers.empty()) {
        // The request itself is ignored, so the reply is the same whichever address is asked, even
        // one set by earlier settings.
        return Http::setResponder([&context](const HttpRequest&) { return timeResponse(context); });
    }
    VTDateOnline::Endpoints endpoints;
    // Repeats the servers until each place is filled: with A and B, the places get A, B, A and so
    // on. The list is not empty here, which the remainder needs.
    for (std::size_t i = 0; i < endpoints.size(); ++i) endpoints[i] = servers[i % servers.size()];
    VTDateOnline::setEndpoints(endpoints);
    // Takes away a responder left from earlier settings, which would otherwise go on answering in
    // place of the named servers.
    Http::setResponder(nullptr);
}

}  // namespace host
