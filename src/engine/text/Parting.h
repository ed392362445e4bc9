#pragma once

#include <span>
#include <string_view>

namespace engine {

/// A place between two pieces of a text: the text before it ends with `before`, and the text after it starts with
/// `after`. An empty side stands for anything.
struct Parting {
    std::u32string_view before;
    std::u32string_view after;
};

/// Whether the place between `before` and `after` is one of those.
bool isAmong(std::span<const Parting> partings, std::u32string_view before, std::u32string_view after);

}  // namespace engine
