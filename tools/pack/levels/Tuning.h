#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "pack/frame/Json.h"
#include "pack/frame/Plan.h"
#include "pack/levels/Derivation.h"

namespace pack {

/// The corrections that the soak run has made to derived levels that the bot found too hard or too easy:
/// another seed for its templates, and its moves. `levels/tuning.json` keeps them by the level's key.
class TuningTable {
public:
    struct Correction {
        int seed = 0;
        std::optional<int> moves;
    };

    static TuningTable read(const Sources& sources);
    static TuningTable parse(const Json& table);

    /// The recipe of a derived level, corrected.
    LevelRecipe recipe(const std::string& key, std::int64_t stage, int place, Difficulty difficulty) const;
    const std::map<std::string, Correction>& corrections() const { return corrections_; }
    void correct(const std::string& key, Correction correction) { corrections_[key] = correction; }
    void forget(const std::string& key) { corrections_.erase(key); }
    std::string text() const;

private:
    std::map<std::string, Correction> corrections_;
};

/// What the bot did on one derived level: it won `wins` of `tries` with `moves`.
struct SoakResult {
    std::string key;
    Difficulty difficulty;
    int moves;
    int wins;
    int tries;
    int threeStars = 0;
};

/// The share of tries that the bot should win at each difficulty, and how far off it may be.
double targetWinRate(Difficulty difficulty);

/// Reads the lines that the level soak writes: key, difficulty, moves, wins, tries and wins with three stars.
std::vector<SoakResult> readSoakResults(const std::string& path);

/// The rates of a soak run for each difficulty.
std::string soakSummary(const std::string& resultsPath);

/// Tunes the content folder's table by a soak run's results, and gives a summary of the rates for each difficulty.
/// Hand-made levels are only counted, and lose any row that they had while they were derived. The keys of the levels
/// that it changes go to RESULTS.tuned, one a line.
std::string tuneContent(const std::string& contentFolder, const std::string& resultsPath);

/// Moves a level whose rate is off its target towards it, and gives a level that the bot never wins another seed.
/// Returns the keys of the levels that it changed.
std::vector<std::string> tune(TuningTable& table, const std::vector<SoakResult>& results);

}  // namespace pack
