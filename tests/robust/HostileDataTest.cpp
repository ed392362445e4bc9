#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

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

TEST_F(HostileData, CoinsBeyondWhatTheyCanHoldReadAsTheMostTheyHold) {
    writeSave(path("userdata.bin"), userFileWith("1", std::int64_t{1} << 31));
    launchAndPlay();
    ASSERT_TRUE(next_);
    EXPECT_EQ(next_->coins, 2147483647);
    expectNothingChangedOutside();
}

TEST_F(HostileData, ANumberThatIsNaNInfiniteOrBeyondADoubleCostsOnlyItsField) {
    // Coins are a count; the level an int, whose default, 1, the launch moves past the 49 levels won; the last launch,
    // a double, which the launch saves again.
    constexpr const char* kCoins = "1";
    constexpr const char* kLevel = "11";
    constexpr const char* kLastLaunch = "19";
    struct Case {
        const char* key;
        const char* number;
        int coins = 4321;
        int level = 70;
    };
    const Case cases[] = {
        {kCoins, "1e400", 2147483647}, {kCoins, "Infinity", 2147483647},
        {kCoins, "-1e400", 0},         {kCoins, "-Infinity", 0},
        {kLevel, "NaN", 4321, 50},     {kLastLaunch, "Infinity"},
        {kLastLaunch, "-1e400"},       {kLastLaunch, "NaN"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.key) + ": " + row.number);
        reset();
        std::map<std::string, std::string> numbers = {{kCoins, "4321"}, {kLevel, "70"}, {kLastLaunch, "0"}};
        numbers[row.key] = row.number;
        writeSave(path("userdata.bin"), userFileWritten(numbers));
        const std::optional<Progress> launched = journey_.relaunch(data_);
        ASSERT_TRUE(launched) << "the launch failed or printed an error";
        EXPECT_EQ(launched->coins, row.coins);
        EXPECT_EQ(launched->level, row.level);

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

}  // namespace
}  // namespace plumvale
