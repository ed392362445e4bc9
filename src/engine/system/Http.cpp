/*
 * Answers requests from the responder that a host has set, or else over the network with libcurl.
 * `send` asks the responder on the caller's thread; what it leaves open goes to the one
 * `Transfers`, where a worker thread runs `fetch`. Both ways end in `deliver`, which posts the
 * callback to the engine thread, so it does not run on a worker.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/EngineThread.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;

Http::Responder& responder() {
    static Http::Responder instance;
    return instance;
}

void deliver(HttpResponse response, Http::Callback callback) {
    // Moved, never copied: what the callback holds may be counted objects, which belong to the engine thread.
    EngineThread::post([response = std::move(response), callback = std::move(callback)] {
        if (callback) callback(response);
    });
}

// libcurl passes 1 as the unnamed size, so `count` is in bytes. Returning another number would end
// the transfer with a write error.
std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, count);
    return count;
}

void configure(CURL* transfer, const HttpRequest& request, std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    // Otherwise libcurl may use signals for its timeouts, which does not work with several
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    if (request.method == HttpMethod::Post) curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, "");
}

/// Like `curl_easy_perform`, but gives up at once when asked to stop.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    constexpr int kLongestWaitMilliseconds = 1000;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so that it is gone before the handle that it wakes is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
    int queued = 0;
    // A stopped transfer has left no message and counts as aborted. The result is copied before
    // the handle is removed, since that makes the message invalid.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop) {
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    configure(transfer.get(), request, response.body);
    const CURLcode result = perform(transfer.get(), stop);

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A 204 passes, as 204 / 100 is 2. A 200 whose body the timeout cut short fails with libcurl's
    // text; a complete 404 gives "status 404".
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (!response.succeeded) {
        response.error = result == CURLE_OK ? "status " + std::to_string(status) : curl_easy_strerror(result);
    }
    return response;
}

/// The threads of the transfers. They are stopped and joined when the process exits, before the TLS library goes.
class Transfers {
public:
    Transfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    void start(HttpRequest request, Http::Callback callback) {
        // Held until the thread is stored in its entry, so that no other call sweeps the entry
        // away before that.
        std::lock_guard lock(mutex_);
        // Erasing an entry joins its thread, which is brief, because setting `done` is the
        // thread's last step.
        workers_.remove_if([](const Worker& worker) { return worker.done.load(); });
        Worker& worker = workers_.emplace_back();
        worker.thread = std::jthread([&worker, request = std::move(request), callback = std::move(callback),
                                      mark = BackgroundWork()](std::stop_token stop) mutable {
            deliver(fetch(request, stop), std::move(callback));
            worker.done = true;
        });
    }

private:
    // Members are destroyed in reverse order: `thread` is stopped and joined while the `done` that
    // it writes still exists.
    struct Worker {
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    std::mutex mutex_;
    // A list, because a running thread keeps a reference to its entry while others are added and
    // erased.
    std::list<Worker> workers_;
};

}  // namespace

void Http::send(HttpRequest request, Callback callback) {
    if (auto answer = responder() ? responder()(request) : std::nullopt) {
        deliver(std::move(*answer), std::move(callback));
        return;
    }
    static Transfers transfers;
    transfers.start(std::move(request), std::move(callback));
}

void Http::setResponder(Responder answer) {
    responder() = std::move(answer);
}

}  // namespace engine
