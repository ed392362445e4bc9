#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>

#include "app/save/FileConfig.h"
#include "core/json/VTJson.h"
#include "engine/system/Files.h"
#include "robust/Journey.h"
#include "support/FolderContents.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;

/// A player at level 50 whose data folder something other than the game has changed: a tampering hand, or a disk that
/// failed. Whatever it holds, the game starts on what it can read, plays, saves, and changes nothing outside the
/// folder.
class HostileData : public testing::Test {
protected:
    HostileData() : journey_({"level 50\n", "{}", "{}", ""}) {
        journey_.folder().write("outside/victim.tmp", "not the game's");
        reset();
    }

    /// The player as the journey made it, after a launch that read the saves and so backed them up.
    void reset() {
        data_ = journey_.freshCopy("data");
        ASSERT_EQ(runShell("./plumvale-drive " + journey_.optionsFor(data_), "wait 3\n").status, 0);
        outside_ = outside();
    }

    std::string path(const std::string& name) const { return data_ + "/Data/" + name; }

    /// Launches, passes levels 50 and 51, which saves, and launches again, which must find them and print no error.
    /// What the first launch printed on its standard error.
    std::string launchAndPlay() {
        const ProgramRun run =
            runShell("./plumvale-drive " + journey_.optionsFor(data_), "wait 3\nhome 30\nlevel 52\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        next_ = journey_.relaunch(data_);
        EXPECT_TRUE(next_) << "the next launch failed or printed an error";
        if (next_) {
            EXPECT_EQ(next_->level, 52) << "what the launch played was not saved";
        }
        return run.errors;
    }

    void expectNothingChangedOutside() const { EXPECT_EQ(outside(), outside_) << "changed outside its data folder"; }

    /// Every file of the journey's folder but those in the player's, and in the folder of that name.
    engine::FolderContents outside(const std::string& alsoBut = "data/") const {
        engine::FolderContents contents = engine::contentsOf(journey_.folder().path());
        std::erase_if(contents, [&](const auto& entry) {
            return entry.first.starts_with("data/") || entry.first.starts_with(alsoBut);
        });
        return contents;
    }

    /// The user file's JSON with one of its numbers changed.
    std::string userFileWith(const char* key, std::int64_t number) const {
        std::string json;
        editSave(path("userdata.bin"), [&](std::string& saved) { json = saved; });
        VTDictionary* root = VTJson::parseJson(json)->dictionaryValue();
        root->tryToGetDictionaryValue("VTVK")->setValueForKey(number, key);
        return VTJson::writeJson(root)->getString();
    }

    /// The user file's JSON with some of its numbers written as the texts given, which JSON need not allow.
    std::string userFileWritten(const std::map<std::string, std::string>& numbers) const {
        std::string json;
        editSave(path("userdata.bin"), [&](std::string& saved) { json = saved; });
        VTDictionary* root = VTJson::parseJson(json)->dictionaryValue();
        std::int64_t placeholder = 987'654'321'000;
        std::map<std::string, std::string> texts;
        for (const auto& [key, text] : numbers) {
            root->tryToGetDictionaryValue("VTVK")->setValueForKey(placeholder, key);
            texts[std::to_string(placeholder++)] = text;
        }
        json = VTJson::writeJson(root)->getString();
        for (const auto& [number, text] : texts) json.replace(json.find(number), number.size(), text);
        return json;
    }

    /// What a launch that goes home shows: where the player stands, the lives held, and what the error log holds.
    struct Launch {
        std::optional<Progress> progress;
        int lives = 0;
        std::string log;
    };

    Launch launch() const {
        const ProgramRun run = runShell("./plumvale-drive " + journey_.optionsFor(data_), "wait 3\nhome 30\nstate\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        Launch launched{lastProgress(run.out), 0, engine::Files::readText(data_ + "/errors.log").value_or("")};
        std::smatch lives;
        if (std::regex_search(run.out, lives, std::regex(R"("lives": (\d+))"))) launched.lives = std::stoi(lives[1]);
        return launched;
    }

    /// Launches on a user file whose numbers are written as the texts given.
    Launch launchWithUserFile(const std::map<std::string, std::string>& numbers) const {
        writeSave(path("userdata.bin"), userFileWritten(numbers));
        Launch launched = launch();
        EXPECT_TRUE(launched.progress) << "no state";
        if (!launched.progress) launched.progress.emplace();
        return launched;
    }

    /// The player has 1000 coins at level 70, in the user file and in its backup.
    void keepCoinsAndLevel() const {
        writeSave(path("userdata.bin"), userFileWritten({{"1", "1000"}, {"11", "70"}}));
        fs::copy_file(path("userdata.bin"), path("Backup/userdatabk.bin"), fs::copy_options::overwrite_existing);
    }

    static int timesIn(const std::string& text, const std::string& part) {
        int times = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++times;
        return times;
    }

    Journey journey_;
    std::string data_;
    engine::FolderContents outside_;
    std::optional<Progress> next_;
};

TEST_F(HostileData, ASaveNestedDeeperThanAnyTheGameWritesIsUnreadableAndItsBackupServes) {
    constexpr int kObjects = 50'000;
    constexpr int kArrays = 200'000;
    std::string objects;
    for (int depth = 0; depth < kObjects; ++depth) objects += R"({"a":)";
    objects += "0" + std::string(kObjects, '}');
    const std::string arrays = std::string(kArrays, '[') + std::string(kArrays, ']');

    for (const std::string& deep : {objects, arrays}) {
        reset();
        writeSave(path("userdata.bin"), R"({"VTCK":"VTC","VTVK":{"1":999,"11":70,"x":)" + deep + "}}");
        launchAndPlay();
        ASSERT_TRUE(next_);
        EXPECT_EQ(next_->coins, 0);
        expectNothingChangedOutside();
    }
}

TEST_F(HostileData, ASaveOrACommitListLargerThanAnyTheGameWritesIsNotRead) {
    const std::string padding(FileConfig::kMaxFileBytes, ' ');
    writeSave(path("userdata.bin"), userFileWith("11", 70) + padding);
    launchAndPlay();
    expectNothingChangedOutside();

    // The list would put a player at level 70 in place.
    reset();
    writeSave(path("userdata.bin.tmp"), userFileWith("11", 70));
    journey_.folder().write("data/Data/commit.list", "replace userdata.bin\n" + padding);
    EXPECT_NE(launchAndPlay().find("Dropped a save"), std::string::npos);
    // What list stands is the one that the play's last commit left.
    EXPECT_FALSE(fs::exists(path("commit.list")) && fs::file_size(path("commit.list")) > FileConfig::kMaxFileBytes);
    EXPECT_FALSE(fs::exists(path("userdata.bin.tmp")));
    expectNothingChangedOutside();
}

TEST_F(HostileData, WhatStandsWhereTheGameSavesIsMovedAsideAndSavingGoesOn) {
    // Where a save, a draft, a backup or the list belongs, a folder that holds something; where the backups' folder
    // belongs, a file.
    const std::pair<std::string, std::string> obstacles[] = {
        {"userdata.bin", "userdata.bin.aside/keep"},
        {"leveldata_1.bin.tmp", "leveldata_1.bin.tmp.aside/keep"},
        {"Backup/userdatabk.bin", "Backup/userdatabk.bin.aside/keep"},
        {"commit.list", "commit.list.aside/keep"},
        {"Backup", "Backup.aside"},
    };
    for (const auto& [obstacle, aside] : obstacles) {
        SCOPED_TRACE(obstacle);
        reset();
        fs::remove_all(path(obstacle));
        journey_.folder().write("data/Data/" + (obstacle == "Backup" ? obstacle : obstacle + "/keep"), "a stranger's");
        EXPECT_NE(launchAndPlay().find("Moved Data/" + obstacle + " aside"), std::string::npos);
        const engine::FolderContents now = engine::contentsOf(data_ + "/Data");
        EXPECT_TRUE(now.contains(aside) && now.at(aside) == "a stranger's") << aside;
        EXPECT_TRUE(fs::is_regular_file(path("Backup/userdatabk.bin")));
        expectNothingChangedOutside();
    }
}

TEST_F(HostileData, AFileOrAPipeWhereTheSavesFolderBelongsIsMovedAsideAndANewPlayerSaves) {
    const std::string folder = data_ + "/Data";
    const std::string aside = folder + ".aside";
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"file", [&] { journey_.folder().write("data/Data", "a stranger's"); }},
        // Opening a pipe to read it waits for a writer that never comes.
        {"pipe", [&] { ASSERT_EQ(mkfifo(folder.c_str(), 0600), 0); }},
    };
    for (const auto& [kind, putInTheWay] : obstacles) {
        SCOPED_TRACE(kind);
        reset();
        fs::remove_all(folder);
        putInTheWay();
        const fs::file_type type = fs::symlink_status(folder).type();
        EXPECT_NE(launchAndPlay().find("Moved Data aside to Data.aside"), std::string::npos);
        EXPECT_EQ(fs::symlink_status(aside).type(), type) << "moved as it was";
        if (type == fs::file_type::regular) {
            EXPECT_EQ(engine::Files::readText(aside), "a stranger's");
        }
        EXPECT_TRUE(fs::is_regular_file(path("Backup/userdatabk.bin")));
        expectNothingChangedOutside();
    }
}

TEST_F(HostileData, ACommitListLineThatCannotBeCarriedOutIsLeftOutAndSavingGoesOn) {
    const std::vector<std::string> backups = engine::Files::list(path("Backup"));
    ASSERT_FALSE(backups.empty());
    journey_.folder().write("data/Data/commit.list", "remove Backup\n");
    launchAndPlay();
    EXPECT_NE(engine::Files::readText(path("commit.list")).value_or(""), "remove Backup\n");
    for (const std::string& backup : backups) EXPECT_TRUE(fs::is_regular_file(backup)) << backup;
    expectNothingChangedOutside();
}

TEST_F(HostileData, ABackupFolderThatLeadsElsewhereLosesNothingOfWhatIsThere) {
    const std::string elsewhere = journey_.folder().path("elsewhere");
    fs::rename(path("Backup"), elsewhere);
    fs::create_directory_symlink(elsewhere, path("Backup"));
    journey_.folder().write("elsewhere/victim.tmp", "not the game's");
    journey_.folder().write("elsewhere/notes.txt", "not the game's either");
    // A link where a draft belongs leads elsewhere too.
    fs::create_symlink(elsewhere + "/notes.txt", path("appdata.bin.tmp"));
    const engine::FolderContents there = engine::contentsOf(elsewhere);
    const engine::FolderContents besidesElsewhere = outside("elsewhere/");

    launchAndPlay();
    // The link made that folder the game's backups', which are all that is new or changed in it.
    const engine::FolderContents now = engine::contentsOf(elsewhere);
    for (const auto& [name, contents] : there) {
        if (!FileConfig::isSaveFile("Backup/" + name)) {
            EXPECT_TRUE(now.contains(name) && now.at(name) == contents) << name;
        }
    }
    for (const auto& entry : now)
        EXPECT_TRUE(there.contains(entry.first) || FileConfig::isSaveFile("Backup/" + entry.first));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("appdata.bin.tmp"))));
    EXPECT_EQ(outside("elsewhere/"), besidesElsewhere);
}

TEST_F(HostileData, CoinsBeyondWhatAPurseHoldsReadAsItsMostWhereNoBackupServes) {
    writeSave(path("userdata.bin"), userFileWith("1", std::int64_t{1} << 31));
    fs::copy_file(path("userdata.bin"), path("Backup/userdatabk.bin"), fs::copy_options::overwrite_existing);
    EXPECT_NE(launchAndPlay().find(R"(kept what it could read, "1" as 2000000000)"), std::string::npos)
        << engine::Files::readText(data_ + "/errors.log").value_or("");
    ASSERT_TRUE(next_);
    EXPECT_EQ(next_->coins, 2'000'000'000);
    expectNothingChangedOutside();
}

TEST_F(HostileData, ANumberThatIsNaNInfiniteOrBeyondADoubleDamagesItsFileWhereItsFieldCannotUseIt) {
    // Coins are a count, and the level an int: beyond either, or NaN, which reads as null, damages the file, which
    // takes the backup of the player at level 50 with no coins. The last launch is a time: an infinity, as the largest
    // double, is later than any clock reaches and damages it, as NaN does; the least double is no time, and the launch
    // saves it again.
    constexpr const char* kCoins = "1";
    constexpr const char* kLevel = "11";
    constexpr const char* kLastLaunch = "19";
    constexpr const char* kRestored = "restored from its backup";
    struct Case {
        const char* key;
        const char* number;
        int coins = 4321;
        int level = 70;
        /// What the error log says, if anything.
        const char* said = nullptr;
    };
    const Case cases[] = {
        {kCoins, "1e400", 0, 50, kRestored},
        {kCoins, "Infinity", 0, 50, kRestored},
        {kCoins, "-1e400", 0, 50, kRestored},
        {kCoins, "-Infinity", 0, 50, kRestored},
        {kLevel, "NaN", 0, 50, kRestored},
        {kLastLaunch, "Infinity", 0, 50, kRestored},
        {kLastLaunch, "-1e400"},
        {kLastLaunch, "NaN", 0, 50, kRestored},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.key) + ": " + row.number);
        reset();
        std::map<std::string, std::string> numbers = {{kCoins, "4321"}, {kLevel, "70"}, {kLastLaunch, "0"}};
        numbers[row.key] = row.number;
        const Launch launched = launchWithUserFile(numbers);
        EXPECT_EQ(launched.progress->coins, row.coins);
        EXPECT_EQ(launched.progress->level, row.level);
        if (row.said) {
            EXPECT_NE(launched.log.find(row.said), std::string::npos) << launched.log;
        } else {
            EXPECT_EQ(launched.log, "");
        }

        // The launch wrote the file again, in numbers that it reads.
        std::string saved;
        editSave(path("userdata.bin"), [&](std::string& json) { saved = json; });
        for (const char* unread : {"NaN", "Infinity", "e400"}) EXPECT_EQ(saved.find(unread), std::string::npos);
        const std::optional<Progress> again = journey_.relaunch(data_);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->coins, row.coins);
        EXPECT_EQ(again->level, row.level);
    }
    expectNothingChangedOutside();
}

TEST_F(HostileData, AFieldOfAnotherKindNullOrOutsideItsDomainTakesTheBackup) {
    const auto restored = [](const std::string& what) {
        return "Data/userdata.bin is damaged (" + what + "); restored from its backup";
    };
    struct Case {
        const char* key;
        const char* saved;
        std::string line;
        int coins = 1000;
        int level = 70;
        int lives = 5;
    };
    const Case cases[] = {
        {"1", R"("lots")", restored(R"("1" holds a text, not a number)")},
        {"1", "-5000", restored(R"("1" is below 0)")},
        {"1", "[1000]", restored(R"("1" holds an array, not a number)")},
        {"1", R"({"1":1000})", restored(R"("1" holds an object, not a number)")},
        {"11", R"("forty")", restored(R"("11" holds a text, not a number)")},
        {"11", "-3", restored(R"("11" is below 1)")},
        {"2", "-2", restored(R"("2" is below 0)")},
        {"2", "1000000000", restored(R"("2" is above 99)")},
        {"1", "1e300", restored(R"("1" is beyond what its field holds)")},
        {"1", "2000000001", restored(R"("1" is above 2000000000)")},
        {"11", "1e300", restored(R"("11" is beyond what its field holds)")},
        {"11", "3051", restored(R"("11" is above 3050)")},
        {"1", "null", restored(R"("1" holds null, not a number)")},
        {"2", "null", restored(R"("2" holds null, not a number)")},
        {"1", "true", restored(R"("1" holds a boolean, not a number)")},
        {"1", R"(1000,"1":999999)", restored(R"("1" is given twice)")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.key) + ": " + row.saved);
        reset();
        keepCoinsAndLevel();
        std::map<std::string, std::string> numbers = {{"1", "1000"}, {"11", "70"}};
        numbers[row.key] = row.saved;
        const Launch launched = launchWithUserFile(numbers);
        EXPECT_EQ(launched.progress->coins, row.coins);
        EXPECT_EQ(launched.progress->level, row.level);
        EXPECT_EQ(launched.lives, row.lives);
        EXPECT_EQ(timesIn(launched.log, row.line), 1) << launched.log;
        EXPECT_EQ(timesIn(launched.log, "userdata.bin"), 1) << "one line for the file";
    }
    expectNothingChangedOutside();
}

TEST_F(HostileData, ASavedNumberThatNamesAPictureReadsAsOneThatThePackageHas) {
    // Each, in the file and its backup, stopped the driver at a picture that the package lacks: the map's avatar and
    // frame, and the weekend sale's button.
    const auto profile = [](const char* pictures) {
        return [pictures](const std::string& file) {
            writeSave(file, std::string(R"({"VTCK":"VTC","VTVK":{"1":"Wrenna",)") + pictures + "}}");
        };
    };
    // A sale of one design that runs from the Friday before the journey's Monday to the next midnight, without the
    // design's key.
    const auto saleWithoutItsDesign = [](const std::string& file) {
        writeSave(file, R"({"VTCK":"VTC","VTVK":{"1":1798156800,"2":1798502400,"3":1,"5":[2001]}})");
    };
    struct Case {
        const char* file;
        std::function<void(const std::string& file)> damage;
        const char* what;
    };
    const Case cases[] = {
        {"profiledata.bin", profile(R"("2":-5,"3":1)"), R"("2" names nothing that exists)"},
        {"profiledata.bin", profile(R"("2":3,"3":-5)"), R"("3" names nothing that exists)"},
        {"profiledata.bin", profile(R"("2":3,"3":2147483647)"), R"("3" names nothing that exists)"},
        {"weekendsaledata.bin", saleWithoutItsDesign, R"("4" names no design)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file + std::string(" ") + row.what);
        reset();
        for (const std::string& file : {path(row.file), backupOf(path(row.file))}) row.damage(file);
        const std::string line = std::string("Data/") + row.file + " is damaged (" + row.what + ")";
        const Launch launched = launch();
        EXPECT_EQ(timesIn(launched.log, line), 1) << launched.log;
        EXPECT_EQ(timesIn(launched.log, "kept what it could read"), 1) << launched.log;
        EXPECT_EQ(timesIn(launch().log, line), 1) << "the next launch read the file as damaged again";
    }
}

TEST_F(HostileData, EveryDamagedFileIsRestoredFromItsBackupOrBegunAnewAndTheLogSaysWhich) {
    const auto unreadable = [this](const std::string& name) {
        journey_.folder().write("data/Data/" + name, "\x13\x37 not a save");
    };
    const auto restored = [](const std::string& name, const std::string& what) {
        return "Data/" + name + " " + what + "; restored from its backup";
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string line;
        int coins = 1000;
        /// Whether the next launch finds the file whole.
        bool mended = true;
    };
    const Case cases[] = {
        {"the user file", [&] { unreadable("userdata.bin"); }, restored("userdata.bin", "does not read")},
        {"the user file and its backup",
         [&] {
             unreadable("userdata.bin");
             unreadable("Backup/userdatabk.bin");
         },
         "Data/userdata.bin does not read, and its backup does not read; begun anew", 0, false},
        {"a field of each",
         [&] {
             writeSave(path("Backup/userdatabk.bin"), userFileWritten({{"1", "1000"}, {"11", R"("forty")"}}));
             writeSave(path("userdata.bin"), userFileWritten({{"1", R"("lots")"}, {"11", "70"}}));
         },
         R"(Data/userdata.bin is damaged ("1" holds a text, not a number), and its backup is damaged ("11" holds a )"
         R"(text, not a number); kept what it could read)",
         0, false},
        {"the app file", [&] { unreadable("appdata.bin"); }, restored("appdata.bin", "does not read")},
        {"a level file", [&] { unreadable("leveldata_1.bin"); }, restored("leveldata_1.bin", "does not read")},
        {"a level's id",
         [&] {
             editSave(path("leveldata_1.bin"), [](std::string& json) {
                 json = std::regex_replace(json, std::regex(R"("1":\d+)"), R"("1":"one")");
             });
         },
         restored("leveldata_1.bin", R"(is damaged ([0]."1" holds a text, not a number))")},
        {"results without their level",
         [&] {
             editSave(path("leveldata_1.bin"),
                      [](std::string& json) { json = std::regex_replace(json, std::regex(R"("1":\d+,?)"), ""); });
         },
         restored("leveldata_1.bin", "is damaged ([0] names no level)")},
        {"a level of another file",
         [&] {
             editSave(path("leveldata_1.bin"), [](std::string& json) {
                 json = std::regex_replace(json, std::regex(R"("1":\d+)"), R"("1":250)");
             });
         },
         restored("leveldata_1.bin", "is damaged ([0] is of a level outside the file)")},
        {"the merge board's file", [&] { unreadable("mergedata.bin"); }, restored("mergedata.bin", "does not read")},
        {"the commit list",
         [&] { journey_.folder().write("data/Data/commit.list", "\x13\x37\nreplace nothing.bin 12\n"); },
         "Data/commit.list: 2 of its lines do not read; left out", 1000, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        reset();
        keepCoinsAndLevel();
        row.damage();
        const Launch launched = launch();
        ASSERT_TRUE(launched.progress);
        EXPECT_EQ(launched.progress->coins, row.coins);
        EXPECT_EQ(timesIn(launched.log, row.line), 1) << launched.log;
        if (row.mended) {
            EXPECT_EQ(timesIn(launch().log, row.line), 1) << "the mend did not last";
        }
    }
    expectNothingChangedOutside();
}

}  // namespace
}  // namespace plumvale
