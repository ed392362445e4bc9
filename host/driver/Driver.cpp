/*
 * Launches the game without a window and runs script lines on it. launch sets up faults, data
 * folder, clock, chance and frame size in that order, and starts the game last, so that it meets
 * them all in place. Each line then goes from runScript through run to runCommand, which finds the
 * command by its first word and passes it the rest as an Invocation. Content reported missing at
 * any time is kept in the driver, and from then on makes every run fail.
 */
#include "host/driver/Driver.h"

#include <algorithm>
#include <sstream>

#include "app/save/SaveWriter.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Clock.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Random.h"
#include "host/common/Numbers.h"
#include "startup/Launch.h"

using namespace engine;

namespace host {
namespace {

constexpr PixelSize kDefaultSize{720, 1280};

std::vector<Command> allCommands() {
    std::vector<Command> commands;
    for (const auto& group : {stageCommands(), gameCommands(), featureCommands()})
        commands.insert(commands.end(), group.begin(), group.end());
    return commands;
}

/// Reads what is left of a line after the command's name.
Invocation readArguments(std::istream& line, std::ostream& out) {
    // The numbers start as an empty list, not as nothing, so that a command without arguments
    // passes hasNumbers(0).
    Invocation call{.numbers = std::vector<double>(), .out = out};
    std::getline(line >> std::ws, call.text);
    // For a text of blanks alone, find_last_not_of gives npos, and npos + 1 is 0, so the whole
    // text is erased.
    call.text.erase(call.text.find_last_not_of(" \t\r") + 1);

    std::istringstream words(call.text);
    for (std::string word; words >> word;) {
        const auto number = parseNumber<double>(word);
        // One word that is no number drops the list for good: "1 x 2" leaves three words and no
        // numbers.
        if (!number) call.numbers.reset();
        if (call.numbers) call.numbers->push_back(*number);
        call.words.push_back(std::move(word));
    }
    return call;
}

}  // namespace

Failure runCommand(const std::string& line, std::ostream& out) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name.starts_with('#')) return std::nullopt;

    const std::vector<Command> commands = allCommands();
    // The first match wins, in the order of the groups in allCommands, so a name used twice would
    // hide the later command.
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) return "unknown command; see --help";

    const Failure failure = command->run(readArguments(words, out));
    out.flush();
    if (failure == kBadArguments) return formatText("usage: %s %s", command->name, command->arguments);
    return failure;
}

std::unique_ptr<Driver> Driver::launch(const Options& options) {
    // The faults are set before the installation is opened, so that they already hold for the
    // files that opening it touches.
    FileFaults::killAt(options.fatalFileStep);
    FileFaults::cutAt(options.powerCutFileStep, options.powerCutLosing);
    FileFaults::failAt(options.failingFileStep);
    FileFaults::slowDown(std::chrono::milliseconds(options.slowDiskMilliseconds));
    auto installation = Installation::open(options.dataFolder);
    if (!installation) return nullptr;
    // The constructor is private, which rules out make_unique. It also installs the watcher, so
    // content missed during the launch below is recorded.
    std::unique_ptr<Driver> driver(new Driver(std::move(installation)));

    Clock::useVirtual(options.time);
    // The writer then writes at known steps of the virtual clock, so that a run repeats with its group commits.
    plumvale::SaveWriter::setPace(plumvale::SaveWriter::Pace::Held);
    Random::shared().seed(options.seed);
    const PixelSize size = options.size.value_or(kDefaultSize);
    View::setFrameSize({size.width, size.height});
    driver->javaSide_ =
        JavaSide::start(Attendance::Nobody, options.hostFile, options.language.empty() ? "en" : options.language);
    if (!driver->javaSide_ || !plumvale::launchGame(options.developer)) return nullptr;
    Stage::step();
    return driver;
}

Driver::Driver(std::unique_ptr<Installation> installation) : installation_(std::move(installation)) {
    // The watcher keeps a bare pointer to this driver, so the destructor must take it out again.
    // Only the first report is kept, copied out of the view into a string.
    Log::setMissingContentWatcher([this](std::string_view line) {
        if (!missingContent_) missingContent_ = line;
    });
}

Driver::~Driver() {
    Log::setMissingContentWatcher(nullptr);
}

Failure Driver::run(const std::string& line, std::ostream& out) {
    const Failure failure = runCommand(line, out);
    // Missing content outranks the command's own failure, and fails a command that worked.
    return missingContent_ ? missingContent_ : failure;
}

bool Driver::runScript(std::istream& script, std::ostream& out) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        // A script saved with CRLF line ends: the line is what comes before them, as the failure quotes it.
        if (line.ends_with('\r')) line.pop_back();
        if (const Failure failure = run(line, out)) {
            Log::error(formatText("line %d, '%s': %s", number, line.c_str(), failure->c_str()));
            return false;
        }
    }
    // A script without lines never calls run, so content missed at launch has to be checked for
    // here.
    return !missingContent_;
}

void Driver::printCommands(std::ostream& out) {
    out << "\nCommands, one a line. Points count from the lower left corner of a window that is 480 wide.\n\n";
    const auto usageOf = [](const Command& command) { return formatText("%s %s", command.name, command.arguments); };
    // The helps stand in one column, two spaces right of the longest usage.
    std::size_t width = 0;
    for (const Command& command : allCommands()) width = std::max(width, usageOf(command).size());
    for (const Command& command : allCommands()) {
        // The star takes the column's width from the argument before the text, and printf wants an
        // int there.
        out << formatText("  %-*s  %s\n", static_cast<int>(width), usageOf(command).c_str(), command.help);
    }
}

}  // namespace host
