#include <charconv>
#include <map>

#include "pack/config/Config.h"
#include "pack/levels/Playability.h"
#include "pack/levels/Tutorial.h"

namespace pack {
namespace {

constexpr char kIndexFile[] = "levels/index.json";
/// Which level first shows each kind; read by whoever makes levels, not a level itself.
constexpr char kIntroductionsFile[] = "levels/introductions.json";

LevelDraft playableLevel(const Json& source, const Json& index) {
    LevelDraft level(source, index);
    checkPlayable(level);
    return level;
}

std::map<std::int64_t, LevelDraft> readLevels(const Sources& sources, const Json& index) {
    std::map<std::int64_t, LevelDraft> levels;
    for (const std::string& path : sources.list("levels", ".json")) {
        if (path == kIndexFile || path == kIntroductionsFile) continue;
        const Json file = sources.readJson(path);
        for (const auto& [key, source] : file.members()) {
            std::int64_t number = 0;
            const char* end = key.data() + key.size();
            if (std::from_chars(key.data(), end, number).ptr != end || number < 1)
                source.fail("a level's key is its number");
            if (levels.contains(number)) source.fail("this level is also in " + levels.at(number).source().where());
            levels.emplace(number, playableLevel(source, index));
        }
    }
    return levels;
}

}  // namespace

void planLevels(Plan& plan) {
    if (!plan.sources.has(kIndexFile)) return;
    const Json index = plan.sources.readJson(kIndexFile);
    index.allowOnly({"sections", "legend", "goals", "default"});
    const auto write = [&](const std::string& path, Json::Members members) {
        plan.jobs.push_back(configJob(path, {std::move(members), index.where()}, plan.settings));
    };
    write("ConfigDev/Level/Level_default.plist", playableLevel(index["default"], index).levelFile().members());

    std::map<std::int64_t, LevelDraft> levels = readLevels(plan.sources, index);
    for (const auto& [number, level] : levels) {
        if (level.source()["guide"].isNull()) continue;
        write("Config/Guide/Guide_" + std::to_string(number) + ".plist", guideFile(number, level).members());
    }

    // The map step writes the sections themselves, with their pictures.
    std::int64_t section = 0;
    for (std::int64_t first = 1; const Json& last : index["sections"].items()) {
        ++section;
        Json::Members pack;
        for (; first <= last.integer(); ++first) {
            if (auto level = levels.extract(first))
                pack.emplace_back(std::to_string(first), level.mapped().levelFile());
        }
        write("Config/Levels/LevelsConfig_" + std::to_string(section) + ".bin", std::move(pack));
    }
    if (!levels.empty()) levels.begin()->second.source().fail("this level lies beyond the last section");
}

}  // namespace pack
