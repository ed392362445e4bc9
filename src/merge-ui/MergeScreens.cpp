/*
 * Keeps the makers in one map keyed by request type. That key is what makes the cast from `const
 * void*` back to the request valid.
 */
#include "merge-ui/MergeScreens.h"

#include <map>

namespace plumvale {
namespace {

auto& makers() {
    // Built on first use, so it exists however early a maker is added.
    static std::map<std::type_index, std::function<Object*(const void*)>> byRequest;
    return byRequest;
}

}  // namespace

void MergeScreens::store(std::type_index type, std::function<Object*(const void*)> maker) {
    makers()[type] = std::move(maker);
}

Object* MergeScreens::makeObject(std::type_index type, const void* request) {
    const auto maker = makers().find(type);
    return maker != makers().end() ? maker->second(request) : nullptr;
}

bool MergeScreens::contains(std::type_index type) {
    return makers().contains(type);
}

}  // namespace plumvale
