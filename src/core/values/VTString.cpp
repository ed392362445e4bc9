/*
 * Formats text through a temporary heap buffer, and reads numbers, truth values and lists out of
 * raw bytes. The integer readers go through int64Value and floatValue goes through doubleValue, so
 * the narrow kinds differ in the last conversion alone. Truth values and equality cut the text at
 * its first NUL, while splitting and case mapping run over its full length.
 */
#include "core/values/VTString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vantor2d {
namespace {

constexpr std::size_t kFormatBufferSize = 102'400;

std::string_view upToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string mapAlphabet(std::string_view text, char fromA, char toA) {
    constexpr int kLetters = 26;
    std::string mapped(text);
    for (char& byte : mapped) {
        if (byte >= fromA && byte < fromA + kLetters) byte = static_cast<char>(byte - fromA + toA);
    }
    return mapped;
}

}  // namespace

VTString* VTString::createWithFormat(const char* format, ...) {
    VTString* string = make<VTString>();
    std::va_list arguments;
    va_start(arguments, format);
    string->initWithFormatAndValist(format, arguments);
    va_end(arguments);
    return string;
}

bool VTString::initWithFormatAndValist(const char* format, std::va_list arguments) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(kFormatBufferSize);
    // A negative result is a formatting error, and text_ then keeps what it held.
    if (std::vsnprintf(buffer.get(), kFormatBufferSize, format, arguments) < 0) return false;
    text_ = buffer.get();
    return true;
}

int VTString::intValue(std::string_view text) {
    // Beyond an int, the nearest: as a number reads.
    return static_cast<int>(std::clamp<std::int64_t>(int64Value(text), INT32_MIN, INT32_MAX));
}

unsigned VTString::uintValue(std::string_view text) {
    // Wraps where intValue clamps: "-1" gives 4294967295 and "4294967296" gives 0.
    return static_cast<unsigned>(int64Value(text));
}

std::int64_t VTString::int64Value(std::string_view text) {
    // The copy supplies the ending NUL that strtoll needs and a view may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

float VTString::floatValue(std::string_view text) {
    return static_cast<float>(doubleValue(text));
}

double VTString::doubleValue(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

bool VTString::boolValue(std::string_view text) {
    // Lowercased first, so "FALSE" is false too. The words must match whole: "00" and "0.0" are
    // true.
    const std::string word = lowercaseString(upToNul(text));
    return !text.empty() && word != "0" && word != "false";
}

std::string VTString::lowercaseString(std::string_view text) {
    return mapAlphabet(text, 'A', 'a');
}

std::string VTString::uppercaseString(std::string_view text) {
    return mapAlphabet(text, 'a', 'A');
}

bool VTString::isEqual(const Operand& other) const {
    return !other.isNull && upToNul(text_) == upToNul(other.text);
}

std::vector<std::string> VTString::componentsSeparatedByStringV(std::string_view text, std::string_view separator,
                                                                bool dropEmpty) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    // With <= a separator at the very end still yields its empty piece: "a,b," leaves start at 4,
    // the size, and gives "a", "b" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || !dropEmpty) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

}  // namespace vantor2d
