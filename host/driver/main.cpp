// plumvale-drive: the game without a window, played by a script.
#include <fstream>
#include <iostream>

#include "engine/base/Log.h"
#include "host/driver/Driver.h"

using namespace host;

int main(int argc, char** argv) {
    const auto options = parseOptions(Program::Driver, {argv + 1, argv + argc});
    if (!options) return kBadUsage;
    if (answerQuestion(Program::Driver, *options)) {
        if (options->wantsHelp) Driver::printCommands(std::cout);
        return EXIT_SUCCESS;
    }

    std::ifstream file;
    if (!options->script.empty()) file.open(options->script);
    if (!options->script.empty() && !file) {
        engine::Log::error("Cannot read the script " + options->script);
        return EXIT_FAILURE;
    }
    const auto driver = Driver::launch(*options);
    return driver && driver->runScript(file.is_open() ? file : std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
