#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "core/loading/PendingLoads.h"
#include "engine/base/EngineThread.h"
#include "engine/graphics/Image.h"

namespace vantor2d {

/// A decoded picture, shared by all who asked for it. Null when the file is missing or malformed.
using VTImage = std::shared_ptr<const Image>;

/// Decodes pictures on a worker thread, one at a time and in the order asked, so that a large one never stalls a frame.
class VTImageHelper {
public:
    using Callback = PendingLoads<VTImage>::Callback;

    static VTImageHelper* sharedInstance();

    /// Calls back on a later step, or at once for a missing file. The target, which may be null, is kept alive until
    /// then; its second request for the same file is dropped.
    void loadImageAsync(std::string_view file, Object* target, Callback callback);
    void unbindLoadImageAsync(std::string_view file, const Object* target) { pending_.withdraw(file, target); }

private:
    struct Request {
        std::string path;
        BackgroundWork work;
    };

    VTImageHelper() = default;

    void enqueue(const std::string& path);
    Request awaitRequest();
    [[noreturn]] void threadRequestLoadImage();

    PendingLoads<VTImage> pending_;
    bool hasWorker_ = false;

    // The worker touches only these.
    std::mutex mutex_;
    std::condition_variable hasRequest_;
    std::deque<Request> requests_;
};

}  // namespace vantor2d
