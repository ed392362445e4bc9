#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real HTTP server on a free port of this machine. A path without an answer gets a 404.
class LoopbackServer {
public:
    /// With HTTPS it shows a certificate that nobody has vouched for.
    enum class Protocol { Http, SelfSignedHttps };

    explicit LoopbackServer(Protocol protocol = Protocol::Http);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    /// An address at which connections are refused.
    static std::string refusingUrl();

    void answer(const std::string& path, std::string body, int status = 200);
    /// Takes requests for the path and leaves them waiting.
    void neverAnswer(const std::string& path);

    /// What has been asked so far, as "GET /time?zone=1".
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
