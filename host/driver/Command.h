#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace host {

/// Why a command failed; nothing when it worked.
using Failure = std::optional<std::string>;

/// One line of a script, as a command sees it.
struct Invocation {
    /// All that follows the command's name, for commands that take a text with spaces.
    std::string text;
    std::vector<std::string> words;
    /// For a command of numbers: how they were meant, and nothing when a word is not one.
    std::optional<std::vector<double>> numbers;
    std::ostream& out;

    bool hasNumbers(std::size_t count) const { return numbers && numbers->size() == count; }
};

struct Command {
    const char* name;
    const char* arguments;
    const char* help;
    Failure (*run)(const Invocation&);
};

/// The failure that makes the driver show the command's arguments.
inline const std::string kBadArguments = "bad arguments";

/// Time, input and looking: the commands that know no game.
std::span<const Command> stageCommands();
/// Opening and playing levels, and the player's state.
std::span<const Command> gameCommands();
/// What the timed features have paid and what they offer.
std::span<const Command> featureCommands();

/// Runs one line of a script on the game that this process has launched, the driver's or another. Blank lines and
/// lines that begin with '#' do nothing.
Failure runCommand(const std::string& line, std::ostream& out);

}  // namespace host
