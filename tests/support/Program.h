#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plumvale {

struct ProgramRun {
    /// 128 plus the signal's number when one ended it.
    int status;
    std::string out;
    std::string errors;
};

/// Runs a shell command in the folder of the test programs, which also holds `plumvale` and `plumvale-drive`.
ProgramRun runShell(const std::string& command, const std::string& input = {});

/// Plays a script in a process of its own.
inline ProgramRun drive(const std::string& script, const std::string& options = {}) {
    return runShell("./plumvale-drive " + options, script);
}

/// How often `what` stands in the text.
std::size_t occurrences(const std::string& text, const std::string& what);
/// Every line that the driver's `state` printed, in order.
std::vector<std::string> statesOf(const std::string& out);

}  // namespace plumvale
