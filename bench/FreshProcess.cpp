/*
 * Runs a named measurement in a second process of this same program and brings its figures back as
 * text. The parent starts the program with an option and the name, reads its standard output to
 * the end and parses it line by line. In the child, the same option leads to the registered
 * function, whose figures are printed as a name and a number a line, with a failure's text after
 * them. The exit status tells the parent which of the two to use.
 */
#include "FreshProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>

namespace bench {
namespace {

constexpr std::string_view kFreshOption = "--fresh";

// A static inside a function is built on first use, so constants in other source files can
// register during start-up in whatever order they are initialised.
std::map<std::string, Measurement>& measurements() {
    static std::map<std::string, Measurement> byName;
    return byName;
}

/// Everything that the child writes to standard output, and its exit status.
std::pair<std::string, int> runChild(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {"", -1};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // Starts the running executable itself, whatever the first argument says. It returns only
        // on failure, and the child then leaves at once with 127.
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    // The parent has to close its own writing end, or the read below would never see the end of
    // the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
    // would never exit.
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    close(pipeEnds[0]);
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return {output, -1};
    // A child ended by a signal has no exit status and counts as -1.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

bool addFreshMeasurement(const std::string& name, Measurement measurement) {
    return measurements().emplace(name, measurement).second;
}

std::optional<Figures> measureInFreshProcess(benchmark::State& state, const std::string& name,
                                             const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"plumvale-bench", std::string(kFreshOption), name};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto [output, status] = runChild(command);

    // The last line is a failure's text when the status is not zero.
    std::istringstream lines(output);
    Figures figures;
    std::string lastLine;
    for (std::string line; std::getline(lines, line); lastLine = line) {
        std::istringstream words(line);
        std::string figure;
        double value = 0;
        // Takes "frames 812" as a figure and passes over lines whose second word is no number. A
        // figure's name must therefore hold no spaces.
        if (words >> figure >> value) figures[figure] = value;
    }
    if (status == 0) return figures;
    state.SkipWithError((name + " failed: " + (lastLine.empty() ? "no output" : lastLine)).c_str());
    return std::nullopt;
}

std::optional<Figures> showFreshMeasurement(benchmark::State& state, const std::string& name,
                                            const std::vector<std::string>& arguments) {
    std::optional<Figures> figures;
    for (auto _ : state) figures = measureInFreshProcess(state, name, arguments);
    if (!figures) return std::nullopt;
    for (const auto& [figure, value] : *figures) state.counters[figure] = value;
    return figures;
}

std::optional<int> takeFreshMeasurement(int argc, char** argv) {
    if (argc < 3 || argv[1] != kFreshOption) return std::nullopt;
    const auto measurement = measurements().find(argv[2]);
    if (measurement == measurements().end()) {
        std::cout << "no measurement is called " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
    Figures figures;
    const std::optional<std::string> failure = measurement->second({argv + 3, argv + argc}, figures);
    for (const auto& [figure, value] : figures) std::cout << figure << ' ' << value << '\n';
    // Printed after the figures, because the parent takes the last line as the reason.
    if (failure) std::cout << *failure << '\n';
    // Needed because _exit flushes no streams; buffered figures would be lost.
    std::cout.flush();
    // The game's singletons are not taken apart: a fresh process only ever exits.
    _exit(failure ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace bench
