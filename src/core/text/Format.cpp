#include "core/text/Format.h"

#include <algorithm>
#include <cstdlib>

namespace util {
namespace {

/// Patterns come from translations: a slip in one must not ask for gigabytes of spaces.
constexpr long kWidestField = 1000;

/// The text for "index[,alignment][:format]". No argument has a use for the format.
std::string fill(const std::string& placeholder, ArgArray arguments) {
    char* rest = nullptr;
    const long index = std::strtol(placeholder.c_str(), &rest, 10);
    if (index < 0 || index >= std::ssize(arguments)) return {};

    const std::string& text = arguments.begin()[index].text;
    const long alignment = *rest == ',' ? std::strtol(rest + 1, nullptr, 10) : 0;
    const long width = std::abs(std::clamp(alignment, -kWidestField, kWidestField));
    const std::string padding(std::max<long>(width - std::ssize(text), 0), ' ');
    return alignment > 0 ? padding + text : text + padding;
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, ArgArray arguments) {
    std::string result;
    for (auto open = pattern.find('{'); open != pattern.npos; open = pattern.find('{')) {
        result += pattern.substr(0, open);
        pattern.remove_prefix(open);
        if (pattern.starts_with("{{")) {
            result += '{';
            pattern.remove_prefix(2);
            continue;
        }
        const auto close = pattern.find('}');
        if (close == pattern.npos) break;
        result += fill(std::string(pattern.substr(1, close - 1)), arguments);
        pattern.remove_prefix(close + 1);
    }
    return result += pattern;
}

}  // namespace util
