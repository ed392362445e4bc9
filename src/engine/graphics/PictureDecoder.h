#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

/// Threads that decode picture files in the order asked, so that the frame that first draws a texture only has
/// to upload it. On the virtual clock the next step waits for what is queued, so a run repeats whatever the timing.
class PictureDecoder {
public:
    class Request;

    static std::shared_ptr<Request> decode(std::string path);
    /// The picture, once: at once when it is decoded, after a wait when it is under way, and decoded on this thread
    /// when its turn has not yet come. Nothing when the file is missing or malformed.
    static std::optional<Image> take(Request& request);
    /// Whether `take` would give the picture without a wait.
    static bool isDecoded(Request& request);
    /// Takes a request that nobody wants any more out of the queue.
    static void drop(Request& request);
};

}  // namespace engine
