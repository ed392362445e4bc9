/*
 * Passes rating-sheet calls to Java and holds one completion, which the native function at the end
 * releases through onCompleted.
 */
#include "core/services/VTInAppReview.h"

#include <jni.h>

#include "engine/system/JavaBridge.h"

namespace vantor2d {
namespace {

constexpr std::string_view kJavaClass = "Vantor2D/Utility/VTInAppReview";

std::function<void()> pendingCompletion;

}  // namespace

bool VTInAppReview::isSupportInAppReview() {
    return JavaBridge::call<bool>(kJavaClass, "isSupportInAppReview");
}

void VTInAppReview::prepare() {
    JavaBridge::call(kJavaClass, "prepare");
}

bool VTInAppReview::tryToShow(std::function<void()> completion) {
    // Stored before the call, so a report that arrives during it finds the completion.
    pendingCompletion = std::move(completion);
    return JavaBridge::call<bool>(kJavaClass, "tryToShow");
}

void VTInAppReview::onCompleted() {
    // Emptied before it runs, so a repeated report does nothing and the completion may call
    // tryToShow again.
    if (const auto completion = std::exchange(pendingCompletion, nullptr)) completion();
}

}  // namespace vantor2d

extern "C" JNIEXPORT void JNICALL Java_Vantor2D_Utility_VTInAppReview_jniInAppReviewCompleted(JNIEnv*, jclass) {
    vantor2d::VTInAppReview::onCompleted();
}
