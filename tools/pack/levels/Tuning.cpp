/*
 * Keeps the bot's win rates near their targets by correcting the seed and the moves of derived
 * levels. The corrections are read from JSON by level key, applied in recipe(), changed by tune()
 * after a soak run, and written back by tuneContent(). readSoakResults() guards the arithmetic
 * that follows, as it refuses a result without tries or with an unknown difficulty. tuneContent()
 * must take hand-made levels out of both the table and the results before it tunes, or tune()
 * would give them rows again.
 */
#include "pack/levels/Tuning.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "pack/levels/LevelDraft.h"

namespace pack {
namespace {

constexpr char kTableFile[] = "levels/tuning.json";
/// How far a win rate may stray from its target before the moves change. Ten tries measure a rate to within about
/// 0.15, so a level inside the band is often tuned again in the next round; a band as wide as 0.2 left whole
/// difficulties 10 to 15 points above their targets, since a level was only pulled back to its edge.
constexpr double kLeeway = 0.1;
/// A level that the bot never wins gets this many times its moves, and another seed once that is too many.
constexpr double kRescue = 1.4;

// The "#" keeps key and variant apart: "a1" with variant 2 hashes "a1#2", and "a" with variant 12
// hashes "a#12".
std::uint32_t seedOf(const std::string& key, int variant) {
    // FNV-1a: the same on every machine.
    std::uint32_t hash = 2166136261u;
    // The cast stops bytes above 127 from being sign-extended where char is signed, which would
    // make the seed depend on the machine.
    for (const char c : key + "#" + std::to_string(variant)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

}  // namespace

TuningTable TuningTable::read(const Sources& sources) {
    return sources.has(kTableFile) ? parse(sources.readJson(kTableFile)) : TuningTable();
}

TuningTable TuningTable::parse(const Json& table) {
    TuningTable tuning;
    for (const auto& [key, row] : table.members()) {
        row.allowOnly({"seed", "moves"});
        Correction& correction = tuning.corrections_[key];
        if (!row["seed"].isNull()) correction.seed = static_cast<int>(row["seed"].integer());
        if (!row["moves"].isNull()) correction.moves = static_cast<int>(row["moves"].integer());
        if (correction.moves && (*correction.moves < kFewestMoves || *correction.moves > kMostMoves))
            row["moves"].fail("a derived level has from 10 to 45 moves");
    }
    return tuning;
}

// Looks the key up without adding a row, so that asking for a recipe leaves text() unchanged. The
// table's seed is only a variant number; the recipe gets its hash with the key.
LevelRecipe TuningTable::recipe(const std::string& key, std::int64_t stage, int place, Difficulty difficulty) const {
    const auto found = corrections_.find(key);
    const Correction correction = found == corrections_.end() ? Correction() : found->second;
    return {.key = key,
            .stage = stage,
            .place = place,
            .difficulty = difficulty,
            .seed = seedOf(key, correction.seed),
            .moves = correction.moves};
}

// The map gives its rows in key order, so a run does not reshuffle the file. Unset moves are left
// out, and parse() reads them back as unset.
std::string TuningTable::text() const {
    std::string text = "{\n";
    for (const auto& [key, correction] : corrections_) {
        if (text.size() > 2) text += ",\n";
        text += "  \"" + key + "\": {\"seed\": " + std::to_string(correction.seed);
        if (correction.moves) text += ", \"moves\": " + std::to_string(*correction.moves);
        text += "}";
    }
    return text + "\n}\n";
}

double targetWinRate(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal: return 0.75;
        case Difficulty::Hard: return 0.45;
        case Difficulty::SuperHard: return 0.25;
    }
    return 1;
}

// Moves are reckoned from the count that the soak run played, not from the table, so applying the
// same results twice gives the same moves. A seed counts on from the table, so a second pass would
// advance it again.
std::vector<std::string> tune(TuningTable& table, const std::vector<SoakResult>& results) {
    std::vector<std::string> changed;
    for (const SoakResult& result : results) {
        auto correction =
            table.corrections().contains(result.key) ? table.corrections().at(result.key) : TuningTable::Correction();
        const double target = targetWinRate(result.difficulty);
        const double rate = static_cast<double>(result.wins) / result.tries;
        // With ten tries at a hard level, 4 wins give 0.4 against 0.45 and nothing changes, while
        // 3 wins are 0.15 off and the level is tuned.
        if (std::abs(rate - target) <= kLeeway && result.wins > 0) continue;

        if (result.wins == 0) {
            // A level played with 21 moves gets 30 (29.4 rounded up); one with 33 would need 47,
            // past the limit of 45, and takes another seed instead.
            const int rescued = static_cast<int>(std::ceil(result.moves * kRescue));
            if (rescued <= kMostMoves) {
                correction.moves = rescued;
            } else {
                // This also leaves the moves unset, since a count found for the old seed says
                // nothing about the new one.
                correction = {.seed = correction.seed + 1};
            }
        } else {
            // Half the gap, as a share of the moves, but at least one: 30 moves at a rate of 0.5
            // against 0.75 give 3.75, rounded to 4, so the level gets 34.
            const int step = std::max(1, static_cast<int>(std::lround(result.moves * std::abs(target - rate) / 2)));
            correction.moves = std::clamp(result.moves + (rate < target ? step : -step), kFewestMoves, kMostMoves);
            // At a limit the clamp can give back the moves just played; the level then keeps its
            // row and is not reported as changed.
            if (correction.moves == result.moves) continue;
        }
        table.correct(result.key, correction);
        changed.push_back(result.key);
    }
    return changed;
}

// One bad line, even a blank one, rejects the whole file, so tuneContent() stops before it writes
// anything.
std::vector<SoakResult> readSoakResults(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw SourceError(path + ": cannot be read");
    std::vector<SoakResult> results;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        SoakResult result{};
        int difficulty = 0;
        if (!(words >> result.key >> difficulty >> result.moves >> result.wins >> result.tries >> result.threeStars) ||
            result.tries <= 0 || difficulty < 1 || difficulty > 3) {
            throw SourceError(path + ": \"" + line + "\" is not a result");
        }
        result.difficulty = Difficulty{difficulty};
        results.push_back(result);
    }
    return results;
}

namespace {

std::set<std::string> handMadeKeys(const Sources& sources) {
    std::set<std::string> keys;
    for (const std::string& path : sources.list("levels", ".json")) {
        // The tuning table lies in the same folder with the same ending. Were it taken for a level
        // file, its keys would count as hand made and tuneContent() would forget its corrections.
        if (!drawsLevels(path)) continue;
        const Json levels = sources.readJson(path);
        for (const auto& [key, level] : levels.members()) keys.insert(key);
    }
    return keys;
}

// Pools the tries of a difficulty rather than averaging the levels' rates: 1 win in 10 and 9 in 30
// make 25%, not 20%.
std::string summary(const std::vector<SoakResult>& results) {
    constexpr const char* kNames[] = {"normal", "hard", "super hard"};
    std::string text;
    for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::SuperHard}) {
        int levels = 0, tries = 0, wins = 0, threeStars = 0, neverWon = 0;
        for (const SoakResult& result : results) {
            if (result.difficulty != difficulty) continue;
            ++levels;
            tries += result.tries;
            wins += result.wins;
            threeStars += result.threeStars;
            neverWon += result.wins == 0;
        }
        if (levels == 0) continue;
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-10s %4d levels: the bot wins %2.0f%% of tries (target %2.0f%%), %2.0f%% of wins with three "
                      "stars; %d not won in %d tries\n",
                      kNames[static_cast<int>(difficulty) - 1], levels, 100.0 * wins / tries,
                      100 * targetWinRate(difficulty), wins ? 100.0 * threeStars / wins : 0.0, neverWon,
                      tries / levels);
        text += line;
    }
    return text;
}

}  // namespace

std::string soakSummary(const std::string& resultsPath) {
    return summary(readSoakResults(resultsPath));
}

std::string tuneContent(const std::string& contentFolder, const std::string& resultsPath) {
    const Sources sources(contentFolder);
    TuningTable table = TuningTable::read(sources);
    const std::vector<SoakResult> results = readSoakResults(resultsPath);
    const std::set<std::string> handMade = handMadeKeys(sources);
    for (const std::string& key : handMade) table.forget(key);
    std::vector<SoakResult> derived;
    std::ranges::copy_if(results, std::back_inserter(derived),
                         [&handMade](const SoakResult& result) { return !handMade.contains(result.key); });
    const std::vector<std::string> changed = tune(table, derived);
    // Written even when nothing was tuned, since forgotten rows must go too. The list of keys is
    // likewise started afresh, so it holds none from an earlier run.
    std::ofstream(sources.pathOf(kTableFile)) << table.text();
    std::ofstream tuned(resultsPath + ".tuned");
    for (const std::string& key : changed) tuned << key << '\n';
    return summary(results) + std::to_string(changed.size()) + " derived levels tuned\n";
}

}  // namespace pack
