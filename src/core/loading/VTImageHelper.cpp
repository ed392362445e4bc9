/*
 * Passes picture files to one worker thread and brings the results back to the engine thread.
 * `pending_` merges requests for a file, `enqueue` queues its path, and the worker decodes it and
 * posts the delivery. The mutex guards only the queue, so requests and withdrawals belong on the
 * engine thread, where deliveries run.
 */
#include "core/loading/VTImageHelper.h"

#include <thread>

namespace vantor2d {

VTImageHelper* VTImageHelper::sharedInstance() {
    // Never destroyed: the worker sleeps on its members until the process ends.
    static auto* const helper = new VTImageHelper;
    return helper;
}

void VTImageHelper::loadImageAsync(std::string_view file, Object* target, Callback callback) {
    pending_.request(file, target, std::move(callback), [this](const std::string& path) { enqueue(path); });
}

void VTImageHelper::enqueue(const std::string& path) {
    if (!std::exchange(hasWorker_, true)) std::thread(&VTImageHelper::threadRequestLoadImage, this).detach();
    const std::lock_guard lock(mutex_);
    requests_.push_back({path});
    hasRequest_.notify_one();
}

VTImageHelper::Request VTImageHelper::awaitRequest() {
    std::unique_lock lock(mutex_);
    // The condition covers both a spurious wake-up and a request queued before the wait began.
    hasRequest_.wait(lock, [this] { return !requests_.empty(); });
    Request request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

void VTImageHelper::threadRequestLoadImage() {
    for (;;) {
        const Request request = awaitRequest();
        std::optional<Image> decoded = Image::load(request.path);
        // A failed decode is delivered as null, so its waiters are still answered and the file can
        // be requested again.
        const VTImage image = decoded ? std::make_shared<const Image>(std::move(*decoded)) : nullptr;
        EngineThread::post([this, path = request.path, image] { pending_.deliver(path, image); });
    }
}

}  // namespace vantor2d
