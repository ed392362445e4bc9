#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/system/Http.h"

namespace vantor2d {

/// One GET or empty POST. It keeps itself alive until it is answered, so its owner may start it and let go.
class VTHttpRequest : public Object {
public:
    enum HttpMethod : int { kHttpMethodGet, kHttpMethodPost };

    VTHttpRequest(std::string url, HttpMethod method) : url_(std::move(url)), method_(method) {}
    static VTHttpRequest* create(std::string url, HttpMethod method) {
        return make<VTHttpRequest>(std::move(url), method);
    }

    HttpMethod getMethod() const { return method_; }
    void setMethod(HttpMethod method) { method_ = method; }
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    /// Only whole seconds count.
    float getTimeoutInterval() const { return timeoutInterval_; }
    void setTimeoutInterval(float seconds) { timeoutInterval_ = seconds; }
    Object* getUserData() const { return userData_; }
    void setUserData(Object* userData) { userData_ = userData; }

    /// True from `start` until `completedCallback` has returned.
    bool isLoading() const { return isLoading_; }
    /// False while loading, and without a URL.
    bool start();

    /// Runs once for each start, on the engine thread, also after a failure.
    std::function<void(VTHttpRequest*, const HttpResponse&)> completedCallback;

private:
    void requestCompleted(const HttpResponse& response);

    std::string url_;
    HttpMethod method_;
    float timeoutInterval_ = 60;
    bool isLoading_ = false;
    Retained<Object> userData_;
};

}  // namespace vantor2d
