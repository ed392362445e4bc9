#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/JavaBridge.h"

/// The JNI side of `JavaBridge`, and the conversions that exported natives need. Texts are true UTF-8, not JNI's
/// modified form, so emoji survive both ways.
namespace engine::jni {

/// Null reads as empty.
std::string toString(JNIEnv* env, jstring text);
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts);

/// New local references.
jstring newString(JNIEnv* env, std::string_view text);
jobjectArray newStrings(JNIEnv* env, const std::vector<std::string>& texts);

/// Nothing when no Java machine has loaded the library, or the method is missing or throws.
std::optional<JavaValue> callStatic(const JavaCall& call);

}  // namespace engine::jni
