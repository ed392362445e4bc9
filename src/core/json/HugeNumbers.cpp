#include "core/json/HugeNumbers.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace vantor2d {
namespace {

constexpr std::string_view kLargest = "1.7976931348623157e308";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsNumber(char c) {
    return c == '-' || isDigit(c);
}

bool continuesNumber(char c) {
    return isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

/// Past the closing quotation mark of the string that opens at `at`, or the end of the text.
std::size_t endOfString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

/// The power of ten just above the magnitude of a literal without its sign: 3 for 123.4, -2 for 0.004, 401 for 1e400.
long long orderOf(std::string_view literal) {
    long long exponent = 0;
    if (const std::size_t e = literal.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view digits = literal.substr(e + 1);
        if (digits.starts_with('+')) digits.remove_prefix(1);
        constexpr long long kFar = std::numeric_limits<long long>::max() / 2;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) {
            exponent = digits.starts_with('-') ? -kFar : kFar;
        }
        literal = literal.substr(0, e);
    }
    const std::size_t point = literal.find('.');
    const std::string_view whole = literal.substr(0, point);
    if (whole != "0") return static_cast<long long>(whole.size()) + exponent;
    const std::string_view fraction = point == std::string_view::npos ? "" : literal.substr(point + 1);
    return exponent - static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
}

/// Too large for a double, where one too small to tell from zero reads as zero.
bool isBeyondDouble(std::string_view literal) {
    if (literal.starts_with('-')) literal.remove_prefix(1);
    double ignored = 0;
    const std::from_chars_result read = std::from_chars(literal.data(), literal.data() + literal.size(), ignored);
    return read.ec == std::errc::result_out_of_range && orderOf(literal) > 0;
}

}  // namespace

std::string withHugeNumbersCapped(std::string_view text) {
    std::string capped;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            end = endOfString(text, at);
        } else if (startsNumber(text[at])) {
            while (end < text.size() && continuesNumber(text[end])) ++end;
            const std::string_view literal = text.substr(at, end - at);
            if (isBeyondDouble(literal)) {
                capped.append(text.substr(copied, at - copied)).append(literal.starts_with('-') ? "-" : "");
                capped.append(kLargest);
                copied = end;
            }
        }
        at = end;
    }
    return capped.append(text.substr(copied));
}

}  // namespace vantor2d
