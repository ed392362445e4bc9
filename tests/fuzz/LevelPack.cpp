// A pack of levels as the package ships it, an archive of level files by key. The first byte picks which pack it
// stands for; the game then asks it for its first levels, and starts a few.

#include <algorithm>
#include <filesystem>

#include "app/GameConstants.h"
#include "app/config/LevelPacks.h"
#include "engine/system/Files.h"
#include "fuzz/Input.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"

namespace {

using namespace plumvale;

/// The levels asked for, from the first that the shipped pack holds. The game reads the pack again for each level that
/// it lacks, so a few do. Some are started, as the map's start dialog does.
constexpr int kLevelsAsked = 8;
constexpr int kLevelsStarted = 2;

enum class Pack { Main, PackB, Challenge, Dreamland, Count };
struct PackFile {
    const char* name;
    int firstLevel;
};
constexpr PackFile kPackFiles[] = {{"Config/Levels/LevelsConfig_1.bin", 1},
                                   {"Config/Levels/LevelPack_B.bin", 101},
                                   {"Config/Levels/ChallengeLevelsConfig_1.bin", 1},
                                   {"Config/Levels/DreamlandLevelsConfig.bin", 101}};

LevelCfg* levelOf(LevelPacks& packs, Pack pack, int level) {
    switch (pack) {
        case Pack::Main: return packs.mainLevel(level, 1);
        case Pack::PackB: return packs.packBLevel(level);
        case Pack::Challenge: return packs.challengeLevel(1, level);
        default: return packs.dreamlandLevel(level);
    }
}

/// A folder that the package's files are looked for in first.
std::string overlay() {
    static const std::string folder = [] {
        fuzz::useThePackage();
        std::string path = engine::Files::writableFolder() + "Overlay/";
        std::vector<std::string> paths = engine::Files::searchPaths();
        paths.insert(paths.begin(), path);
        engine::Files::setSearchPaths(paths);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = overlay();
    const auto [chosen, text] = fuzz::chooseFrom(static_cast<std::size_t>(Pack::Count), fuzz::textOf(data, size));
    const PackFile& pack = kPackFiles[chosen];
    const std::string file = folder + pack.name;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    if (!engine::Files::write(file, fuzz::enciphered(text))) return 0;

    LevelPacks packs;
    int started = 0;
    for (int id = pack.firstLevel; id < pack.firstLevel + kLevelsAsked; ++id) {
        LevelCfg* cfg = levelOf(packs, static_cast<Pack>(chosen), id);
        if (!cfg || started++ >= kLevelsStarted) continue;
        Level* level = Level::createWithLevelID(std::clamp(cfg->getLevelID(), 1, kMaxLevelID));
        level->setLevelCfg(cfg);
        level->reset();
    }
    std::filesystem::remove(file);
    engine::ReleasePool::drain();
    return 0;
}
