// fuzz-seeds PACKAGE SAVES OUT: the first inputs of each fuzz target, in OUT/<target>/, from the files that the game
// ships (the package) and those that it writes (SAVES, a data folder that the driver has played in).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/VTData.h"
#include "core/values/VTDictionary.h"
#include "fuzz/Saves.h"
#include "host/java/Settings.h"

namespace {

namespace fs = std::filesystem;
using namespace plumvale;

/// Level files from the start of each pack, and editor files of the first levels.
constexpr int kLevelsPerPack = 5;
// Counts from 1: Level_1.plist to Level_5.plist.
constexpr int kEditorLevels = 5;
/// Larger property lists slow every run down and reach no more of the reader.
constexpr std::uintmax_t kLargestList = 64 * 1024;
// Counted per direct parent folder, so one full folder does not crowd out the rest.
constexpr int kListsPerFolder = 4;

/// The level packs in the order of the fuzz target's first byte.
constexpr const char* kPacks[] = {"LevelsConfig_1.bin", "LevelPack_B.bin", "ChallengeLevelsConfig_1.bin",
                                  "DreamlandLevelsConfig.bin"};
constexpr const char* kHostSections[] = {"device", "store", "adverts", "time", "fetch", "remoteConfig"};

// Writes each seed to its target's folder under OUT and counts the seeds per target for the
// closing report.
class Corpus {
public:
    explicit Corpus(fs::path folder) : folder_(std::move(folder)) {}

    // Binary mode keeps the bytes as they are. A name used twice for one target replaces the
    // earlier file but is still counted twice, so callers keep names distinct.
    void add(const std::string& target, const std::string& name, std::string_view input) {
        fs::create_directories(folder_ / target);
        std::ofstream(folder_ / target / name, std::ios::binary) << input;
        ++counts_[target];
    }
    /// One byte that picks a case, then the input.
    void add(const std::string& target, const std::string& name, std::size_t choice, std::string_view input) {
        // The choice has to fit in one byte. The largest one here is 20, for the last of the 21
        // feature files.
        add(target, name, std::string(1, static_cast<char>(choice)) + std::string(input));
    }

    void report() const {
        for (const auto& [target, count] : counts_) std::printf("%-16s %d seeds\n", target.c_str(), count);
    }

private:
    fs::path folder_;
    std::map<std::string, int> counts_;
};

// Seeds are stored as plain text because installSave enciphers the input itself; an enciphered
// seed would be enciphered twice.
std::string deciphered(const fs::path& file) {
    return VTKeyedArchiver::unarchiveStringWithFile(file.string(), kGameEncryptKey);
}

// Reads to the end of the stream; a file that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A null dictionary, or one that cannot be written, gives an empty string.
std::string jsonOf(const VTDictionary* dictionary) {
    const VTString* text = dictionary ? VTJson::writeJson(dictionary) : nullptr;
    return text ? text->getCString() : "";
}

// Sorts the saves into targets by file name. Without the folder no seeds come from here, and the
// other sources still add theirs. Subfolders are not entered.
void addSaves(const fs::path& data, Corpus& corpus) {
    if (!fs::is_directory(data)) return;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().stem().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".bin") continue;
        const std::string text = deciphered(entry.path());
        if (name == "userdata") corpus.add("user-save", name, text);
        if (name == "appdata") corpus.add("app-save", name, text);
        // Blocks count from 1 in file names and from 0 in the first byte: leveldata_2 gets byte 1,
        // to which the level results' target adds 1 again.
        for (int block = 1; block <= fuzz::kLevelBlocks; ++block)
            if (name == "leveldata_" + std::to_string(block)) corpus.add("level-results", name, block - 1, text);
        for (std::size_t file = 0; file < fuzz::kFeatureFiles.size(); ++file) {
            // Only file names are compared, since the table gives paths in this process's own data
            // folder and not in SAVES.
            if (entry.path().filename() == fs::path(fuzz::kFeatureFiles[file]()).filename())
                corpus.add("feature-saves", name, file, text);
        }
    }
}

void addLevels(const fs::path& package, Corpus& corpus) {
    const fs::path levels = package / "Config/Levels";
    // The choice byte is the position in kPacks, so a missing pack is skipped without shifting the
    // numbers of those after it.
    for (std::size_t pack = 0; pack < std::size(kPacks); ++pack) {
        const fs::path file = levels / kPacks[pack];
        if (!fs::exists(file)) continue;
        corpus.add("level-pack", kPacks[pack], pack, deciphered(file));
        // The same file is read a second time as a dictionary, to take single levels out of it as
        // JSON.
        const VTDictionary* packed = VTKeyedArchiver::unarchiveDictionaryWithFile(file.string(), kGameEncryptKey);
        if (!packed) continue;
        int taken = 0;
        for (const auto& [key, level] : packed->each<VTDictionary>()) {
            // The test comes before the increment: entries 0 to 4 are added and the sixth ends the
            // loop.
            if (taken++ == kLevelsPerPack) break;
            // The pack's stem in front keeps equal keys from different packs from overwriting each
            // other.
            corpus.add("level-file", fs::path(kPacks[pack]).stem().string() + "-" + key, jsonOf(level));
        }
    }
    for (int level = 1; level <= kEditorLevels; ++level) {
        const fs::path file = package / ("ConfigDev/Level/Level_" + std::to_string(level) + ".plist");
        // Editor files go in unconverted, so this target gets property lists beside the JSON of
        // the packed levels.
        if (fs::exists(file)) corpus.add("level-file", file.stem().string() + ".plist", contentsOf(file));
    }
}

void addPropertyLists(const fs::path& package, Corpus& corpus) {
    std::map<fs::path, int> perFolder;
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        if (entry.path().extension() != ".plist" || entry.file_size() > kLargestList) continue;
        // The counter is read before it rises, so values 0 to 3 pass and the fifth list of a
        // folder is skipped. Which four pass depends on the order in which the file system lists
        // them.
        if (perFolder[entry.path().parent_path()]++ >= kListsPerFolder) continue;
        std::string name = fs::relative(entry.path(), package).string();
        // The sheets of the larger definition are those of 720P/ again.
        if (name.starts_with("1080P/")) continue;
        // Corpus makes only the target's folder, so a slash left in the name would point into a
        // folder that is not there. For example, a/b.plist becomes a-b.plist.
        std::ranges::replace(name, '/', '-');
        corpus.add("property-list", name, contentsOf(entry.path()));
    }
}

void addWrittenByHand(const fs::path& package, Corpus& corpus) {
    corpus.add("config-archive", "BaseConfig", deciphered(package / "Config/BaseConfig.bin"));

    const host::Settings defaults;
    std::string every = "{";
    for (const char* section : kHostSections) {
        // The text starts as a lone brace, so a length above 1 means that a section is already in
        // and a comma is due. The closing brace is added when the seed is written.
        every += std::string(every.size() > 1 ? "," : "") + '"' + section + "\":" + jsonOf(&defaults[section]);
    }
    corpus.add("host-settings", "defaults", every + "}");
    corpus.add("host-settings", "scripted",
               R"({"store": {"purchases": ["cancelled", "pending"]}, "adverts": {"videos": ["skipped"]},)"
               R"( "device": {"safeInsets": [0, 80, 0, 40]}, "remoteConfig": {"PlayOnVideoType": 1}})");

    // The same figure as a number and as a string, so that both forms of the field have a seed.
    corpus.add("server-time", "number", R"({"servertimestamp":1800000000500})");
    corpus.add("server-time", "text", R"({"servertimestamp":"1800000000500"})");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz-seeds PACKAGE SAVES OUT\n");
        return 2;
    }
    const fs::path package = argv[1];
    Corpus corpus(argv[3]);
    // The saves are looked for in the Data folder inside SAVES, not in SAVES itself.
    addSaves(fs::path(argv[2]) / "Data", corpus);
    addLevels(package, corpus);
    addPropertyLists(package, corpus);
    addWrittenByHand(package, corpus);
    corpus.report();
    return 0;
}
