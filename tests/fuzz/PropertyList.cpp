// A property list: sprite sheets, particles, texts and the editor's files. What reads must read again once written,
// as the preferences and the editor's files are.

#include <cstdlib>

#include "core/archive/VTPlistHelper.h"
#include "engine/system/PropertyList.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantor2d;
    const std::optional<engine::Value> root = engine::PropertyList::parse(plumvale::fuzz::textOf(data, size));
    if (!root) return 0;
    const engine::Value copy = VTPlistHelper::valueFromObject(VTPlistHelper::objectFromValue(*root));
    if (!engine::PropertyList::parse(engine::PropertyList::toXml(copy))) std::abort();
    engine::ReleasePool::drain();
    return 0;
}
