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

/// Commands that run a program as a player without rights over the machine, whom a folder's mode stops. Run as root,
/// they hand a folder over to `nobody` and run the program as them, or where `nobody` cannot reach the programs, as
/// root without its rights over the modes of files; run by anyone else, as themselves.
struct WithoutRights {
    /// Makes the folder and all in it the player's, before the modes that the test sets: "...; " or nothing.
    std::string handOver;
    /// Goes before the program's name.
    std::string runAs;
};
WithoutRights asAPlayerWithoutRights(const std::string& folder);

/// The moment as the driver's `--time` takes it: "2026-12-26T12:00:00Z".
std::string driverTime(std::time_t secondsSince1970);

/// Plays a script in a process of its own.
inline ProgramRun drive(const std::string& script, const std::string& options = {}) {
    return runShell("./plumvale-drive " + options, script);
}

}  // namespace plumvale
