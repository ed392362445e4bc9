#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pack {

/// Stops the build. Its text is "file:line: entry: reason".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a source file that remembers where it was written, so that any fault in it can be reported with `fail`.
/// Members keep their order, and reading a value as the wrong kind fails. Immutable and cheap to copy.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;
    using Content = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members>;

    Json();
    Json(Content content, std::string where);

    /// Comments and trailing commas are allowed; a key that an object repeats is not.
    static Json parse(std::string_view text, const std::string& fileName);

    bool isNull() const { return is<std::nullptr_t>(); }
    bool isBool() const { return is<bool>(); }
    bool isInteger() const { return is<std::int64_t>(); }
    bool isNumber() const { return isInteger() || is<double>(); }
    bool isText() const { return is<std::string>(); }
    bool isArray() const { return is<Array>(); }
    bool isObject() const { return is<Members>(); }

    bool boolean() const;
    std::int64_t integer() const;
    double number() const;
    const std::string& text() const;
    /// Null counts as empty, so that an optional member can be looped over.
    const Array& items() const;
    const Members& members() const;

    /// A null value when the member is absent.
    Json operator[](std::string_view key) const;
    /// Fails on any other member, which is most likely a typing error.
    void allowOnly(const std::vector<std::string_view>& keys) const;

    /// Compact JSON text.
    std::string dump() const;

    const std::string& where() const { return data_->where; }
    std::string_view file() const { return std::string_view(where()).substr(0, where().find(':')); }
    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct Data {
        Content content;
        std::string where;
    };

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(data_->content);
    }
    template <class T>
    const T& as(const char* expected) const;

    std::shared_ptr<const Data> data_;
};

}  // namespace pack
