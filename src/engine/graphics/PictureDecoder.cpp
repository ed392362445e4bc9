/*
 * Decodes picture files on background threads that share one first-in, first-out queue. A request
 * goes from Queued through Decoding and Decoded to Taken, or straight from Queued to Taken when
 * `take` or `drop` pulls it out. One mutex guards the queue and the state, image and work of each
 * request once it is queued. One condition variable serves both the threads that wait for work and
 * the callers that wait for a picture.
 */
#include "engine/graphics/PictureDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/EngineThread.h"

namespace engine {

class PictureDecoder::Request {
public:
    explicit Request(std::string path) : path(std::move(path)) {}

    enum class State { Queued, Decoding, Decoded, Taken };

    // Const, so it can be read without the lock while the file is decoded.
    const std::string path;
    State state = State::Queued;
    // Empty before decoding, after a failed decode and once taken; only `state` tells these apart.
    std::optional<Image> image;
    /// Held while the picture waits for the decoder or is being decoded.
    std::optional<BackgroundWork> work{std::in_place};
};

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<PictureDecoder::Request>> waiting;
};

Queue& queue() {
    // Never destroyed: the thread waits on it while the process exits.
    static auto* instance = new Queue;
    return *instance;
}

using State = PictureDecoder::Request::State;

void decodeForever() {
    Queue& shared = queue();
    for (;;) {
        std::unique_lock lock(shared.mutex);
        shared.changed.wait(lock, [&shared] { return !shared.waiting.empty(); });
        // This shared copy keeps the request alive through the decode even if the caller lets go
        // of it.
        const std::shared_ptr<PictureDecoder::Request> request = shared.waiting.front();
        shared.waiting.pop_front();
        request->state = State::Decoding;
        // Decoding runs outside the lock, so the other thread and the callers are not held up by
        // it.
        lock.unlock();

        std::optional<Image> image = Image::load(request->path);
        lock.lock();
        request->image = std::move(image);
        request->state = State::Decoded;
        request->work.reset();
        // Idle decoders and callers in `take` wait on the same variable. Waking just one could
        // pick a decoder and leave the caller asleep.
        shared.changed.notify_all();
    }
}

/// Two, so that a screen's pictures are ready in about half the time, and a phone keeps a core for the game.
constexpr int kThreads = 2;

void startThreads() {
    // A function's static is initialised once even when several threads arrive together, so later
    // calls start no more threads.
    [[maybe_unused]] static const bool started = [] {
        for (int thread = 0; thread < kThreads; ++thread) std::thread(decodeForever).detach();
        return true;
    }();
}

/// Under the queue's lock.
bool takeOutOfQueue(PictureDecoder::Request& request) {
    // False means that a decoder already has the request, or that it is finished.
    if (request.state != State::Queued) return false;
    std::erase_if(queue().waiting, [&request](const auto& waiting) { return waiting.get() == &request; });
    request.state = State::Taken;
    request.work.reset();
    return true;
}

}  // namespace

std::shared_ptr<PictureDecoder::Request> PictureDecoder::decode(std::string path) {
    startThreads();
    auto request = std::make_shared<Request>(std::move(path));
    {
        const std::lock_guard lock(queue().mutex);
        queue().waiting.push_back(request);
    }
    queue().changed.notify_all();
    return request;
}

std::optional<Image> PictureDecoder::take(Request& request) {
    Queue& shared = queue();
    std::unique_lock lock(shared.mutex);
    if (takeOutOfQueue(request)) {
        lock.unlock();
        return Image::load(request.path);
    }
    // A request that was already taken or dropped passes straight through and gives nothing.
    shared.changed.wait(lock, [&request] { return request.state != State::Decoding; });
    request.state = State::Taken;
    // Moving out of an optional would leave it engaged with an emptied image, so it is exchanged
    // for an empty one.
    return std::exchange(request.image, std::nullopt);
}

bool PictureDecoder::isDecoded(Request& request) {
    const std::lock_guard lock(queue().mutex);
    return request.state == State::Decoded;
}

void PictureDecoder::drop(Request& request) {
    const std::lock_guard lock(queue().mutex);
    // A decode already under way runs to its end, and its image then stays with the request.
    takeOutOfQueue(request);
}

}  // namespace engine
