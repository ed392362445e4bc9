/*
 * Sends a request and passes on its answer, with `isLoading_` keeping a second start out
 * meanwhile.
 */
#include "core/net/VTHttpRequest.h"

#include <cmath>

namespace vantor2d {

bool VTHttpRequest::start() {
    if (isLoading_ || url_.empty()) return false;
    isLoading_ = true;
    Http::send({.url = url_,
                .method = method_ == kHttpMethodGet ? engine::HttpMethod::Get : engine::HttpMethod::Post,
                .timeout = std::trunc(timeoutInterval_)},
               [self = Retained(this)](const HttpResponse& response) { self->requestCompleted(response); });
    return true;
}

void VTHttpRequest::requestCompleted(const HttpResponse& response) {
    // The callback is copied so that it may replace `completedCallback` while it runs. Calling
    // `start` from inside it returns false.
    if (const auto callback = completedCallback) callback(this, response);
    isLoading_ = false;
}

}  // namespace vantor2d
