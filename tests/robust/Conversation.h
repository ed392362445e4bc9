#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace plumvale {

/// What the driver answered to one command: what it printed, and the `state` line that follows every command.
struct Answer {
    std::string out;
    std::string state;
};

/// A driver run that is given its script a command at a time, so that a player can decide from what it shows. After
/// each command it is asked for its state, whose line ends the answer. A command that takes longer in real time than
/// the watchdog allows kills the run.
class Conversation {
public:
    Conversation(const std::vector<std::string>& options, double watchdogSeconds);
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;
    ~Conversation();

    /// Nothing once the run has ended: by a failed command, a crash or the watchdog.
    std::optional<Answer> ask(const std::string& command);
    /// Closes the script, which ends the run as a kill would, and gives its exit status.
    int finish();

    /// Why the run ended early: the driver's errors, or the watchdog.
    const std::string& failure() const { return failure_; }
    /// Every command so far, one a line.
    const std::string& script() const { return script_; }

private:
    bool readUntilState(Answer& answer);
    void end();

    pid_t child_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string errorsFile_;
    double watchdog_;
    std::string pending_;
    std::string failure_;
    std::string script_;
    std::optional<int> status_;
};

}  // namespace plumvale
