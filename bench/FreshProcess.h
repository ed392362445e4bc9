#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// What a measurement found, by name.
using Figures = std::map<std::string, double>;
/// Takes the figures in a process that has launched no game yet; gives the failure's text, or nothing.
using Measurement = std::optional<std::string> (*)(const std::vector<std::string>& arguments, Figures& figures);

/// Makes a measurement available under its name; for the initialiser of a constant.
bool addFreshMeasurement(const std::string& name, Measurement measurement);

/// Runs this program again to take the measurement in a game of its own, because the game's singletons live as long
/// as its process. A failure skips the benchmark and gives nothing.
std::optional<Figures> measureInFreshProcess(benchmark::State& state, const std::string& name,
                                             const std::vector<std::string>& arguments = {});

/// Takes the measurement in a fresh process at each iteration, and shows the figures of the last as counters.
std::optional<Figures> showFreshMeasurement(benchmark::State& state, const std::string& name,
                                            const std::vector<std::string>& arguments = {});

/// The part of `main` that serves the call above: takes the measurement that the command line names, prints its
/// figures and gives the exit status. Nothing when the command line names none.
std::optional<int> takeFreshMeasurement(int argc, char** argv);

}  // namespace bench
