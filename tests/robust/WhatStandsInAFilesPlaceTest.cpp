#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>

#include "core/json/VTJson.h"
#include "engine/system/Files.h"
#include "robust/Journey.h"
#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;

/// What is put where one of the game's files belongs.
enum class Obstacle { Fifo, Folder, LinkOut, HardLink, Empty, RandomBytes };

/// Two paid orders of 1000 coins each wait for a player who has none.
constexpr int kCoinsPaid = 2000;

/// One of the files that the game, the driver or the desktop host opens in the data folder, and a launch that opens it.
struct Place {
    const char* name;
    const char* options;
    const char* script;
    /// An error at the end of the script begins the error log's file, which the launch reads then.
    int exitStatus;
    /// Whether an empty file or one of random bytes there is no file of the game's either: the game writes it whole,
    /// and would lose what it held by dropping it or writing over it.
    bool unreadableGoesAside;
    /// What the player has at the end; the developer's screens do not credit the orders.
    std::optional<int> coins = kCoinsPaid;
};

constexpr char kPlay[] = "wait 3\nhome 30\nflush\nstate\n";

const Place kPlaces[] = {
    {"Data/userdata.bin", "", kPlay, EXIT_SUCCESS, false},
    {"Data/Backup/userdatabk.bin", "", kPlay, EXIT_SUCCESS, false},
    {"Data/commit.list", "", kPlay, EXIT_SUCCESS, false},
    // The app's record and a level's results, read as the user's is.
    {"Data/appdata.bin", "", kPlay, EXIT_SUCCESS, false},
    {"Data/leveldata_1.bin", "", kPlay, EXIT_SUCCESS, false},
    // The store reads the count of its orders, and buys 1000 coins more.
    {"Preferences.plist", "",
     "wait 3\nhome 30\ntap MainCoinPanel\nuntil CoinStoreAlert 10\nwait 3\ntap $1.99\nwait 4\nhome 30\nflush\nstate\n",
     EXIT_SUCCESS, true, kCoinsPaid + 1000},
    {"Level/Level_12.plist", "--developer",
     "until TestLayer\ntap 关卡编辑器\nuntil AllLevelsEditerLayer\ntap 关卡12\nuntil LevelEditerLayer\nwait 1\nflush\n"
     "state\n",
     EXIT_SUCCESS, true, std::nullopt},
    // Beside the two that the player paid for.
    {"Orders/desktop.1000.3.order", "", kPlay, EXIT_SUCCESS, true},
    {"errors.log", "", "wait 3\nhome 30\nflush\nstate\ntap Unicorn\n", EXIT_FAILURE, false},
    {"host.log", "", kPlay, EXIT_SUCCESS, false},
    // Whose lock keeps a second game out: it holds nothing, so an empty or random one is taken as it stands.
    {".lock", "", kPlay, EXIT_SUCCESS, false},
};

/// What the player's own log keeps.
constexpr char kOwnRun[] = "== Plumvale 2.0, 2026-12-25 12:00:00 UTC\n12:00:00 the player's own error\n";
/// What a file outside the folder holds, as the log of another's run would, which no file of the game's may take in.
constexpr char kOtherText[] = "someone else's";
constexpr char kOtherRun[] = "== Plumvale 2.0, 2026-12-24 12:00:00 UTC\n12:00:00 someone else's error\n";

/// Without adverts and the offers that would stand in the way, and with a store that takes the payment at once.
constexpr char kHost[] = R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false},
    "store": {"purchases": ["completed"]}})";

struct Case {
    Place place;
    Obstacle obstacle;
};

constexpr const char* kObstacles[] = {"Fifo", "Folder", "LinkOut", "HardLink", "Empty", "RandomBytes"};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.place.name << " as " << kObstacles[static_cast<int>(each.obstacle)];
}

class WhatStandsInAFilesPlace : public testing::TestWithParam<Case> {
protected:
    WhatStandsInAFilesPlace() : data_(folder_.path("data")), options_("--host " + folder_.write("host.json", kHost)) {}

    /// A player who has launched twice, which backs the saves up, with two paid orders waiting, preferences, a log of
    /// an earlier run and a level of the editor's.
    void makePlayer() {
        for (const char* script : {kPlay, "wait 1\n"}) {
            ASSERT_EQ(drive(script, options_ + " --data " + data_).status, 0);
        }
        for (const char* order : {"desktop.1000.1.order", "desktop.1000.2.order"}) {
            folder_.write(std::string("data/Orders/") + order, "plumvale.coins_1");
        }
        folder_.write("data/Preferences.plist",
                      R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>HostOrderCount</key>)"
                      "<integer>2</integer></dict></plist>\n");
        folder_.write("data/errors.log", kOwnRun);
        ASSERT_EQ(
            runShell("mkdir -p " + data_ + "/Level && cp package/ConfigDev/Level/Level_12.plist " + data_ + "/Level/")
                .status,
            0);
    }

    /// Someone else's file, as a link or a hard link would lead to it: for a save, one of 777777 coins; for an order,
    /// one more of 1000 coins.
    std::string outsideFile(const std::string& name) const {
        const bool isASave = name.ends_with(".bin");
        // Another player's folder, for a save.
        const std::string path =
            folder_.write("outside/" + std::string(isASave ? "Data/" : "") + fs::path(name).filename().string(),
                          name.ends_with(".order") ? "plumvale.coins_1" : kOtherRun);
        if (isASave) {
            fs::copy_file(data_ + "/Data/userdata.bin", path, fs::copy_options::overwrite_existing);
            editSave(path, [](std::string& json) {
                VTDictionary* root = VTJson::parseJson(json)->dictionaryValue();
                root->tryToGetDictionaryValue("VTVK")->setValueForKey(777777, "1");
                json = VTJson::writeJson(root)->getString();
            });
        }
        return path;
    }

    void putInTheWay(const std::string& path, Obstacle obstacle, const std::string& outside) const {
        fs::remove_all(path);
        fs::create_directories(fs::path(path).parent_path());
        switch (obstacle) {
            case Obstacle::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Obstacle::Folder: fs::create_directories(path + "/keep"); break;
            case Obstacle::LinkOut: fs::create_symlink(outside, path); break;
            case Obstacle::HardLink: fs::create_hard_link(outside, path); break;
            case Obstacle::Empty: ASSERT_TRUE(engine::Files::write(path, "")); break;
            case Obstacle::RandomBytes: {
                std::mt19937 chance(7);
                std::string bytes(4096, '\0');
                for (char& byte : bytes) byte = static_cast<char>(chance());
                ASSERT_TRUE(engine::Files::write(path, bytes));
                break;
            }
        }
    }

    engine::TemporaryFolder folder_;
    std::string data_;
    std::string options_;
};

/// As it stands, read past the game's file layer, which would move a hard link aside. Empty for what is no file.
std::string contentsOf(const std::string& path) {
    if (!fs::is_regular_file(path)) return {};
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

fs::file_type typeOf(Obstacle obstacle) {
    switch (obstacle) {
        case Obstacle::Fifo: return fs::file_type::fifo;
        case Obstacle::Folder: return fs::file_type::directory;
        case Obstacle::LinkOut: return fs::file_type::symlink;
        default: return fs::file_type::regular;
    }
}

TEST_P(WhatStandsInAFilesPlace, IsMovedAsideOrRefusedAndTheGameStartsOnWhatItCanKeep) {
    const auto& [place, obstacle] = GetParam();
    makePlayer();
    const std::string path = data_ + "/" + place.name;
    const std::string outside = outsideFile(place.name);
    const std::string outsideBefore = contentsOf(outside);
    putInTheWay(path, obstacle, outside);

    // A launch held by the file would meet the timeout.
    const ProgramRun run =
        runShell("timeout 30 ./plumvale-drive " + options_ + " " + place.options + " --data " + data_, place.script);
    ASSERT_EQ(run.status, place.exitStatus) << run.errors;
    const std::optional<Progress> progress = lastProgress(run.out);
    ASSERT_TRUE(progress) << run.out;
    if (place.coins) {
        EXPECT_EQ(progress->coins, *place.coins) << "another's save was read, or a paid order lost";
    }

    EXPECT_EQ(contentsOf(outside), outsideBefore) << "changed the file outside the folder";
    EXPECT_EQ(contentsOf(data_ + "/errors.log").find(kOtherText), std::string::npos)
        << "took another's text into the log";

    const bool goesAside = obstacle < Obstacle::Empty || place.unreadableGoesAside;
    if (goesAside) {
        EXPECT_EQ(occurrences(run.errors, std::string("Moved ") + place.name + " aside to " + place.name + ".aside"),
                  1u)
            << run.errors;
        EXPECT_EQ(fs::symlink_status(path + ".aside").type(), typeOf(obstacle)) << "moved as it was";
        if (obstacle == Obstacle::Folder) {
            EXPECT_TRUE(fs::is_directory(path + ".aside/keep"));
        }
        struct stat now {};
        EXPECT_TRUE(lstat(path.c_str(), &now) != 0 || (S_ISREG(now.st_mode) && now.st_nlink == 1))
            << "what stands there now is the game's own file";
    }
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const Place& place : kPlaces) {
        for (const Obstacle obstacle : {Obstacle::Fifo, Obstacle::Folder, Obstacle::LinkOut, Obstacle::HardLink,
                                        Obstacle::Empty, Obstacle::RandomBytes}) {
            cases.push_back({place, obstacle});
        }
    }
    return cases;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char letter : std::string_view(info.param.place.name)) {
        if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    }
    return name + "_" + kObstacles[static_cast<int>(info.param.obstacle)];
}

INSTANTIATE_TEST_SUITE_P(EveryFileAndObstacle, WhatStandsInAFilesPlace, testing::ValuesIn(everyCase()), nameOf);

}  // namespace
}  // namespace plumvale
