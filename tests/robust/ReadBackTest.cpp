// What the game writes, its next launch reads as whole: a player that play has made rich, launched twice, and the
// same with every record of its saves lacking one of its keys, as a save from before that key was written holds them,
// or with one of its files damaged in both copies, which the launch that says so writes anew.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "robust/Journey.h"
#include "robust/RichPlayer.h"
#include "support/DamagedSave.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;
using rapidjson::Value;

/// A launch that goes home, which credits what waits, and writes all that it changed.
constexpr char kLaunch[] = "wait 3\nhome 30\nstate\nflush\n";

/// What a launch showed, and what it said on its standard error and in the player's error log.
struct Launch {
    std::optional<Progress> progress;
    std::string said;
};

void expectSame(const Counts& found, const Counts& expected, const std::string& what) {
    EXPECT_EQ(found, expected) << what << ": " << describe(found) << "\nwhere it was " << describe(expected);
}

/// A key taken out of a record, with the save that held it ("Data/userdata.bin") and its path as the log names it.
struct LeftOut {
    std::string file;
    std::string path;
};

/// The line that the log gives a save, or nothing.
std::string lineAbout(const std::string& log, const std::string& file) {
    const std::size_t at = log.find(file + " ");
    return at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
}

/// A record as the archive writes it: its class and its fields.
Value* fieldsOf(Value& value) {
    if (!value.IsObject() || !value.HasMember("VTCK") || !value.HasMember("VTVK")) return nullptr;
    Value& fields = value["VTVK"];
    return fields.IsObject() ? &fields : nullptr;
}

/// Takes out the key at that place of every record, counted in the order that the file holds them, from each record
/// that has as many, and gives the path of each key taken out as the log names a key: "18"."5", "8"[0]."3".
void leaveOut(Value& value, rapidjson::SizeType place, const std::string& path, std::vector<std::string>& left) {
    const auto keyPath = [&](const Value& key) {
        return (path.empty() ? "\"" : path + ".\"") + std::string(key.GetString()) + "\"";
    };
    if (value.IsArray()) {
        int index = 0;
        for (Value& element : value.GetArray())
            leaveOut(element, place, path + "[" + std::to_string(index++) + "]", left);
    } else if (Value* fields = fieldsOf(value)) {
        // By index: under C++20, comparing two of rapidjson's mutable member iterators is ambiguous.
        for (rapidjson::SizeType i = 0; i < fields->MemberCount(); ++i)
            leaveOut(fields->MemberBegin()[i].value, place, keyPath(fields->MemberBegin()[i].name), left);
        if (place >= fields->MemberCount()) return;
        left.push_back(keyPath(fields->MemberBegin()[place].name));
        fields->EraseMember(fields->MemberBegin() + place);
    } else if (value.IsObject()) {
        for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i)
            leaveOut(value.MemberBegin()[i].value, place, keyPath(value.MemberBegin()[i].name), left);
    }
}

class ReadBack : public testing::Test {
protected:
    ReadBack() : journey_(RichPlayer::plan()), played_(journey_.freshCopy("played")) {
        const ProgramRun run = runShell("./plumvale-drive " + journey_.optionsFor(played_), RichPlayer::kPlay);
        if (run.status != 0) throw std::runtime_error("cannot play: " + run.errors);
        made_ = lastProgress(run.out);
        fs::remove(played_ + "/errors.log");
    }

    Launch launch(const std::string& data) const {
        fs::remove(data + "/errors.log");
        const ProgramRun run = runShell("./plumvale-drive " + journey_.optionsFor(data), kLaunch);
        EXPECT_EQ(run.status, 0) << run.errors;
        return {lastProgress(run.out), run.errors + engine::Files::readText(data + "/errors.log").value_or("")};
    }

    /// A copy of the player, whose records in every save lack the key at that place, and the keys taken out. None
    /// where no record has a key there.
    std::vector<LeftOut> copyLacking(rapidjson::SizeType place, const std::string& data) const {
        fs::remove_all(data);
        fs::copy(played_, data, fs::copy_options::recursive);
        std::vector<LeftOut> left;
        for (const std::string& file : saveFilesIn(data)) {
            if (file.find("/Backup/") != std::string::npos) continue;
            editSave(file, [&](std::string& json) {
                rapidjson::Document document;
                ASSERT_FALSE(document.Parse(json.c_str(), json.size()).HasParseError()) << file;
                std::vector<std::string> paths;
                leaveOut(document, place, "", paths);
                if (paths.empty()) return;
                for (std::string& path : paths) left.push_back({fs::relative(file, data).string(), std::move(path)});
                rapidjson::StringBuffer text;
                rapidjson::Writer<rapidjson::StringBuffer> writer(text);
                document.Accept(writer);
                json = text.GetString();
            });
            // The backup lacks it too, so that what the launch makes of the record is what it writes.
            if (fs::exists(backupOf(file))) fs::copy_file(file, backupOf(file), fs::copy_options::overwrite_existing);
        }
        return left;
    }

    Journey journey_;
    std::string played_;
    std::optional<Progress> made_;
};

TEST_F(ReadBack, EveryRecordThatPlayWroteReadsWholeAndKeepsAll) {
    ASSERT_TRUE(made_) << "the play printed no state";
    ASSERT_EQ(made_->pending, 1) << "the second pack is not waiting";
    for (const char* file : {"mergedata.bin", "towndata.bin", "missiondata.bin"})
        ASSERT_TRUE(fs::exists(played_ + "/Data/" + file)) << file;
    // The crown rush has crowns, and the season is open.
    const std::string user = savedJson(played_ + "/Data/userdata.bin");
    EXPECT_NE(user.find(R"("18":{"VTCK":"VTC","VTVK":{"1":)"), std::string::npos) << user;
    EXPECT_NE(user.find(R"("300":{"VTCK":"VTC","VTVK":{"1":)"), std::string::npos) << user;

    const Launch first = launch(played_);
    EXPECT_EQ(first.said, "") << "the first launch";
    ASSERT_TRUE(first.progress);
    Counts credited = *made_;
    credited.coins += RichPlayer::kPackCoins;
    expectSame(*first.progress, credited, "the first launch, which credits the pack");
    EXPECT_EQ(first.progress->pending, 0);

    const Launch second = launch(played_);
    EXPECT_EQ(second.said, "") << "the second launch";
    ASSERT_TRUE(second.progress);
    expectSame(*second.progress, *first.progress, "the second launch");
}

TEST_F(ReadBack, RecordsEachLackingAKeyAreWrittenAsTheNextLaunchReadsThemWhole) {
    const std::string data = journey_.folder().path("lacking");
    int rounds = 0;
    for (rapidjson::SizeType place = 0;; ++place, ++rounds) {
        const std::vector<LeftOut> left = copyLacking(place, data);
        if (left.empty()) break;
        SCOPED_TRACE("each record without the key at place " + std::to_string(place));
        const Launch first = launch(data);
        // A key that is not there names nothing and is within every bound: at most the record lacks what names it.
        for (const LeftOut& key : left) {
            const std::string said = lineAbout(first.said, key.file);
            const std::size_t named = said.find("(" + key.path + " ");
            if (named != std::string::npos) {
                EXPECT_EQ(said.substr(named, key.path.size() + 12), "(" + key.path + " is missing") << said;
            }
        }
        const Launch second = launch(data);
        EXPECT_EQ(second.said, "") << "what the launch before wrote does not read whole";
        ASSERT_TRUE(first.progress && second.progress);
        expectSame(*second.progress, *first.progress, "what the launch before kept");
    }
    EXPECT_GT(rounds, 10) << "the saves hold too few keys";
}

/// The file's JSON with a key that its first record, or its first element, holds twice: damage that leaves the rest
/// to be read.
void giveAKeyTwice(std::string& json) {
    const std::size_t fields = json.find(R"("VTVK":{)");
    const std::size_t open = fields == std::string::npos ? json.find('{') : json.find('{', fields);
    ASSERT_NE(open, std::string::npos) << json;
    json.insert(open + 1, json[open + 1] == '}' ? R"("zz":0,"zz":0)" : R"("zz":0,"zz":0,)");
}

TEST_F(ReadBack, EveryFileKeptDamagedOrBegunAnewIsWrittenAtTheNextSaveSoThatOnlyOneLaunchSaysSo) {
    const std::string data = journey_.folder().path("damaged");
    struct Damage {
        const char* what;
        std::function<void(const std::string& file)> apply;
        const char* said;
    };
    const Damage damages[] = {
        {"kept damaged", [](const std::string& file) { editSave(file, giveAKeyTwice); }, "; kept what it could read"},
        {"begun anew", [](const std::string& file) { ASSERT_TRUE(engine::Files::write(file, "\x13\x37 not a save")); },
         "; begun anew"},
    };
    // The map of a player at level 160 reads the results of the second hundred alone.
    const std::string unread = "Data/leveldata_1.bin";
    std::vector<std::string> names;
    for (const std::string& file : saveFilesIn(played_)) {
        const std::string name = fs::relative(file, played_).string();
        if (file.find("/Backup/") == std::string::npos && name != unread) names.push_back(name);
    }
    for (const char* kept : {"Data/userdata.bin", "Data/appdata.bin", "Data/leveldata_2.bin", "Data/mergedata.bin"})
        ASSERT_NE(std::ranges::find(names, kept), names.end()) << kept;
    for (const std::string& name : names) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(name + " " + damage.what);
            fs::remove_all(data);
            fs::copy(played_, data, fs::copy_options::recursive);
            for (const std::string& copy : {data + "/" + name, backupOf(data + "/" + name)}) damage.apply(copy);
            const std::string first = lineAbout(launch(data).said, name);
            EXPECT_NE(first.find(damage.said), std::string::npos) << "the first launch: " << first;
            EXPECT_EQ(lineAbout(launch(data).said, name), "") << "the next launch found it as it was";
        }
    }
}

}  // namespace
}  // namespace plumvale
