/*
 * Sends requests to a loopback server and checks the responses, the failures and the responder
 * that can answer in the server's place. The exchange helper carries each request through the
 * background work and back to the engine thread, so the tests read as plain calls. What the server
 * recorded then shows which requests reached it.
 */
#include "engine/system/Http.h"

#include <gtest/gtest.h>

#include "engine/base/EngineThread.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

/// Sends the request and checks that it calls back exactly once, later, on the engine thread.
HttpResponse exchange(const HttpRequest& request) {
    std::vector<HttpResponse> responses;
    Http::send(request, [&](const HttpResponse& response) {
        EXPECT_TRUE(EngineThread::isCurrent());
        responses.push_back(response);
    });
    // Even when the transfer is finished, the callback has to wait for the engine thread to run
    // its posted work.
    EngineThread::waitForBackgroundWork();
    EXPECT_TRUE(responses.empty());
    EngineThread::runPosted();
    // The second run would bring out a callback that was posted twice.
    EngineThread::runPosted();
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(Http, DeliversTheAnswerToGetAndPost) {
    LoopbackServer server;
    // The zero byte inside makes the body 100,004 bytes long, and text cut at the terminator would
    // lose the last four.
    const std::string body = std::string(100'000, 'x') + '\0' + "end";
    server.answer("/time", body);

    for (HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
        const HttpResponse response = exchange({server.url("/time?n=1"), method});
        EXPECT_TRUE(response.succeeded) << response.error;
        EXPECT_TRUE(response.body == body);
    }
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"GET /time?n=1", "POST /time?n=1"}));
}

TEST(Http, EveryFailureCallsBackOnce) {
    LoopbackServer server;
    server.answer("/broken", "sorry", 503);
    server.neverAnswer("/slow");
    const LoopbackServer impostor(LoopbackServer::Protocol::SelfSignedHttps);

    // Each request is paired with a piece of text that its error must contain.
    const std::pair<HttpRequest, const char*> failures[] = {
        {{server.url("/broken")}, "503"},
        {{LoopbackServer::refusingUrl()}, "connect"},
        {{.url = server.url("/slow"), .timeout = 0.2}, "Timeout"},
        {{impostor.url()}, "certificate"},
        {{"file:///etc/hostname"}, "protocol"},
    };
    for (const auto& [request, reason] : failures) {
        const HttpResponse response = exchange(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_NE(response.error.find(reason), std::string::npos) << response.error;
    }
    // The certificate is refused during the handshake, so no request gets as far as the server.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST(Http, AResponderAnswersWhatItKnowsAndLeavesTheRest) {
    LoopbackServer server;
    Http::setResponder([](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.url.ends_with("/time")) return std::nullopt;
        return HttpResponse{true, 200, "noon"};
    });
    EXPECT_EQ(exchange({server.url("/time")}).body, "noon");
    // The server was given no answer for this path, so the 404 shows that the request went past
    // the responder.
    EXPECT_EQ(exchange({server.url("/other")}).status, 404);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /other"});
}

}  // namespace
}  // namespace engine
