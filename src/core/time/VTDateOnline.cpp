#include "core/time/VTDateOnline.h"

#include <deque>
#include <vector>

#include "core/BuildSettings.h"
#include "core/MakeRetained.h"
#include "core/json/VTJson.h"
#include "core/net/VTHttpRequest.h"
#include "core/time/VTDateBoot.h"
#include "engine/base/Log.h"

namespace vantor2d {
namespace {

/// The rest of the fetches ask the numeric address first.
constexpr float kShareAskingPrimaryFirst = 0.7f;

/// The listeners of one kind.
template <class Callback>
class VTDateListeners {
public:
    void add(const Object* target, Callback callback) {
        if (target && callback) listeners_.push_back({target, std::move(callback)});
    }

    /// Listeners whose target is gone go too.
    void remove(const Object* target) {
        // Walk the old list: what a dropped callback has captured may come back here as it goes.
        for (VTDateListener& listener : std::exchange(listeners_, {})) {
            if (listener.target && listener.target != target) listeners_.push_back(std::move(listener));
        }
    }

    void clear() { std::exchange(listeners_, {}); }

    /// Calls those who were listening when it began, so a callback may add and remove freely.
    void notify(auto... arguments) const {
        for (const VTDateListener& listener : std::vector(listeners_)) {
            if (listener.target) listener.callback(arguments...);
        }
    }

private:
    /// One callback of a target.
    struct VTDateListener {
        Weak<const Object> target;
        Callback callback;
    };

    std::vector<VTDateListener> listeners_;
};

VTDateOnline::Endpoints configuredEndpoints() {
    const std::string primary(kTimeServerPrimaryHost);
    return {"http://" + primary, "http://" + std::string(kTimeServerAddress) + ":9990",
            "http://" + std::string(kTimeServerSecondaryHost) + ":9990", "https://" + primary};
}

/// Seconds since 1970. Nothing unless the reply holds a number of milliseconds, as a number or as a text, from the
/// earliest time that a server gives on.
std::optional<double> readTimestamp(const std::string& body) {
    const VTJsonObject* root = VTJson::parseJson(body, false);
    const VTJsonObject* stamp = root ? root->getObjectForKey("servertimestamp") : nullptr;
    // A text such as "2026-12-26" only begins like a number.
    if (stamp && stamp->isString()) stamp = VTJson::parseJson(stamp->cstringValue(), false);
    if (!stamp || !stamp->isNumber()) return std::nullopt;
    const double seconds = stamp->doubleValue() / 1000;
    return seconds >= VTDateOnline::kEarliestTime && std::isfinite(seconds) ? std::optional(seconds) : std::nullopt;
}

}  // namespace

class VTDateOnline::Service {
public:
    bool isUpdatingInternal() const { return isUpdating_; }
    bool isUpdatedInternal() const { return receipt_.has_value(); }

    void updateServerTimeInternal(float timeout) {
        if (isUpdating_) return;
        isUpdating_ = true;
        timeout_ = timeout;
        pendingUrls_.assign(endpoints.begin(), endpoints.end());
        if (VTRandom::random0_1() >= kShareAskingPrimaryFirst) std::swap(pendingUrls_[0], pendingUrls_[1]);
        checkNextRequest();
    }

    VTDate serverDateInternal() const {
        if (!receipt_) {
            Log::info("Warning: server date is not updated! return local date.");
            return {};
        }
        const double upTime = VTDateBoot().getSeconds();
        const bool hasUpTime = upTime >= 0 && receipt_->upTime >= 0;
        return receipt_->serverDate + (hasUpTime ? upTime - receipt_->upTime : VTDate() - receipt_->deviceDate);
    }

    Endpoints endpoints = configuredEndpoints();
    VTDateListeners<SuccessCallback> successListeners;
    VTDateListeners<FailureCallback> failureListeners;

private:
    /// The server's time, and the device's two clocks at the moment when it arrived.
    struct Receipt {
        VTDate serverDate;
        VTDate deviceDate;
        double upTime;
    };

    void checkNextRequest() {
        while (!pendingUrls_.empty()) {
            auto* request = VTHttpRequest::create(std::move(pendingUrls_.front()), VTHttpRequest::kHttpMethodGet);
            pendingUrls_.pop_front();
            request->setTimeoutInterval(timeout_);
            request->completedCallback = [this](VTHttpRequest*, const HttpResponse& response) {
                requestServerTimeCompleted(response);
            };
            if (request->start()) return;
        }
        // Cleared first, so that a failure listener can start the next fetch.
        isUpdating_ = false;
        failureListeners.notify();
    }

    void requestServerTimeCompleted(const HttpResponse& response) {
        if (!response.succeeded || !didLoadServerTimeResponse(response.body)) checkNextRequest();
    }

    /// False when the reply holds no time.
    bool didLoadServerTimeResponse(const std::string& body) {
        const std::optional<double> seconds = readTimestamp(body);
        if (!seconds) return false;
        receipt_ = Receipt{VTDate::fromSecondsSince1970(*seconds), VTDate(), VTDateBoot().getSeconds()};
        successListeners.notify(make<VTDate>(receipt_->serverDate));
        isUpdating_ = false;
        return true;
    }

    bool isUpdating_ = false;
    float timeout_ = kDefaultTimeout;
    std::deque<std::string> pendingUrls_;
    std::optional<Receipt> receipt_;
};

VTDateOnline::Service& VTDateOnline::sharedInstance() {
    // Never destroyed: objects that go at exit still remove their listeners.
    static auto* const service = new Service;
    return *service;
}

void VTDateOnline::updateServerTime(float timeout) {
    sharedInstance().updateServerTimeInternal(timeout);
}

void VTDateOnline::updateServerTimeIfNeeded() {
    if (!isUpdated()) updateServerTime();
}

bool VTDateOnline::isUpdating() {
    return sharedInstance().isUpdatingInternal();
}

bool VTDateOnline::isUpdated() {
    return sharedInstance().isUpdatedInternal();
}

VTDate* VTDateOnline::serverDate() {
    return make<VTDate>(sharedInstance().serverDateInternal());
}

Subscription VTDateOnline::subscribe(SuccessCallback callback) {
    const Retained<Object> target = makeRetained<Object>();
    addSuccessListener(target, std::move(callback));
    return Subscription([target] { removeSuccessListenerForTarget(target); });
}

void VTDateOnline::addSuccessListener(const Object* target, SuccessCallback callback) {
    sharedInstance().successListeners.add(target, std::move(callback));
}

void VTDateOnline::addFailureListener(const Object* target, FailureCallback callback) {
    sharedInstance().failureListeners.add(target, std::move(callback));
}

void VTDateOnline::removeSuccessListenerForTarget(const Object* target) {
    sharedInstance().successListeners.remove(target);
}

void VTDateOnline::removeFailureListenerForTarget(const Object* target) {
    sharedInstance().failureListeners.remove(target);
}

void VTDateOnline::removeAllListenersForTarget(const Object* target) {
    removeSuccessListenerForTarget(target);
    removeFailureListenerForTarget(target);
}

void VTDateOnline::removeAllListeners() {
    sharedInstance().successListeners.clear();
    sharedInstance().failureListeners.clear();
}

const VTDateOnline::Endpoints& VTDateOnline::getEndpoints() {
    return sharedInstance().endpoints;
}

void VTDateOnline::setEndpoints(Endpoints endpoints) {
    sharedInstance().endpoints = std::move(endpoints);
}

}  // namespace vantor2d
