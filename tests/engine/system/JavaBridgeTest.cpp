/*
 * Tests calls from C++ into static Java methods, first against a backend that records the call and
 * then against a real Java machine loaded into the process. The C++ argument and result types
 * decide the JNI signature, so the first test checks that mapping without Java. The second one
 * covers conversions, threads and failures.
 */
#include "engine/system/JavaBridge.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/system/Jni.h"

static bool javaIsRunning = false;

/// The leak checker crashes on the threads of a Java machine, so it sits out the one process that starts one.
extern "C" int __lsan_is_turned_off() {
    // A nonzero result tells the leak checker to skip its check at exit.
    return javaIsRunning;
}

namespace engine {
namespace {

using Strings = std::vector<std::string>;

/// Starts a real Java machine and introduces it as `System.loadLibrary` would.
JNIEnv* startJava() {
    javaIsRunning = true;
    void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    // An array and not a literal, because the option takes a pointer to mutable characters.
    char interpretOnly[] = "-Xint";
    JavaVMOption option{interpretOnly};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 1, &option};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    // The library is not loaded by Java here, so its load hook is called by hand. If creation
    // fails, env stays null and the caller's assertion stops the test.
    if (create(&machine, reinterpret_cast<void**>(&env), &arguments) == JNI_OK) JNI_OnLoad(machine, nullptr);
    return env;
}

TEST(JavaBridge, ABackendSeesTheSignatureOfTheCppTypes) {
    enum class Placement { Shop = 4 };
    JavaCall seen;
    JavaBridge::setBackend([&](const JavaCall& call) -> std::optional<JavaValue> {
        seen = call;
        if (call.method == "missing") return std::nullopt;
        return std::int64_t{9};
    });

    EXPECT_EQ(JavaBridge::call<std::int64_t>("a/B", "count", Placement::Shop, "x", true, 1.f, 1., Strings{"y"}), 9);
    // The enum travels as an int (I), the literal as a String, then bool Z, float F, double D and
    // a String array; the 64-bit result is J.
    EXPECT_EQ(seen.signature(), "(ILjava/lang/String;ZFD[Ljava/lang/String;)J");
    EXPECT_EQ(seen.argument<int>(0), 4);
    EXPECT_FALSE(JavaBridge::tryCall("a/B", "missing"));
    EXPECT_EQ(seen.signature(), "()V");
    // The backend answers with the integer 9, which is no string, so the call gives the empty
    // default.
    EXPECT_EQ(JavaBridge::call<std::string>("a/B", "answersAnotherType"), "");
}

TEST(JavaBridge, CallsARealJavaMachine) {
    EXPECT_FALSE(JavaBridge::tryCall("java/lang/Thread", "yield")) << "there is no Java yet";
    JNIEnv* env = startJava();
    ASSERT_TRUE(env);

    EXPECT_TRUE(JavaBridge::tryCall("java/lang/Thread", "yield"));
    EXPECT_TRUE(JavaBridge::call<bool>("java/lang/Boolean", "logicalXor", true, false));
    // Five billion does not fit in 32 bits, so a result narrowed on the way would show.
    EXPECT_EQ(JavaBridge::call<std::int64_t>("java/lang/Long", "parseLong", "5000000000"), 5000000000);
    EXPECT_EQ(JavaBridge::call<float>("java/lang/Math", "max", 1.5f, 2.5f), 2.5f);
    EXPECT_EQ(JavaBridge::call<std::vector<int>>("java/util/Arrays", "copyOf", std::vector{7, 8}, 3),
              (std::vector{7, 8, 0}));
    // A new thread is not yet attached to the Java machine, which JNI requires before any call.
    std::jthread([] { EXPECT_EQ(JavaBridge::call<double>("java/lang/Math", "sqrt", 9.), 3); }).join();

    // The peach lies outside the basic plane: standard UTF-8 gives it four bytes, while JNI's
    // modified UTF-8 would give two groups of three.
    EXPECT_EQ(JavaBridge::call<std::string>("java/net/URLEncoder", "encode", "é🍑", "UTF-8"), "%C3%A9%F0%9F%8D%91");
    EXPECT_EQ(JavaBridge::call<std::string>("java/lang/Character", "toString", 0x1F351), "🍑");
    EXPECT_EQ(jni::toStrings(env, jni::newStrings(env, {"梅", ""})), (Strings{"梅", ""}));

    // A missing class, a missing method and a thrown exception all come back as an empty result,
    // and the bridge must stay usable after each.
    EXPECT_FALSE(JavaBridge::tryCall("no/Such", "thing"));
    EXPECT_FALSE(JavaBridge::tryCall("java/lang/Math", "nothing"));
    EXPECT_FALSE(JavaBridge::tryQuery<int>("java/lang/Integer", "parseInt", "throws"));
    // A null string counts as an answer, so the optional holds an empty string instead of being
    // empty.
    EXPECT_EQ(JavaBridge::tryQuery<std::string>("java/lang/System", "getProperty", "gives.null"), "");
}

}  // namespace
}  // namespace engine
