/*
 * Keeps a played journey as plain files and reads it back, possibly in another process. Each
 * launch has its script, status, output and errors under its number, such as launch-0.script. The
 * list of launches is written last, so without it launches() returns nothing, even if single
 * launches were kept.
 */
#include "support/KeptLaunches.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace plumvale {
namespace {

std::string contentsOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

const char* sharedJourneyFolder() {
    return std::getenv("PLUMVALE_PLAYED_JOURNEY");
}

void KeptLaunches::keep(std::size_t number, const Launch& launch, const ProgramRun& run) const {
    std::ofstream(pathOf(number, "script")) << launch.script;
    std::ofstream(pathOf(number, "status")) << run.status;
    std::ofstream(pathOf(number, "out")) << run.out;
    std::ofstream(pathOf(number, "errors")) << run.errors;
}

void KeptLaunches::keepTheEnd(const std::vector<Launch>& launches) const {
    std::ofstream out(folder_ + "/launches");
    for (const Launch& launch : launches)
        out << launch.day << ' ' << launch.minute << ' ' << launch.seed << ' ' << launch.level << '\n';
}

std::vector<Launch> KeptLaunches::launches() const {
    std::ifstream in(folder_ + "/launches");
    std::vector<Launch> launches;
    Launch launch;
    while (in >> launch.day >> launch.minute >> launch.seed >> launch.level) {
        // The launch is not yet in the list, so the list's size is its number: 0 for the first
        // line.
        launch.script = contentsOf(pathOf(launches.size(), "script"));
        launches.push_back(launch);
    }
    return launches;
}

ProgramRun KeptLaunches::runOf(std::size_t number) const {
    std::ifstream status(pathOf(number, "status"));
    // Without a status file the extraction fails before it stores anything, and -1 remains;
    // missing text files read as empty strings.
    ProgramRun run{-1, contentsOf(pathOf(number, "out")), contentsOf(pathOf(number, "errors"))};
    status >> run.status;
    return run;
}

std::string KeptLaunches::pathOf(std::size_t number, const char* what) const {
    return folder_ + "/launch-" + std::to_string(number) + "." + what;
}

}  // namespace plumvale
