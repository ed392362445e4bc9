#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The entry point of every fuzz target: the fuzzing engine calls it in the fuzz preset, `Replay.cpp` elsewhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace plumvale::fuzz {

/// The input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits off the input's first byte, which picks one of `count` cases. Nothing is left of an empty input.
struct Choice {
    std::size_t index;
    std::string_view rest;
};
inline Choice chooseFrom(std::size_t count, std::string_view input) {
    if (input.empty()) return {0, input};
    return {static_cast<unsigned char>(input.front()) % count, input.substr(1)};
}

/// What a file of the game holds when its text is this: enciphered with the archive key.
std::string enciphered(std::string_view text);

/// Points the engine at the package and at a fresh writable folder of its own, which goes at exit, and sets the
/// virtual clock. Does that once per process.
void useThePackage();

}  // namespace plumvale::fuzz
