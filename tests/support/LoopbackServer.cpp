/*
 * Gives scripted answers over loopback HTTP or HTTPS and notes down each request. The constructor
 * binds a port, runs the listener on a thread of its own and returns once it is running. From then
 * on the server's threads go through State::serve while the test calls answer, neverAnswer and
 * requests, and all of them share one State under its mutex. A withheld request waits until the
 * destructor sets closing.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";

// A path that was never given an answer gets a default one from the map's operator[], hence the
// 404 here.
struct Answer {
    std::string body;
    int status = 404;
    bool withheld = false;
};

// Subject and issuer are the same name and the certificate is signed with its own key, which makes
// it self-signed. It is valid from an hour before now to an hour after.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void bypassProxies() {
    setenv("no_proxy", kHost, 1);
}

}  // namespace

struct LoopbackServer::State {
    // The request is recorded before any wait, so requests() shows a withheld one too. Its target
    // keeps the query, but the answer is looked up without it: "/time?zone=1" finds the answer for
    // "/time".
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.method + " " + request.target);
        // This is a copy, because the wait releases the mutex and the entry may be replaced
        // meanwhile. A request that already waits does not see a later answer.
        const Answer answer = answers[request.path];
        closed.wait(lock, [&] { return !answer.withheld || closing; });
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::jthread listener;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(Protocol protocol) : state_(std::make_unique<State>()) {
    bypassProxies();
    const bool secure = protocol == Protocol::SelfSignedHttps;
    state_->server = secure ? makeSelfSignedServer() : std::make_unique<httplib::Server>();

    httplib::Server& server = *state_->server;
    const auto serve = std::bind_front(&State::serve, state_.get());
    server.Get(".*", httplib::Server::Handler(serve)).Post(".*", httplib::Server::Handler(serve));
    const int port = server.bind_to_any_port(kHost);
    state_->origin = std::string(secure ? "https://" : "http://") + kHost + ":" + std::to_string(port);
    state_->listener = std::jthread([&server] { server.listen_after_bind(); });
    // A server that has not begun to run would miss the order to stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(state_->mutex);
        // This must come before the join, since a handler that still waits would keep the listener
        // from ending.
        state_->closing = true;
    }
    state_->closed.notify_all();
    state_->server->stop();
    state_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return state_->origin + path;
}

std::string LoopbackServer::refusingUrl() {
    bypassProxies();
    // Nothing listens on port 1, and the system never hands it out as a free one.
    return std::string("http://") + kHost + ":1/";
}

void LoopbackServer::answer(const std::string& path, std::string body, int status) {
    std::lock_guard lock(state_->mutex);
    state_->answers[path] = {std::move(body), status};
}

void LoopbackServer::neverAnswer(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    state_->answers[path] = {.withheld = true};
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace engine
