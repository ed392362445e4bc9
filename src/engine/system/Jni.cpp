/*
 * Runs static Java methods for C++ threads and converts values both ways. `JNI_OnLoad` stores the
 * Java machine; `callStatic` then gets the thread's environment, attaching the thread if need be,
 * and opens a frame for local references in which `findAndCall` does the work. Java exceptions are
 * cleared there and become an empty result. Without a machine, calls also answer nothing.
 */
#include "engine/system/Jni.h"

#include <atomic>

#include "engine/base/Utf8.h"

namespace engine::jni {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> machine = nullptr;

/// Makes a thread known to Java for as long as the thread lives.
struct Attachment {
    // As a daemon, the thread does not hold up the Java machine when that shuts down. If attaching
    // fails, `env` stays null and calls from this thread answer nothing.
    Attachment() { machine.load()->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr); }
    ~Attachment() { machine.load()->DetachCurrentThread(); }

    JNIEnv* env = nullptr;
};

JNIEnv* currentEnv() {
    if (!machine) return nullptr;
    JNIEnv* env = nullptr;
    // Succeeds for Java's own threads and for those already attached. Only a thread unknown to
    // Java gets an `Attachment`, so no thread of Java's is detached by it.
    if (machine.load()->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) return env;
    thread_local const Attachment attachment;
    return attachment.env;
}

/// True when Java has thrown. No other JNI call is allowed until that is cleared.
bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

// A `jvalue` is a union without a tag: the member set here must fit the letter that
// `JavaCall::signature` writes for the same alternative. Objects are local references, which the
// frame of `callStatic` frees.
struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(double number) const { return {.d = number}; }
    jvalue operator()(const std::string& text) const { return {.l = newString(env, text)}; }
    jvalue operator()(const std::vector<std::string>& texts) const { return {.l = newStrings(env, texts)}; }
    jvalue operator()(const std::vector<int>& numbers) const {
        const auto count = static_cast<jsize>(numbers.size());
        const jintArray array = env->NewIntArray(count);
        // A null array means that Java ran out of memory; the exception stays pending for
        // `findAndCall` to clear.
        if (array) env->SetIntArrayRegion(array, 0, count, numbers.data());
        return {.l = array};
    }
};

/// Calls a method in the way that its result type asks for.
struct Invocation {
    JNIEnv* env;
    jclass owner;
    jmethodID method;
    const jvalue* arguments;

    // The alternative held by `defaultResult` picks the overload; its value is not used. What a
    // primitive call returns after an exception has no meaning, and `findAndCall` drops it.
    JavaValue operator()(std::monostate nothing) const {
        env->CallStaticVoidMethodA(owner, method, arguments);
        return nothing;
    }
    JavaValue operator()(bool) const { return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE; }
    JavaValue operator()(int) const { return env->CallStaticIntMethodA(owner, method, arguments); }
    JavaValue operator()(std::int64_t) const { return env->CallStaticLongMethodA(owner, method, arguments); }
    JavaValue operator()(float) const { return env->CallStaticFloatMethodA(owner, method, arguments); }
    JavaValue operator()(double) const { return env->CallStaticDoubleMethodA(owner, method, arguments); }
    JavaValue operator()(const std::string&) const { return toString(env, object<jstring>()); }
    JavaValue operator()(const std::vector<std::string>&) const { return toStrings(env, object<jobjectArray>()); }
    JavaValue operator()(const std::vector<int>&) const {
        const auto array = object<jintArray>();
        // A null array gives an empty vector, just as an array of length 0 does.
        std::vector<int> numbers(array ? env->GetArrayLength(array) : 0);
        if (array) env->GetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
        return numbers;
    }

    template <class Reference>
    Reference object() const {
        const jobject result = env->CallStaticObjectMethodA(owner, method, arguments);
        // After an exception the converters get null and so make no JNI call while it is pending.
        // It is not cleared here, since `findAndCall` must still see it.
        return env->ExceptionCheck() ? nullptr : static_cast<Reference>(result);
    }
};

std::optional<JavaValue> findAndCall(JNIEnv* env, const JavaCall& call) {
    const jclass owner = env->FindClass(call.classPath.c_str());
    if (clearException(env)) return std::nullopt;
    // The result type is part of the lookup: a method that returns long is not found when the
    // caller expects int.
    const jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToArgument{env}, argument));
        if (clearException(env)) return std::nullopt;
    }
    JavaValue result = std::visit(Invocation{env, owner, method, arguments.data()}, call.defaultResult);
    if (clearException(env)) return std::nullopt;
    return result;
}

}  // namespace

std::string toString(JNIEnv* env, jstring text) {
    // The text is copied as UTF-16, because JNI's own UTF-8 functions use a modified form that
    // differs for U+0000 and for characters beyond U+FFFF.
    if (!text) return {};
    std::u16string utf16(env->GetStringLength(text), 0);
    env->GetStringRegion(text, 0, static_cast<jsize>(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    return toUtf8(utf16);
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> strings;
    const jsize count = texts ? env->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < count; ++i) {
        const jobject text = env->GetObjectArrayElement(texts, i);
        // A null element becomes an empty string, so the indexes match those in Java.
        strings.push_back(toString(env, static_cast<jstring>(text)));
        // Freed one by one, or a long array would fill the table of local references.
        env->DeleteLocalRef(text);
    }
    return strings;
}

jstring newString(JNIEnv* env, std::string_view text) {
    const std::u16string utf16 = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

jobjectArray newStrings(JNIEnv* env, const std::vector<std::string>& texts) {
    const auto count = static_cast<jsize>(texts.size());
    const jclass stringClass = env->FindClass("java/lang/String");
    const jobjectArray array = env->NewObjectArray(count, stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // `array` is null when it could not be made; the loop is then skipped and the caller gets
    // null.
    for (jsize i = 0; array && i < count; ++i) {
        const jstring text = newString(env, texts[i]);
        env->SetObjectArrayElement(array, i, text);
        // The array now holds the string, so the local reference can go.
        env->DeleteLocalRef(text);
    }
    return array;
}

std::optional<JavaValue> callStatic(const JavaCall& call) {
    // Two arguments ask for room for 2 + 4 = 6 references. An array counts once, since its strings
    // are freed one at a time.
    constexpr jint kReferencesBesideArguments = 4;
    JNIEnv* env = currentEnv();
    if (!env) return std::nullopt;

    // The engine thread may not return to Java for a long time, so the call frees its own references.
    env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kReferencesBesideArguments);
    // A failed push has opened no frame, so there is none to pop.
    if (clearException(env)) return std::nullopt;
    auto result = findAndCall(env, call);
    // The result is already made of C++ values, so no reference has to outlive the frame.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace engine::jni

// Java calls this when it loads the library, and refuses the library if it does not support the
// version returned.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::machine = vm;
    return engine::jni::kJniVersion;
}
