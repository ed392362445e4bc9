#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// What can cross to Java and back: void, boolean, int, long, float, double, String, String[] and int[].
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::string>, std::vector<int>>;

/// One call of a static method, as a backend sees it.
struct JavaCall {
    std::string classPath;
    std::string method;
    std::vector<JavaValue> arguments;
    /// Zero, false or empty, of the type that the caller expects back.
    JavaValue defaultResult;

    /// As JNI writes it: "(ILjava/lang/String;)Z".
    std::string signature() const;

    template <class T>
    const T& argument(std::size_t index) const {
        return std::get<T>(arguments.at(index));
    }
};

/// Calls static Java methods, from any thread. The signature follows from the C++ types, enumerations passing as int:
///
///     JavaBridge::call("Ads/AdManager", "showVideo", placement, "daily");     // (ILjava/lang/String;)V
///     bool ready = JavaBridge::call<bool>("Ads/AdManager", "hasVideo");       // ()Z
class JavaBridge {
public:
    /// A method that is missing or throws answers false, 0 or empty.
    template <class Result = void, class... Args>
    static Result call(std::string_view classPath, std::string_view method, const Args&... args) {
        if constexpr (std::is_void_v<Result>) {
            tryCall(classPath, method, args...);
        } else {
            return tryQuery<Result>(classPath, method, args...).value_or(Result());
        }
    }

    /// Calls a void method. False when it is missing or throws.
    template <class... Args>
    static bool tryCall(std::string_view classPath, std::string_view method, const Args&... args) {
        return tryQuery<std::monostate>(classPath, method, args...).has_value();
    }

    /// Nothing when the method is missing or throws.
    template <class Result, class... Args>
    static std::optional<Result> tryQuery(std::string_view classPath, std::string_view method, const Args&... args) {
        auto result = invoke({std::string(classPath), std::string(method), {toJava(args)...}, Result()});
        if (!result) return std::nullopt;
        return std::get<Result>(std::move(*result));
    }

    /// Stands in for the Java side. It answers nothing for a method that it lacks, else a value of the expected type
    /// (`JavaValue()` for void). Without a backend, calls go to the Java machine that loaded the library, if any.
    using Backend = std::function<std::optional<JavaValue>(const JavaCall&)>;
    static void setBackend(Backend backend);

private:
    template <class T>
    static JavaValue toJava(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    static std::optional<JavaValue> invoke(const JavaCall& call);
};

}  // namespace engine
