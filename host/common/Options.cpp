/*
 * Turns the command line into an Options for either program, and answers --help and --version.
 * parseOptions walks the words, looks each option up in the table kOptions and hands its value to
 * that row's reader, which stores it and says whether it will do. The first refusal ends the parse
 * with one logged line, so a caller gets either a complete Options or nothing. The help is printed
 * from the same table, so a new row is both parsed and listed.
 */
#include "host/common/Options.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/base/Log.h"
#include "host/common/Installation.h"
#include "host/common/Numbers.h"
#include "host/common/Version.h"

using namespace engine;

namespace host {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

bool readSize(const std::string& text, Options& options) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return false;
    // A part that is not a whole number becomes 0, which the range check below refuses. A second
    // 'x' stays in the height's text and spoils it in the same way.
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    options.size = PixelSize{width, height};
    // As the width is at most the height, a lower limit on one and an upper limit on the other
    // bound both sides: 720x1280 passes, 1280x720 does not.
    return width >= kSmallestSide && width <= height && height <= kLargestSide;
}

bool readLanguage(const std::string& text, Options& options) {
    options.language = text;
    // The lambda takes an unsigned char because isalpha is undefined for negative values, which
    // bytes beyond ASCII can be.
    return text.size() >= 2 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) || c == '-' || c == '_'; });
}

bool readSeed(const std::string& text, Options& options) {
    // Parsing as unsigned refuses a minus sign and anything above 4294967295, so no seed wraps
    // round.
    const auto seed = parseNumber<std::uint32_t>(text);
    options.seed = seed.value_or(0);
    return seed.has_value();
}

bool readTime(const std::string& text, Options& options) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // timegm takes the fields as UTC, whatever the machine's time zone: 2026-12-26T12:00:00Z gives
    // 1798286400.
    options.time = static_cast<double>(timegm(&fields));
    // strptime returns null on a mismatch and otherwise the first character it did not read, so
    // text after the Z is refused too.
    return rest && !*rest;
}

// The member is a template argument, so that each use in the table is a plain function of the type
// that Option::read holds. Zero is refused here, which leaves it free to mean none in Options.
template <int Options::*member>
bool readPositive(const std::string& text, Options& options) {
    options.*member = parseNumber<int>(text).value_or(0);
    return options.*member > 0;
}

template <std::string Options::*member>
bool readPath(const std::string& text, Options& options) {
    options.*member = text;
    return !text.empty();
}

template <bool Options::*member>
bool readFlag(const std::string&, Options& options) {
    return options.*member = true;
}

struct Option {
    std::string_view name;
    /// Empty for a flag.
    std::string_view value;
    const char* help;
    bool (*read)(const std::string&, Options&);
    bool driverOnly = false;
};

constexpr Option kOptions[] = {
    {"--data", "DIR", "the folder for the saves", readPath<&Options::dataFolder>},
    {"--size", "WxH", "a portrait size in pixels, such as 720x1280", readSize},
    {"--language", "CODE", "the device's language, such as de or zh-Hant", readLanguage},
    {"--host", "FILE", "JSON that overrides the host's defaults and scripts its outcomes",
     readPath<&Options::hostFile>},
    {"--seed", "N", "a whole number that seeds all chance; 1 if not given", readSeed, true},
    {"--time", "TIME", "when the run starts, such as 2026-12-26T12:00:00Z, which it is if not given", readTime, true},
    {"--kill-at", "STEP", "dies at that change of a file, counted from 1, as by a kill",
     readPositive<&Options::fatalFileStep>, true},
    {"--cut-at", "STEP", "cuts the power at that change of a file: what was not synced is undone, and the run dies",
     readPositive<&Options::powerCutFileStep>, true},
    {"--cut-losing", "K",
     "makes that cut lose only the K-th, counted from 1, of the changes that it could lose alone, and keep the others",
     readPositive<&Options::powerCutLosing>, true},
    {"--fail-at", "STEP", "makes that change of a file fail, as on a full disk or a failing card",
     readPositive<&Options::failingFileStep>, true},
    {"--slow-disk", "MS", "makes every sync and rename of a file take MS milliseconds longer, as on a phone's flash",
     readPositive<&Options::slowDiskMilliseconds>},
    {"--developer", "", "start at the developer menu", readFlag<&Options::developer>},
    {"--help", "", "print this help", readFlag<&Options::wantsHelp>},
    {"--version", "", "print the version", readFlag<&Options::wantsVersion>},
};

bool isOffered(const Option& option, Program program) {
    return !option.driverOnly || program == Program::Driver;
}

// To the game, an option of the driver's alone is as unknown as a misspelt one.
const Option* findOption(std::string_view name, Program program) {
    const auto* option = std::ranges::find(kOptions, name, &Option::name);
    return option != std::end(kOptions) && isOffered(*option, program) ? option : nullptr;
}

void printHelp(Program program) {
    if (program == Program::Game) {
        std::printf(
            "Usage: plumvale [options]\n\n"
            "Plays Plumvale in a window. The mouse is a finger, the wheel pinches, Escape goes back.\n"
            "Without --data the saves live in %s.\n\n",
            Installation::defaultDataFolder().c_str());
    } else {
        std::puts(
            "Usage: plumvale-drive [options] [SCRIPT]\n\n"
            "Runs Plumvale without a window on a virtual clock, by commands from SCRIPT or standard input.\n"
            "Without --data it plays a fresh installation and keeps nothing.\n");
    }
    for (const Option& option : kOptions) {
        if (!isOffered(option, program)) continue;
        // The views are joined into a string because %s needs a terminating null; the temporary
        // lives until printf returns.
        std::printf("  %-18s%s\n", (std::string(option.name) + " " + std::string(option.value)).c_str(), option.help);
    }
}

}  // namespace

std::optional<Options> parseOptions(Program program, const std::vector<std::string>& arguments) {
    Options options;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        const std::string& name = *word;
        // Only the first word without a dash names the script. A second one goes on to findOption
        // and is refused as unknown.
        if (program == Program::Driver && !name.starts_with('-') && options.script.empty()) {
            options.script = name;
            continue;
        }
        const Option* option = findOption(name, program);
        if (!option) {
            Log::error("Unknown option '" + name + "'; see --help");
            return std::nullopt;
        }
        // Only an option with a value moves on to the next word; a flag's reader gets the flag's
        // own name and ignores it. If the value is missing, word is at the end, and the || below
        // keeps it from being read.
        const bool lacksValue = !option->value.empty() && ++word == arguments.end();
        if (lacksValue || !option->read(*word, options)) {
            Log::error(name + " needs " + std::string(option->value) + ": " + option->help);
            return std::nullopt;
        }
    }
    return options;
}

bool answerQuestion(Program program, const Options& options) {
    if (options.wantsHelp) {
        printHelp(program);
    } else if (options.wantsVersion) {
        std::printf("Plumvale %s\n", kVersion);
    }
    return options.wantsHelp || options.wantsVersion;
}

}  // namespace host
