/*
 * Searches the whole error text for the first report of a cut at a sync and returns its count.
 */
#include "support/PowerCut.h"

#include <regex>

namespace plumvale {

std::optional<int> losableAtASync(const std::string& errors) {
    static const std::regex report(R"(power cut at step \d+, sync .*, with (\d+) changes that it could lose alone)");
    std::smatch found;
    if (!std::regex_search(errors, found, report)) return std::nullopt;
    return std::stoi(found[1]);
}

}  // namespace plumvale
