#pragma once

#include <ctime>
#include <string>

namespace plumvale {

struct ProgramRun {
    /// 128 plus the signal's number when one ended it.
    int status;
    std::string out;
    std::string errors;
};

/// Runs a shell command in the folder of the test programs, which also holds `plumvale` and `plumvale-drive`.
ProgramRun runShell(const std::string& command, const std::string& input = {});

/// The moment as the driver's `--time` takes it: "2026-12-26T12:00:00Z".
std::string driverTime(std::time_t secondsSince1970);

/// Plays a script in a process of its own.
inline ProgramRun drive(const std::string& script, const std::string& options = {}) {
    return runShell("./plumvale-drive " + options, script);
}

}  // namespace plumvale
