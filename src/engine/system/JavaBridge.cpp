/*
 * Passes each call to the backend when one is set, else to JNI, and lets through only an answer of
 * the type that the caller expects.
 */
#include "engine/system/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/system/Jni.h"

namespace engine {
namespace {

/// In the order of `JavaValue`.
constexpr const char* kTypeSignatures[] = {
    "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;", "[Ljava/lang/String;", "[I",
};
static_assert(std::size(kTypeSignatures) == std::variant_size_v<JavaValue>);

JavaBridge::Backend& backend() {
    // Never destroyed: the game's singletons may still call out while the process exits.
    static auto* instance = new JavaBridge::Backend;
    return *instance;
}

}  // namespace

std::string JavaCall::signature() const {
    std::string signature = "(";
    // A float and an int[] with a void result have the indexes 4, 8 and 0, which gives "(F[I)V".
    for (const JavaValue& argument : arguments) signature += kTypeSignatures[argument.index()];
    return signature + ")" + kTypeSignatures[defaultResult.index()];
}

void JavaBridge::setBackend(Backend standIn) {
    backend() = std::move(standIn);
}

std::optional<JavaValue> JavaBridge::invoke(const JavaCall& call) {
    auto result = backend() ? backend()(call) : jni::callStatic(call);
    // `tryQuery` takes the value out with `std::get`, which would throw on another type.
    if (result && result->index() == call.defaultResult.index()) return result;
    Log::info("no answer from Java method " + call.classPath + "." + call.method + call.signature());
    return std::nullopt;
}

}  // namespace engine
