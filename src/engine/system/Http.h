#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    /// A POST has an empty body.
    HttpMethod method = HttpMethod::Get;
    /// For the whole transfer, in real seconds; 0 waits without limit.
    double timeout = 60;
};

struct HttpResponse {
    /// The server answered in full, with a status from 200 to 299.
    bool succeeded = false;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why it failed, for the log.
    std::string error;
};

/// The HTTP and HTTPS client. Each transfer runs on a thread of its own; certificates are verified.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Calls back exactly once, on a later step of the engine thread, also on failure.
    static void send(HttpRequest request, Callback callback);

    /// Lets a host answer requests itself. It is asked inside `send`; what it leaves unanswered goes to the network.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    static void setResponder(Responder responder);
};

}  // namespace engine
