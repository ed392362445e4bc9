#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/events/Subscription.h"
#include "core/time/VTDate.h"

namespace vantor2d {

/// The time according to a server. Once fetched it advances with the device's up-time, so changing the device's clock
/// does not move it. Listeners added or removed by a callback of their own kind change after that notification.
class VTDateOnline {
public:
    using SuccessCallback = std::function<void(VTDate* serverDate)>;
    using FailureCallback = std::function<void()>;
    static constexpr float kDefaultTimeout = 20;
    /// The first second of 2008, before the first phones that run the game were sold: no time server answers with an
    /// earlier time, and an answer that does fails its endpoint, so that no time taken from the server lies before it.
    static constexpr double kEarliestTime = 1199145600;

    /// Asks the endpoints in turn, each for at most `timeout` seconds. Ignored while a fetch runs.
    static void updateServerTime(float timeout = kDefaultTimeout);
    /// Starts a fetch unless the time is known already.
    static void updateServerTimeIfNeeded();
    static bool isUpdating();
    static bool isUpdated();
    /// The device's clock, with a warning, until a fetch has succeeded.
    static VTDate* serverDate();

    /// Hears every successful fetch until the subscription ends.
    static Subscription subscribe(SuccessCallback callback);

    /// The target is not kept alive. A failure is a fetch in which every endpoint failed.
    static void addSuccessListener(const Object* target, SuccessCallback callback);
    static void addFailureListener(const Object* target, FailureCallback callback);
    static void removeSuccessListenerForTarget(const Object* target);
    static void removeFailureListenerForTarget(const Object* target);
    static void removeAllListenersForTarget(const Object* target);
    static void removeAllListeners();

    /// The primary domain, the numeric address, the secondary domain, and the primary domain over HTTPS.
    /// They come from the build's settings; a host or a test may name others.
    using Endpoints = std::array<std::string, 4>;
    static const Endpoints& getEndpoints();
    static void setEndpoints(Endpoints endpoints);

private:
    class Service;
    static Service& sharedInstance();
};

}  // namespace vantor2d
