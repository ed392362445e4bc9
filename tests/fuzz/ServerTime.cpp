// What a time server answers, read as the game reads it when it asks for the time.

#include "core/time/VTDateOnline.h"
#include "engine/scene/Stage.h"
#include "engine/system/Http.h"
#include "fuzz/Input.h"

namespace {

/// The reply comes on a later step; each endpoint is asked in turn.
constexpr int kMostSteps = 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantor2d;
    plumvale::fuzz::useThePackage();
    const std::string body(plumvale::fuzz::textOf(data, size));
    engine::Http::setResponder([&body](const engine::HttpRequest&) {
        return engine::HttpResponse{.succeeded = true, .status = 200, .body = body};
    });
    VTDateOnline::updateServerTime();
    for (int step = 0; step < kMostSteps && VTDateOnline::isUpdating(); ++step) engine::Stage::step();
    VTDateOnline::serverDate()->getSecondsSince1970();
    engine::Http::setResponder(nullptr);
    engine::ReleasePool::drain();
    return 0;
}
