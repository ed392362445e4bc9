#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace util {

/// One argument of `Format`, an integer or a text, as it will be written.
struct Arg {
    Arg(std::integral auto number) : text(std::to_string(number)) {}
    Arg(std::string_view bytes) : text(bytes) {}

    std::string text;
};

using ArgArray = std::initializer_list<Arg>;

std::string fillPlaceholders(std::string_view pattern, ArgArray arguments);

/// Fills the numbered placeholders of a pattern, so that each language can order them its own way:
/// `Format("{0} of {1}", 3, 10)`. "{0,5}" pads on the left, "{0,-5}" on the right, and "{{" is one brace.
/// A placeholder without an argument is dropped.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return fillPlaceholders(pattern, {Arg(arguments)...});
}

}  // namespace util
