#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"

namespace host {

enum class Program { Game, Driver };

/// The exit status after a wrong command line.
constexpr int kBadUsage = 2;

/// What the command line asks for.
struct Options {
    std::string dataFolder;
    std::optional<engine::PixelSize> size;
    std::string language;
    std::string hostFile;
    /// Starts at the developer menu in place of the game.
    bool developer = false;
    bool wantsHelp = false;
    bool wantsVersion = false;
    /// How much longer every sync and rename of a file takes, as on a phone's flash; none when 0.
    int slowDiskMilliseconds = 0;

    // The driver's alone.
    std::uint32_t seed = 1;
    /// Seconds since 1970; Saturday, 26 December 2026, at noon UTC.
    double time = 1798286400;
    std::string script;
    /// The change of a file at which the process dies, counted from 1; none when 0.
    int fatalFileStep = 0;
    /// The change of a file at which the power goes, counted from 1; none when 0.
    int powerCutFileStep = 0;
    /// The one change that the power cut loses, among those that it could lose alone, counted from 1; all when 0.
    int powerCutLosing = 0;
    /// The change of a file that fails, counted from 1; none when 0.
    int failingFileStep = 0;
};

/// Nothing, after one line on standard error, when an argument is wrong.
std::optional<Options> parseOptions(Program program, const std::vector<std::string>& arguments);

/// Prints the help or the version if that is what was asked for.
bool answerQuestion(Program program, const Options& options);

}  // namespace host
