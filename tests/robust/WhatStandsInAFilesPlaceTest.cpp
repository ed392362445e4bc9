#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string_view>

#include "core/json/VTJson.h"
#include "engine/system/Files.h"
#include "robust/FileSteps.h"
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
/// Buys 1000 coins at the store.
constexpr char kBuy[] =
    "wait 3\nhome 30\ntap MainCoinPanel\nuntil CoinStoreAlert 10\nwait 3\ntap $1.99\nwait 4\nhome 30\nflush\nstate\n";
/// Opens the editor's level 12.
constexpr char kEditLevel12[] =
    "until TestLayer\ntap 关卡编辑器\nuntil AllLevelsEditerLayer\ntap 关卡12\nuntil LevelEditerLayer\nwait 1\nflush\n"
    "state\n";
/// Ends on an error, which begins the error log's file.
constexpr char kPlayToAnError[] = "wait 3\nhome 30\nflush\nstate\ntap Unicorn\n";

const Place kPlaces[] = {
    {"Data/userdata.bin", "", kPlay, EXIT_SUCCESS, false},
    {"Data/Backup/userdatabk.bin", "", kPlay, EXIT_SUCCESS, false},
    {"Data/commit.list", "", kPlay, EXIT_SUCCESS, false},
    // The app's record and a level's results, read as the user's is.
    {"Data/appdata.bin", "", kPlay, EXIT_SUCCESS, false},
    {"Data/leveldata_1.bin", "", kPlay, EXIT_SUCCESS, false},
    // The store reads the count of its orders, and buys 1000 coins more.
    {"Preferences.plist", "", kBuy, EXIT_SUCCESS, true, kCoinsPaid + 1000},
    // Whose draft the count of the orders is written into before the store takes the payment.
    {"Preferences.plist.tmp", "", kBuy, EXIT_SUCCESS, false, kCoinsPaid + 1000},
    {"Level/Level_12.plist", "--developer", kEditLevel12, EXIT_SUCCESS, true, std::nullopt},
    // Beside the two that the player paid for.
    {"Orders/desktop.1000.3.order", "", kPlay, EXIT_SUCCESS, true},
    // A draft of one, which a kill left: the store's own is removed.
    {"Orders/desktop.1000.3.order.tmp", "", kPlay, EXIT_SUCCESS, false},
    {"errors.log", "", kPlayToAnError, EXIT_FAILURE, false},
    {"errors.log.tmp", "", kPlayToAnError, EXIT_FAILURE, false},
    {"host.log", "", kPlay, EXIT_SUCCESS, false},
    // Whose lock keeps a second game out: it holds nothing, so an empty or random one is taken as it stands.
    {".lock", "", kPlay, EXIT_SUCCESS, false},
};

/// The orders that the preferences of another's folder have counted.
constexpr int kOutsideOrderCount = 500;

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

/// A player's data folder, filled.
class AFilledDataFolder : public testing::Test {
protected:
    AFilledDataFolder() : data_(folder_.path("data")), options_("--host " + folder_.write("host.json", kHost)) {}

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

    engine::TemporaryFolder folder_;
    std::string data_;
    std::string options_;
};

class WhatStandsInAFilesPlace : public AFilledDataFolder, public testing::WithParamInterface<Case> {
protected:
    /// Someone else's file, as a link or a hard link would lead to it, which reads as one of its kind: for a save, one
    /// of 777777 coins; for an order, one more of 1000 coins; preferences and a level of their own.
    std::string outsideFile(const std::string& name) const {
        const std::string fileName = fs::path(name).filename().string();
        if (fileName == "Level_12.plist") {
            const std::string path = folder_.path("outside/" + fileName);
            EXPECT_EQ(runShell("mkdir -p " + folder_.path("outside") + " && cp package/ConfigDev/Level/" + fileName +
                               " " + path)
                          .status,
                      0);
            return path;
        }
        if (fileName == "Preferences.plist") {
            return folder_.write("outside/" + fileName,
                                 R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                                 "<key>HostOrderCount</key><integer>" +
                                     std::to_string(kOutsideOrderCount) + "</integer></dict></plist>\n");
        }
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
    // Taken in, another's count of orders would number the purchase after them.
    if (place.name == std::string_view("Preferences.plist")) {
        const std::string outsideNumber = "." + std::to_string(kOutsideOrderCount + 1) + "\n";
        EXPECT_EQ(contentsOf(data_ + "/host.log").find(outsideNumber), std::string::npos)
            << "numbered the order by another's count";
    }
    EXPECT_EQ(contentsOf(data_ + "/errors.log").find(kOtherText), std::string::npos)
        << "took another's text into the log";

    const bool goesAside = obstacle < Obstacle::Empty || place.unreadableGoesAside;
    if (goesAside) {
        const std::string moved = std::string("Moved ") + place.name + " aside to " + place.name + ".aside";
        EXPECT_EQ(occurrences(run.errors, moved), 1u) << run.errors;
        EXPECT_NE(contentsOf(data_ + "/errors.log").find(moved), std::string::npos) << "said in the player's log";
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

/// A file of the player's that the player may not open as the game would, and what the log then says.
struct Barred {
    const char* name;
    const char* mode;
    const char* said;
    const char* script = kBuy;
    int exitStatus = EXIT_SUCCESS;
};

TEST_F(AFilledDataFolder, AFileThatThePlayerMayNotOpenIsMovedAsideWithALineAndTheGameGoesOn) {
    const Barred kBarred[] = {
        // The lock is taken by an open to write, in a folder that the player may write.
        {".lock", "444", "Moved .lock aside to .lock.aside: a file that the game may not write"},
        {"host.log", "444", "Moved host.log aside to host.log.aside: a file that the game may not write"},
        // Else the next write of the preferences would take its place unread: the count of the orders among them.
        {"Preferences.plist", "000",
         "Moved Preferences.plist aside to Preferences.plist.aside: the game cannot read it"},
        // Else the draft of the run's first lines would take its place unread, with the player's earlier runs.
        {"errors.log", "000", "Moved errors.log aside to errors.log.aside: the game cannot read it", kPlayToAnError,
         EXIT_FAILURE},
    };
    makePlayer();
    const WithoutRights player = asAPlayerWithoutRights(folder_.path());
    for (const Barred& barred : kBarred) {
        SCOPED_TRACE(barred.name);
        const std::string path = data_ + "/" + barred.name;
        if (!fs::exists(path)) folder_.write(std::string("data/") + barred.name, "");
        const ProgramRun run = runShell(player.handOver + "chmod " + barred.mode + " " + path + "; " + player.runAs +
                                            "timeout 30 ./plumvale-drive " + options_ + " --data " + data_,
                                        barred.script);
        ASSERT_EQ(run.status, barred.exitStatus) << run.errors;
        EXPECT_NE(run.errors.find(barred.said), std::string::npos) << run.errors;
        EXPECT_NE(contentsOf(data_ + "/errors.log").find(barred.said), std::string::npos) << "said in the player's log";
        EXPECT_TRUE(fs::is_regular_file(path + ".aside")) << "kept as it was";
    }
}

TEST_F(AFilledDataFolder, APowerCutPutsBackWhatADraftMovedAsideAndTakesTheDraftThatNoSyncMadeLast) {
    makePlayer();
    // The preferences' draft, which the purchase writes the count of the orders into.
    const std::string draft = "Preferences.plist.tmp";
    folder_.write("data/" + draft + "/keep", kOtherText);
    const std::string counted = folder_.path("counted");
    fs::copy(data_, counted, fs::copy_options::recursive);
    const ProgramRun whole =
        runShell("timeout 60 ./plumvale-drive " + options_ + " --data " + counted, std::string(kBuy) + "steps\n");
    ASSERT_EQ(whole.status, EXIT_SUCCESS) << whole.errors;
    const std::vector<FileStep> steps = fileStepsIn(whole.out);
    const auto written = std::ranges::find(steps, "write " + counted + "/" + draft, &FileStep::change);
    ASSERT_NE(written, steps.end()) << whole.out;
    const int write = static_cast<int>(written - steps.begin()) + 1;
    // As the draft is written, and as it is about to be renamed into place.
    for (const int step : {write, write + 1}) {
        SCOPED_TRACE(step);
        const std::string data = folder_.path("cut-" + std::to_string(step));
        fs::copy(data_, data, fs::copy_options::recursive);
        const ProgramRun run = runShell(
            "timeout 60 ./plumvale-drive " + options_ + " --cut-at " + std::to_string(step) + " --data " + data, kBuy);
        EXPECT_EQ(run.status, 128 + SIGKILL) << run.errors;
        EXPECT_NE(run.errors.find("lost all"), std::string::npos) << run.errors;
        EXPECT_EQ(contentsOf(data + "/" + draft + "/keep"), kOtherText) << "put back where it stood";
        EXPECT_FALSE(fs::exists(data + "/" + draft + ".aside"));
    }
}

/// What is put where one of the game's folders belongs.
enum class InAFoldersPlace { File, LinkOut, Fifo };
constexpr const char* kInAFoldersPlace[] = {"File", "LinkOut", "Fifo"};

/// One of the folders that the game, the store or the editor makes, lists, clears or writes into.
struct FolderPlace {
    const char* name;
    const char* options;
    const char* script;
    /// What the line that moves it aside says besides what stood there.
    const char* loss;
    /// What the player has at the end, where it is known: the orders in the folder went with it.
    std::optional<int> coins;
};

const FolderPlace kFolderPlaces[] = {
    // The store's folder of orders not yet delivered: the purchase of 1000 coins is kept there.
    {"Orders", "", kBuy, "", 1000},
    // Where the editor keeps its levels.
    {"Level", "--developer", kEditLevel12, "", std::nullopt},
    {"Data", "", kPlay, "; the progress begins anew", std::nullopt},
};

struct FolderCase {
    FolderPlace place;
    InAFoldersPlace obstacle;
};

void PrintTo(const FolderCase& each, std::ostream* out) {
    *out << each.place.name << " as " << kInAFoldersPlace[static_cast<int>(each.obstacle)];
}

class WhatStandsInAFoldersPlace : public AFilledDataFolder, public testing::WithParamInterface<FolderCase> {
protected:
    /// Another's folder, with files of the kinds that the game would take in: an order, a draft of one, a level.
    std::string outsideFolder() const {
        folder_.write("outside/desktop.1000.9.order", "plumvale.coins_1");
        folder_.write("outside/0-draft.order.tmp", "plumvale.coins_1");
        folder_.write("outside/Level_12.plist", "someone else's");
        return folder_.path("outside");
    }

    /// What the folder holds, by name.
    static std::map<std::string, std::string> filesIn(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            files[entry.path().filename()] = contentsOf(entry.path());
        }
        return files;
    }
};

TEST_P(WhatStandsInAFoldersPlace, IsMovedAsideAndWhatALinkLeadsToIsNeitherReadNorChanged) {
    const auto& [place, obstacle] = GetParam();
    makePlayer();
    const std::string path = data_ + "/" + place.name;
    const std::string outside = outsideFolder();
    const std::map<std::string, std::string> outsideBefore = filesIn(outside);
    fs::remove_all(path);
    switch (obstacle) {
        case InAFoldersPlace::File: folder_.write(std::string("data/") + place.name, "a note"); break;
        case InAFoldersPlace::LinkOut: fs::create_symlink(outside, path); break;
        case InAFoldersPlace::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    }

    const ProgramRun run =
        runShell("timeout 30 ./plumvale-drive " + options_ + " " + place.options + " --data " + data_, place.script);
    ASSERT_EQ(run.status, EXIT_SUCCESS) << run.errors;
    const std::optional<Progress> progress = lastProgress(run.out);
    ASSERT_TRUE(progress) << run.out;
    if (place.coins) {
        EXPECT_EQ(progress->coins, *place.coins) << "another's order was credited, or the purchase refused";
    }

    EXPECT_EQ(filesIn(outside), outsideBefore) << "changed the folder outside";
    constexpr const char* kWhatStood[] = {"a file", "a link", "a FIFO"};
    const std::string moved = std::string("Moved ") + place.name + " aside to " + place.name + ".aside: ";
    EXPECT_EQ(occurrences(run.errors, moved), 1u) << run.errors;
    if (place.name != std::string_view("Data")) {
        EXPECT_NE(run.errors.find(moved + kWhatStood[static_cast<int>(obstacle)] + " stood where the game saves"),
                  std::string::npos)
            << run.errors;
    }
    EXPECT_NE(run.errors.find(std::string("stood where the game saves") + place.loss), std::string::npos) << run.errors;
    EXPECT_NE(contentsOf(data_ + "/errors.log").find(moved), std::string::npos) << "said in the player's log";
    EXPECT_EQ(fs::symlink_status(path + ".aside").type(), obstacle == InAFoldersPlace::File ? fs::file_type::regular
                                                          : obstacle == InAFoldersPlace::LinkOut
                                                              ? fs::file_type::symlink
                                                              : fs::file_type::fifo)
        << "moved as it was";
    EXPECT_NE(fs::symlink_status(path).type(), fs::file_type::symlink);
}

std::vector<FolderCase> everyFolderCase() {
    std::vector<FolderCase> cases;
    for (const FolderPlace& place : kFolderPlaces) {
        for (const InAFoldersPlace obstacle :
             {InAFoldersPlace::File, InAFoldersPlace::LinkOut, InAFoldersPlace::Fifo}) {
            cases.push_back({place, obstacle});
        }
    }
    return cases;
}

std::string folderCaseName(const testing::TestParamInfo<FolderCase>& info) {
    return std::string(info.param.place.name) + "_" + kInAFoldersPlace[static_cast<int>(info.param.obstacle)];
}

INSTANTIATE_TEST_SUITE_P(EveryFolderAndObstacle, WhatStandsInAFoldersPlace, testing::ValuesIn(everyFolderCase()),
                         folderCaseName);

}  // namespace
}  // namespace plumvale
