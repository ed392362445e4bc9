/*
 * Drives the fetch of the server's time through its list of endpoints, with either a real loopback
 * server or a canned responder. A fetch asks one endpoint after another until a reply holds a
 * plausible timestamp, then notifies the success listeners, or the failure listeners once all have
 * failed. Afterwards the server date is worked out from the time elapsed since that reply. The
 * clock is virtual and the scene is stepped by hand, so progress happens only inside fetch().
 */
#include <gtest/gtest.h>

#include "core/net/VTHttpRequest.h"
#include "core/time/VTDateOnline.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "support/FakeJava.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace vantor2d {
namespace {

using Lines = std::vector<std::string>;

class ServerTime : public testing::Test {
protected:
    static constexpr double kDeviceTime = 1'700'000'000;
    static constexpr double kServerTime = 1'800'000'000.5;
    // The reply is in milliseconds: 1800000000500 / 1000 is kServerTime.
    static constexpr char kGoodReply[] = R"({"servertimestamp":1800000000500})";

    ServerTime() {
        Clock::useVirtual(kDeviceTime);
        VTDateOnline::addSuccessListener(&screen,
                                         [this](VTDate* date) { successes.push_back(date->getSecondsSince1970()); });
        VTDateOnline::addFailureListener(&screen, [this] { ++failures; });
    }

    /// Every endpoint gives this reply, without a network.
    void replyWith(std::string body) {
        // The body is captured by copy because the responder outlives this call.
        Http::setResponder([this, body](const HttpRequest& request) {
            asked.push_back(request.url);
            return HttpResponse{.succeeded = true, .status = 200, .body = body};
        });
    }

    static void fetch() {
        VTDateOnline::updateServerTime(5);
        // The step limit turns a fetch that never ends into a failure instead of a hang. A new
        // fetch started by a listener is followed as well, since isUpdating() then stays true.
        for (int step = 0; step < 10 && VTDateOnline::isUpdating(); ++step) Stage::step();
        EXPECT_FALSE(VTDateOnline::isUpdating());
    }

    static double serverNow() { return VTDateOnline::serverDate()->getSecondsSince1970(); }

    Object screen;
    std::vector<double> successes;
    int failures = 0;
    Lines asked;
};

TEST_F(ServerTime, TriesEndpointsInTurnAndThenFollowsUpTime) {
    LoopbackServer server;
    server.answer("/empty", "{}");
    server.answer("/time", kGoodReply);
    // In turn: a refused connection, a valid reply without a timestamp, a good one, and a spare
    // that must not be asked after the success.
    VTDateOnline::setEndpoints(
        {LoopbackServer::refusingUrl(), server.url("/empty"), server.url("/time"), server.url("/spare")});

    // fetch() asks again while this update is under way; the second request must not start another
    // round, so each path is requested once.
    VTDateOnline::updateServerTime();
    fetch();
    EXPECT_EQ(server.requests(), (Lines{"GET /empty", "GET /time"}));
    EXPECT_EQ(successes, std::vector{kServerTime});
    EXPECT_EQ(failures, 0);

    Clock::advance(90);
    // Setting the wall clock back a day must not matter, since only the 90 seconds of up time
    // count.
    Clock::shiftWall(-86400);
    EXPECT_NEAR(serverNow(), kServerTime + 90, 1e-5);
}

TEST_F(ServerTime, UsesTheJavaUpTimeOrElseTheDeviceClock) {
    FakeJava java;
    java.answers["getSystemRealUpTime"] = 100.0;
    replyWith(R"({"servertimestamp":"1800000000500"})");
    fetch();
    EXPECT_EQ(java.signatures(), Lines{"Vantor2D/Date/VTDateBoot.getSystemRealUpTime()D"});

    Clock::shiftWall(7);
    // The Java up time has grown from 100 to 160, so 60 seconds count and the wall shift of 7 is
    // ignored. A negative up time is no answer, and the 7 seconds of the wall clock are used
    // instead.
    java.answers["getSystemRealUpTime"] = 160.0;
    EXPECT_NEAR(serverNow(), kServerTime + 60, 1e-5);
    java.answers["getSystemRealUpTime"] = -1.0;
    EXPECT_NEAR(serverNow(), kServerTime + 7, 1e-5);
}

TEST_F(ServerTime, AReplyWithoutARealTimestampFailsItsEndpoint) {
    // No time server answers with a time before 2008.
    for (const char* stamp : {"0", "-5", "1500", "1199145599999", "null", "true", "[]", R"("")", R"("soon")",
                              R"("2026-12-26")", "not json"}) {
        SCOPED_TRACE(stamp);
        replyWith(formatText(R"({"servertimestamp":%s})", stamp));
        fetch();
        // All four endpoints are tried, yet the listeners hear of a single failure.
        EXPECT_EQ(std::exchange(asked, {}).size(), 4u);
        EXPECT_EQ(std::exchange(failures, 0), 1);
    }
    EXPECT_FALSE(VTDateOnline::isUpdated());
    LogCapture log;
    EXPECT_NEAR(serverNow(), Clock::wall(), 1e-5);
    EXPECT_EQ(log.infos, Lines{"Warning: server date is not updated! return local date."});

    replyWith(R"({"servertimestamp":1199145600000})");
    fetch();
    EXPECT_EQ(successes, std::vector{VTDateOnline::kEarliestTime}) << "the first second of 2008";
}

TEST_F(ServerTime, SevenFetchesInTenAskThePrimaryFirst) {
    const auto& [primary, numeric, secondary, secure] = VTDateOnline::getEndpoints();
    EXPECT_EQ(secure, "https" + primary.substr(4));
    for (const std::string& url : {numeric, secondary})
        EXPECT_TRUE(url.starts_with("http://") && url.ends_with(":9990"));

    replyWith("");
    Random::shared().seed(3);
    // Has the same seed as the shared generator and so predicts its draws. This works only while a
    // fetch draws exactly one number; a second draw would put the two out of step.
    Random twin(3);
    for (int round = 0; round < 30; ++round) {
        fetch();
        Lines expected{primary, numeric, secondary, secure};
        // A draw below 0.7 keeps the primary first; otherwise the first two change places and the
        // rest keep their order.
        if (twin.unit() >= 0.7f) std::swap(expected[0], expected[1]);
        EXPECT_EQ(std::exchange(asked, {}), expected);
    }
}

TEST_F(ServerTime, AFailureListenerMayTryAgain) {
    replyWith("");
    // Runs while the failure is being reported, so the update must already count as finished or
    // the new one would be refused.
    VTDateOnline::addFailureListener(&screen, [this] {
        replyWith(kGoodReply);
        VTDateOnline::updateServerTime();
    });
    fetch();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ServerTime, ChangesMadeByAListenerTakeEffectAfterTheNotification) {
    std::string heard;
    Object leaving;
    Subscription ended;
    // Removal by target waits for the end of the notification, so 'l' is still heard once, and the
    // listener added here is first heard in the next fetch. Ending a Subscription works at once,
    // so 'x' is never heard.
    VTDateOnline::addSuccessListener(&leaving, [&](VTDate*) {
        VTDateOnline::removeAllListenersForTarget(&leaving);
        VTDateOnline::addSuccessListener(&screen, [&](VTDate*) { heard += 'n'; });
        ended.end();
    });
    VTDateOnline::addSuccessListener(&leaving, [&](VTDate*) { heard += 'l'; });
    ended = VTDateOnline::subscribe([&](VTDate*) { heard += 'x'; });

    replyWith(kGoodReply);
    fetch();
    EXPECT_EQ(heard, "l");
    fetch();
    EXPECT_EQ(heard, "ln");
}

TEST(VTHttpRequest, KeepsItselfAliveUntilItIsAnswered) {
    std::vector<HttpRequest> sent;
    Http::setResponder([&](const HttpRequest& request) {
        sent.push_back(request);
        return HttpResponse{.body = "reply"};
    });
    EXPECT_FALSE(VTHttpRequest::create("", VTHttpRequest::kHttpMethodGet)->start());

    const Weak<VTHttpRequest> request = VTHttpRequest::create("http://host", VTHttpRequest::kHttpMethodPost);
    std::string body;
    request->setTimeoutInterval(20.5f);
    request->completedCallback = [&](VTHttpRequest* finished, const HttpResponse& response) {
        // A request cannot be started again, not even from its own completion.
        EXPECT_FALSE(finished->start());
        body += response.body;
    };
    EXPECT_TRUE(request->start());
    // Drops the pool's reference, after which only the running request keeps itself alive.
    ReleasePool::drain();
    Stage::step();

    EXPECT_EQ(body, "reply");
    EXPECT_EQ(request, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, HttpMethod::Post);
    // The fraction of the timeout is cut off.
    EXPECT_EQ(sent[0].timeout, 20);
}

}  // namespace
}  // namespace vantor2d
