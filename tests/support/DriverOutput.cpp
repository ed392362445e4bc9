/*
 * Picks boxes, counts and state lines out of the driver's printed text. The functions keep no
 * state; those for state lines find them by `kStateStart`.
 */
#include "support/DriverOutput.h"

#include <regex>

namespace plumvale {

namespace {
constexpr char kStateStart[] = R"({"scene")";
}

std::vector<Box> boxesOf(const std::string& out, const std::string& what) {
    std::vector<Box> boxes;
    // A name without a quote gets one in front, so `Play` cannot match the end of `Replay`. The
    // name is used as a regular expression, so special characters keep their meaning.
    const std::regex line((what.find('"') == std::string::npos ? "\"" : "") + what +
                          "\" \\[(-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+)\\]");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return boxes;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    // Stepping by one counts overlaps: "aa" stands twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

int stateNumber(const std::string& out, const std::string& key) {
    const std::size_t at = out.rfind("\"" + key + "\": ");
    // The 4 covers two quotes, colon and space: for `score`, the number starts 9 characters on.
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + key.size() + 4));
}

std::vector<std::string> statesOf(const std::string& out) {
    std::vector<std::string> states;
    for (std::size_t at = out.find(kStateStart); at != std::string::npos; at = out.find(kStateStart, at + 1)) {
        // Without a final newline, the length is huge and `substr` stops at the end.
        states.push_back(out.substr(at, out.find('\n', at) - at));
    }
    return states;
}

std::string lastState(const std::string& out) {
    const std::size_t at = out.rfind(kStateStart);
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

}  // namespace plumvale
