#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/NewPlayerJourney.h"
#include "support/Program.h"

namespace plumvale {

/// Where CTest has the new player's journey kept, in legs that are cases of their own, for the cases that look at
/// it; none when a case runs alone.
const char* sharedJourneyFolder();

/// The launches of a journey as a folder keeps them, so that a case in another process can look at what each launch
/// printed without playing it again: each launch's script and its run, by its number from 0, and once the journey is
/// over, the launches' times and chances, written last.
class KeptLaunches {
public:
    explicit KeptLaunches(std::string folder) : folder_(std::move(folder)) {}

    /// Keeps a launch that has been played and what its run printed.
    void keep(std::size_t number, const Launch& launch, const ProgramRun& run) const;
    /// Keeps the launches of the whole journey, once it is over.
    void keepTheEnd(const std::vector<Launch>& launches) const;
    /// The launches of a journey kept to its end, with their scripts; none when it was not.
    std::vector<Launch> launches() const;
    /// What the launch's run printed.
    ProgramRun runOf(std::size_t number) const;

private:
    std::string pathOf(std::size_t number, const char* what) const;

    std::string folder_;
};

}  // namespace plumvale
