/*
 * Plans the config files that hold levels. planLevels reads the hand-made levels into a map by
 * number, then walks the sections of the index, taking a level from that map where there is one
 * and deriving it where there is none. The packs beside the map are derived throughout, by one
 * Deriver that works from the index and two tables. Hand-made or derived, a level becomes a
 * LevelDraft through playableLevel, which runs checkPlayable on it before anything is written.
 * Each result joins plan.jobs as a config job.
 */
#include <charconv>
#include <map>

#include "pack/config/Config.h"
#include "pack/levels/Derivation.h"
#include "pack/levels/Playability.h"
#include "pack/levels/Tuning.h"
#include "pack/levels/Tutorial.h"

namespace pack {
namespace {

constexpr char kIndexFile[] = "levels/index.json";

// The packs beside the map: six challenges of 13 levels, the three tiers of the dream ladder, and pack B, which
// tries other boards with more moves for the first levels past the hand-made ones.
constexpr int kChallenges = 6;
constexpr int kChallengeLevels = 13;
constexpr int kDreamTiers = 3;
constexpr int kDreamTierLevels = 6;
// The main levels that they stand beside, which choose the kinds they use and how much they ask for.
constexpr std::int64_t kFirstChallengeStage = 150;
constexpr std::int64_t kChallengeStageStep = 250;
constexpr std::int64_t kChallengeLevelStageStep = 15;
constexpr std::int64_t kFirstDreamStage = 200;
constexpr std::int64_t kDreamTierStageStep = 400;
constexpr std::int64_t kDreamLevelStageStep = 30;
constexpr std::int64_t kPackBFirst = 101;
constexpr std::int64_t kPackBLast = 150;
constexpr double kPackBMoves = 1.1;

// The default level, the hand-made ones and the derived ones are all drafted here, so a rule added
// to checkPlayable binds all three.
LevelDraft playableLevel(const Json& source, const Json& index) {
    LevelDraft level(source, index);
    checkPlayable(level);
    return level;
}

std::map<std::int64_t, LevelDraft> readLevels(const Sources& sources, const Json& index) {
    std::map<std::int64_t, LevelDraft> levels;
    for (const std::string& path : sources.list("levels", ".json")) {
        if (!drawsLevels(path)) continue;
        const Json file = sources.readJson(path);
        for (const auto& [key, source] : file.members()) {
            std::int64_t number = 0;
            const char* end = key.data() + key.size();
            // from_chars must use up the whole key, so "12a" fails. A key without digits, or one
            // too large for the type, leaves number at 0, which the lower bound turns away.
            if (std::from_chars(key.data(), end, number).ptr != end || number < 1)
                source.fail("a level's key is its number");
            // Keys are compared as numbers, so "7" and "07" clash, even across files. The test
            // comes before emplace, which would keep the first level and drop the second without a
            // word.
            if (levels.contains(number)) source.fail("this level is also in " + levels.at(number).source().where());
            levels.emplace(number, playableLevel(source, index));
        }
    }
    return levels;
}

/// Derives levels and keeps them in the form that a pack holds.
class Deriver {
public:
    // Only references are kept, so the index and both tables must outlive the Deriver; planLevels
    // declares them before it.
    Deriver(const Json& index, const Introductions& kinds, const TuningTable& tuning)
        : index_(index), kinds_(kinds), tuning_(tuning) {}

    Json level(LevelRecipe recipe) const {
        return playableLevel(deriveLevel(recipe, kinds_).source, index_).levelFile();
    }
    Json level(const std::string& key, std::int64_t stage, std::int64_t place, Difficulty difficulty,
               double moveFactor = 1) const {
        // The move factor is set after the tuning table has given its recipe, so it replaces
        // whatever the recipe held there.
        LevelRecipe recipe = tuning_.recipe(key, stage, static_cast<int>(place), difficulty);
        recipe.moveFactor = moveFactor;
        return level(recipe);
    }

private:
    const Json& index_;
    const Introductions& kinds_;
    const TuningTable& tuning_;
};

// Places run on from 1 to 78 over the six challenges, while the stage starts again with each.
// Level 4 of challenge 2 is Hard, at stage 150 + 250 + 60 = 460 and place 13 + 4 = 17.
Json::Members challengePack(const Deriver& deriver, int challenge) {
    Json::Members pack;
    for (int number = 1; number <= kChallengeLevels; ++number) {
        // Each challenge climbs, and ends on a super-hard level.
        const Difficulty difficulty = number == kChallengeLevels ? Difficulty::SuperHard
                                      : number % 4 == 0          ? Difficulty::Hard
                                                                 : Difficulty::Normal;
        const std::string key = "ChallengeLevel_" + std::to_string(challenge) + "_" + std::to_string(number);
        pack.emplace_back(key, deriver.level(key,
                                             kFirstChallengeStage + kChallengeStageStep * (challenge - 1) +
                                                 kChallengeLevelStageStep * number,
                                             (challenge - 1) * kChallengeLevels + number, difficulty));
    }
    return pack;
}

Json::Members dreamLadderPack(const Deriver& deriver) {
    Json::Members pack;
    for (int tier = 1; tier <= kDreamTiers; ++tier) {
        for (int step = 1; step <= kDreamTierLevels; ++step) {
            // The top of each tier is hard, and the higher tiers are harder throughout.
            const bool isTop = step == kDreamTierLevels;
            // In tier 1, steps 1 to 5 are Normal and step 6 is Hard. In tiers 2 and 3, steps 2 and
            // 4 are Hard and step 6 is SuperHard.
            const Difficulty difficulty = isTop ? (tier == 1 ? Difficulty::Hard : Difficulty::SuperHard)
                                          : tier > 1 && step % 2 == 0 ? Difficulty::Hard
                                                                      : Difficulty::Normal;
            // Step 3 of tier 2 is DreamlandLevel_203, at stage 200 + 400 + 90 = 690 and place 6 +
            // 3 = 9.
            const std::string key = "DreamlandLevel_" + std::to_string(tier * 100 + step);
            pack.emplace_back(
                key,
                deriver.level(key, kFirstDreamStage + kDreamTierStageStep * (tier - 1) + kDreamLevelStageStep * step,
                              (tier - 1) * kDreamTierLevels + step, difficulty));
        }
    }
    return pack;
}
}  // namespace

void planLevels(Plan& plan) {
    // Without an index the step adds no jobs at all, not even for the packs that need no hand-made
    // level.
    if (!plan.sources.has(kIndexFile)) return;
    const Json index = plan.sources.readJson(kIndexFile);
    index.allowOnly({"sections", "legend", "goals", "default"});
    // The members come in by value: a caller that still needs its pack passes a copy, and one that
    // is done with it moves it in.
    const auto write = [&](const std::string& path, Json::Members members) {
        plan.jobs.push_back(configJob(path, {std::move(members), index.where()}, plan.settings));
    };
    write("ConfigDev/Level/Level_default.plist", playableLevel(index["default"], index).levelFile().members());

    std::map<std::int64_t, LevelDraft> levels = readLevels(plan.sources, index);
    // This must run before the sections are written, because they take the hand-made levels out of
    // the map.
    for (const auto& [number, level] : levels) {
        if (level.source()["guide"].isNull()) continue;
        write("Config/Guide/Guide_" + std::to_string(number) + ".plist", guideFile(number, level).members());
    }
    const TuningTable tuning = TuningTable::read(plan.sources);
    const Introductions kinds = Introductions::read(plan.sources);
    const Deriver deriver(index, kinds, tuning);

    // The map step writes the sections themselves, with their pictures. Each level of the map and of the challenges
    // is also written alone, as the level editor's working copy of it.
    std::int64_t section = 0;
    // Each item is the last level of its section, and first runs on from one section to the next:
    // items 20 and 50 give the levels 1 to 20 and 21 to 50.
    for (std::int64_t first = 1; const Json& last : index["sections"].items()) {
        ++section;
        Json::Members pack;
        for (; first <= last.integer(); ++first) {
            const std::string key = std::to_string(first);
            // Taking the level out of the map means that whatever remains after the loop lies in
            // no section. An empty handle means that no level was drawn for this number, and it is
            // then derived with the number as both stage and place.
            auto handMade = levels.extract(first);
            pack.emplace_back(key, handMade ? handMade.mapped().levelFile()
                                            : deriver.level(key, first, first, difficultyOfLevel(first)));
            // The entry is copied while pack still owns it; pack is moved away only once the
            // section is complete.
            write("ConfigDev/Level/Level_" + key + ".plist", pack.back().second.members());
        }
        write("Config/Levels/LevelsConfig_" + std::to_string(section) + ".bin", std::move(pack));
    }
    // The map is sorted, so the complaint names the lowest of the levels left over.
    if (!levels.empty()) levels.begin()->second.source().fail("this level lies beyond the last section");

    Json::Members packB;
    for (std::int64_t number = kPackBFirst; number <= kPackBLast; ++number) {
        // The entry is keyed by the plain number, as on the map, but its recipe is asked for as
        // "B101", not "101".
        packB.emplace_back(
            std::to_string(number),
            // Shifted by one, so that no board has the shape of the one that it replaces.
            deriver.level("B" + std::to_string(number), number, number + 1, difficultyOfLevel(number), kPackBMoves));
    }
    write("Config/Levels/LevelPack_B.bin", std::move(packB));
    for (int challenge = 1; challenge <= kChallenges; ++challenge) {
        Json::Members pack = challengePack(deriver, challenge);
        const std::string folder = "ConfigDev/Level/ChallengeLevel_" + std::to_string(challenge) + "/";
        // The files are numbered 1 to 13 by their order in the pack, whereas the keys within the
        // pack also carry the challenge's number.
        for (int number = 1; const auto& [key, level] : pack) {
            write(folder + "Level_" + std::to_string(number++) + ".plist", level.members());
        }
        write("Config/Levels/ChallengeLevelsConfig_" + std::to_string(challenge) + ".bin", std::move(pack));
    }
    write("Config/Levels/DreamlandLevelsConfig.bin", dreamLadderPack(deriver));
}

}  // namespace pack
