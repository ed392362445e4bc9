// plumvale-drive: the game without a window, played by a script.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/save/SaveWriter.h"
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
    const int status =
        driver && driver->runScript(file.is_open() ? file : std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    // The end of a script is a kill, but the data folder and its lock, which the driver gives up as it goes, and
    // the file layer's state must outlast a commit under way, as one that a way out left writing when its time ran
    // out. A commit that outlasts what is left of that time ends the process as a kill would, which fails no script:
    // the run keeps its status.
    if (!plumvale::SaveWriter::stop(plumvale::SaveWriter::leavingSecondsLeft())) {
        engine::Log::error("The saves' writer was still writing: the process ends under it");
        engine::Log::flush();
        std::_Exit(status);
    }
    return status;
}
