/*
 * Converts loosely typed data between its kinds on reading, without ever reporting an error. The
 * number readers all go through one visitor, numberIn, which parses texts, saturates fractions too
 * large for an integer and gives zero for containers. The narrower integer readers clamp the
 * 64-bit result. Container readers return references, either into the value itself or to a shared
 * empty object, so a reference into a value must not outlive it.
 */
#include "engine/system/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

std::int64_t truncated(double number) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(number)) return 0;
    // Casting a double beyond the 64-bit range is undefined, so both ends are caught before the
    // cast.
    if (number >= 0x1p63) return Limits::max();
    return number <= -0x1p63 ? Limits::min() : static_cast<std::int64_t>(number);
}

template <class Number>
Number narrowed(std::int64_t number) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// The number with which the text begins, whatever the locale; else zero.
template <class Number>
Number leadingNumber(std::string_view text) {
    // The plus sign is skipped here because from_chars does not accept one. When nothing but these
    // characters is found, the search gives npos and the minimum empties the text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n+")));
    Number number{};
    const auto error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if constexpr (std::is_integral_v<Number>) {
        // Twenty nines overflow the integer parser, so the text is read again as a double and
        // saturates to the largest 64-bit value.
        if (error == std::errc::result_out_of_range) return truncated(leadingNumber<double>(text));
    }
    return number;
}

template <class Number, class Data>
Number numberIn(const Data& data) {
    return std::visit(
        []<class Held>(const Held& held) -> Number {
            if constexpr (std::is_same_v<Held, std::string>) {
                return leadingNumber<Number>(held);
            } else if constexpr (std::is_floating_point_v<Held> && std::is_integral_v<Number>) {
                return truncated(held);
            } else if constexpr (std::is_arithmetic_v<Held>) {
                // Booleans count as arithmetic too, so true reads as 1.
                return static_cast<Number>(held);
            } else {
                return 0;
            }
        },
        data);
}

/// The shortest text that reads back as the same number.
std::string shortestText(auto number) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), number).ptr};
}

template <class Container, class Data>
const Container& containerIn(const Data& data) {
    // Static, so that the reference returned for a value of another kind stays valid after the
    // call.
    static const Container kEmpty;
    const auto* container = std::get_if<Container>(&data);
    return container ? *container : kEmpty;
}

}  // namespace

Value::Value() = default;
Value::Value(std::uint8_t number) : data_(number) {}
Value::Value(int number) : data_(std::int64_t{number}) {}
Value::Value(long number) : data_(std::int64_t{number}) {}
Value::Value(long long number) : data_(std::int64_t{number}) {}
Value::Value(unsigned number) : data_(number) {}
Value::Value(float number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Map map) : data_(std::move(map)) {}
Value::Value(IntMap map) : data_(std::move(map)) {}

bool Value::operator==(const Value& other) const {
    // The kinds must match as well: the integer 1 and the double 1.0 are not equal.
    return data_ == other.data_;
}

int Value::asInt() const {
    // Going through 64 bits lets the clamp see the whole number: 5000000000 gives 2147483647 here,
    // and -1 gives 0 in asUnsigned.
    return narrowed<int>(asInt64());
}

std::int64_t Value::asInt64() const {
    return numberIn<std::int64_t>(data_);
}

unsigned Value::asUnsigned() const {
    return narrowed<unsigned>(asInt64());
}

double Value::asDouble() const {
    return numberIn<double>(data_);
}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    switch (kind()) {
        case Kind::Byte:
        case Kind::Int:
        case Kind::Unsigned: return std::to_string(asInt64());
        // Printed as a float, since 0.1f widened to a double would come out as
        // 0.10000000149011612.
        case Kind::Float: return shortestText(asFloat());
        case Kind::Double: return shortestText(asDouble());
        case Kind::Bool: return asBool() ? "true" : "false";
        default: return containerIn<std::string>(data_);
    }
}

const Value::List& Value::asList() const {
    return containerIn<List>(data_);
}

const Value::Map& Value::asMap() const {
    return containerIn<Map>(data_);
}

const Value::IntMap& Value::asIntMap() const {
    return containerIn<IntMap>(data_);
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNone;
    const auto entry = asMap().find(key);
    // The shared empty value is itself no map, so a further look-up on it ends here again.
    return entry == asMap().end() ? kNone : entry->second;
}

}  // namespace engine
