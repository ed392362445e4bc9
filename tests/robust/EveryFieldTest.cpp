// Every place of every record in a rich player's saves, set in turn to each value that the game never writes there,
// read as a launch reads it: with the backup whole, the backup serves and the launch says so in one line; with both
// copies so, the value is taken into its field's domain and said, and what is written reads whole. A value that reads
// without a word is one that the field takes as it stands, and is written back as it was read.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/DeviceTime.h"
#include "app/records/AppData.h"
#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "app/user/AdData.h"
#include "app/user/ProfileData.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTCoder.h"
#include "core/archive/VTEncryptRC4.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/VTData.h"
#include "engine/system/Files.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "merge/economy/MergeEnergyBoostData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "merge/guide/MergeGuideManager.h"
#include "merge/pinata/PinataPartyData.h"
#include "robust/RichPlayer.h"
#include "support/DamagedSave.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;
using rapidjson::Value;
using Step = std::variant<std::string, int>;
using Place = std::vector<Step>;

/// Whose saves a record is swept in: the rich player's, or those of one who has never paid, whom alone some offers
/// reach.
enum class Player { Rich, NeverPaid };

/// A save file and the record that a launch reads it into.
struct SavedRecord {
    std::string name;
    std::function<SaveFile()> file;
    SaveFile::MakeBlank makeBlank;
    Player player = Player::Rich;
};

template <class Record>
SavedRecord fileRecord(std::string name, Player player = Player::Rich) {
    return {std::move(name), [] { return make<Record>()->file(); }, [] { return make<Record>(); }, player};
}

template <class Record>
SavedRecord ownRecord(std::string name, std::string (*main)(), std::string (*backup)()) {
    return {std::move(name), [main, backup] { return SaveFile{main(), backup()}; }, [] { return make<Record>(); }};
}

/// Every record that a save file holds. The level files hold plain arrays of results, which their own sweep covers.
const SavedRecord kRecords[] = {
    ownRecord<UserData>("userdata.bin", FileConfig::getUserDataFilePath, FileConfig::getUserDataFilePathForBackup),
    ownRecord<AppData>("appdata.bin", FileConfig::getAppDataFilePath, FileConfig::getAppDataFilePathForBackup),
    fileRecord<TownData>("towndata.bin"),
    fileRecord<MergeData>("mergedata.bin"),
    fileRecord<MergeEnergySaleData>("energysaledata.bin"),
    fileRecord<MergeEnergyBoostData>("energyboostdata.bin"),
    fileRecord<MergeGuideManager>("mergeguidedata.bin"),
    fileRecord<MergeItemCollection>("mergeitemcollection.bin"),
    fileRecord<PinataPartyData>("pinatapartydata.bin"),
    fileRecord<SubmarineData>("submarinedata.bin"),
    fileRecord<AdData>("videoaddata.bin"),
    fileRecord<WinStreakData>("winstreakdata.bin"),
    fileRecord<ProfileData>("profiledata.bin"),
    fileRecord<EndlessTreasureData>("endlesstreasuredata.bin"),
    fileRecord<StarChallengeData>("starchallengedata.bin"),
    fileRecord<WeekendSaleData>("weekendsaledata.bin"),
    fileRecord<MissionData>("missiondata.bin"),
    fileRecord<PiggyBankData>("piggybankdata.bin"),
    fileRecord<EndlessSaleData>("endlesssaledata.bin"),
    fileRecord<RaceChallenge>("racechallenge.bin"),
    fileRecord<LuckyCouponData>("luckycoupondata.bin"),
    fileRecord<HolidaySaleData>("holidaysaledata.bin"),
    fileRecord<PlayOnOfferData>("playonofferdata.bin", Player::NeverPaid),
};

/// A player at level 20 who has never paid, made by a launch that opens the map.
JourneyPlan neverPaidPlan() {
    constexpr char kHost[] = R"({"adverts": {"available": false}})";
    return {"level 20\n", kHost, kHost, "back\nuntil MainMenuLayer\nstate\nflush\n", nullptr};
}

/// What the game never writes in a place of its own choosing: each stands in every place in turn.
constexpr const char* kStrangeValues[] = {
    R"("x")",
    R"("5")",
    "true",
    "1.5",
    "-5",
    "2147483648",
    "1e300",
    "null",
    "{}",
    "[]",
    R"({"VTCK": "VTC", "VTVK": {"stray": 1}})",
};
/// Places that the launch settles whatever they hold: a challenge level left half played costs its energy then, and its
/// marks are cleared.
const std::pair<std::string, std::string> kSettledAtLaunch[] = {
    {"userdata.bin", R"("100"."10")"},
    {"userdata.bin", R"("100"."11")"},
};

/// What the player holds, where a record keeps it: a number, or a list of records whose "2" each holds some.
struct Good {
    std::string file;
    Place place;
    const char* what;
};
const Good kGoods[] = {
    {"userdata.bin", {"VTVK", "1"}, "coins"},
    {"userdata.bin", {"VTVK", "2"}, "lives"},
    {"userdata.bin", {"VTVK", "8"}, "boosters"},
    {"mergedata.bin", {"VTVK", "3", "VTVK", "1"}, "energy"},
    {"mergedata.bin", {"VTVK", "4", "VTVK", "1"}, "cash"},
};

/// What stands in a root record's place: keys that none of its readers ask for.
constexpr char kStrayKeys[] = R"({"stray": 1})";
constexpr const char* kStrayRecord = kStrangeValues[std::size(kStrangeValues) - 1];
constexpr char kValuesKey[] = "VTVK";

std::string jsonOf(const Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    value.Accept(writer);
    return text.GetString();
}

std::string enciphered(const std::string& json) {
    VTData* data = VTData::create(json);
    VTEncryptRC4::encrypt(data, kGameEncryptKey);
    return data->asString();
}

std::string deciphered(const std::string& bytes) {
    return VTKeyedArchiver::unarchiveStringWithData(VTData::create(bytes), kGameEncryptKey);
}

/// What a record writes, as JSON.
std::string writtenBy(VTCoding& record) {
    return VTJson::writeData(VTCoder::getEncodeObjectDictionary(&record))->asString();
}

/// The value at the place, or null where there is none.
Value* at(Value& root, const Place& place) {
    Value* value = &root;
    for (const Step& step : place) {
        if (const int* index = std::get_if<int>(&step)) {
            if (!value->IsArray() || *index >= static_cast<int>(value->Size())) return nullptr;
            value = &(*value)[*index];
            continue;
        }
        const std::string& key = std::get<std::string>(step);
        if (!value->IsObject() || !value->HasMember(key.c_str())) return nullptr;
        value = &(*value)[key.c_str()];
    }
    return value;
}

/// Every place below the value: each member of an object and of a record's values, and the first and last element of
/// each array. A record's mark is no place: without it, what it holds is no record at all.
void collect(const Value& value, Place& place, std::vector<Place>& places) {
    const auto visit = [&](const Value& inner, Step step) {
        place.push_back(std::move(step));
        if (!(place.size() >= 2 && std::holds_alternative<std::string>(place.back()) &&
              std::get<std::string>(place.back()) == kValuesKey))
            places.push_back(place);
        collect(inner, place, places);
        place.pop_back();
    };
    if (value.IsObject()) {
        for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member) {
            if (std::string_view(member->name.GetString()) == "VTCK") continue;
            visit(member->value, std::string(member->name.GetString()));
        }
    } else if (value.IsArray() && !value.Empty()) {
        visit(value[0], 0);
        if (value.Size() > 1) visit(value[value.Size() - 1], static_cast<int>(value.Size() - 1));
    }
}

void PrintTo(const SavedRecord& record, std::ostream* out) {
    *out << record.name;
}

/// How much of a good the record holds there: none where it holds nothing.
long long amountAt(Value& root, const Place& place) {
    const Value* held = at(root, place);
    if (held && held->IsNumber()) return held->GetInt64();
    long long amount = 0;
    if (!held || !held->IsArray()) return amount;
    for (const Value& entry : held->GetArray()) {
        const Value* count = entry.IsObject() && entry.HasMember(kValuesKey) && entry[kValuesKey].IsObject() &&
                                     entry[kValuesKey].HasMember("2")
                                 ? &entry[kValuesKey]["2"]
                                 : nullptr;
        if (count && count->IsNumber()) amount += count->GetInt64();
    }
    return amount;
}

/// What a launch made of the file's two copies: the lines that it said, and what the record read then writes.
struct Read {
    std::vector<std::string> said;
    std::string written;
};

class EveryField : public GameTest, public testing::WithParamInterface<SavedRecord> {
protected:
    EveryField() {
        const Journey journey(GetParam().player == Player::Rich ? RichPlayer::plan() : neverPaidPlan());
        const std::string played = journey.freshCopy("played");
        const ProgramRun run = runShell("./plumvale-drive " + journey.optionsFor(played), journey.script());
        if (run.status != 0) throw std::runtime_error("cannot play: " + run.errors);
        fs::copy(played + "/Data", dataFolder_.path("Data"), fs::copy_options::recursive);
    }

    void SetUp() override {
        GameTest::SetUp();
        openWhatPlayLeftShut();
        settleSaves();
        file_ = GetParam().file();
        main_ = Files::readText(file_.mainPath).value_or("");
        backup_ = Files::readText(file_.backupPath).value_or("");
    }

    /// Opens, with the features' own calls, what the play did not reach: the wheel, the sales, the piggy bank, the
    /// endless treasure, the merge game's party, sale and boost, the play-on offer of a player who has never paid, and
    /// a profile of the player's own, so that every record is written.
    static void openWhatPlayLeftShut() {
        UserData& player = *user();
        player.getProfileData()->setAvatarID(kAvatar);
        player.getProfileData()->unlockFrame(kFrame);
        player.getPiggyBankData()->checkActive();
        // The wheel, turned once for a video, with its jackpot and a segment that it owes.
        SpinVideoAdData& wheel = *player.getAdData()->getSpinVideoAdData();
        wheel.getJackpotRewards();
        wheel.didWatchCompleted();
        wheel.oweSegment(1);
        player.getEndlessSaleData()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells);
        player.getEndlessTreasureData()->openNew();
        PurchaseData& purchases = *player.getPurchaseData();
        purchases.getPlayOnOfferData()->checkActive();
        purchases.getWeekendSaleData()->checkActive();
        purchases.getHolidaySaleData()->activeHolidaySale(HolidaySaleID::NewYear);
        MergeData& merge = *DataManager::currentMergeData();
        merge.getEnergySaleData()->activeSale(EnergySaleType::OnePlusTwo);
        merge.getEnergyBoostData()->setEnergyBoost(EnergyBoost::Double);
        merge.getPinataPartyData()->active(deviceNow(), deviceNow() + kSecondsPerDay);
        merge.getPinataPartyData()->addBatCount(kBats);
    }

    static constexpr AvatarID kAvatar = 5;
    static constexpr int kFrame = 1001;
    static constexpr int kBats = 3;

    /// Reads the two copies as a launch does, in a step whose writes are then forgotten.
    Read read(const std::string& mainBytes, const std::string& backupBytes) const {
        const SaveStep step;
        SaveStep::write(file_.mainPath, mainBytes);
        SaveStep::write(file_.backupPath, backupBytes);
        const engine::LogCapture log;
        VTCoding& record = file_.load(GetParam().makeBlank).record;
        Read made{log.errors, writtenBy(record)};
        SaveStep::discard();
        return made;
    }

    SaveFile file_;
    std::string main_;
    std::string backup_;
};

TEST_P(EveryField, ReadsAsWhatTheGameWroteOrSaysWhatItMended) {
    ASSERT_FALSE(main_.empty()) << "play wrote no " << GetParam().name;
    ASSERT_EQ(read(main_, backup_).said, std::vector<std::string>{}) << "the played save";
    // The first read of a record may count a launch, which every later read holds. The user's and the app's backups
    // are those of the launch before, which a restored file reads as.
    const Read unedited = read(main_, backup_);
    const Read ofBackup = read(backup_, backup_);
    rapidjson::Document rewritten;
    rewritten.Parse(unedited.written.c_str());
    for (const Good& good : kGoods) {
        if (good.file != GetParam().name) continue;
        ASSERT_TRUE(at(rewritten, good.place)) << "the save holds no " << good.what;
    }

    rapidjson::Document original;
    ASSERT_FALSE(original.Parse(deciphered(main_).c_str()).HasParseError());
    std::vector<Place> places{{kValuesKey}};
    Place place;
    collect(original, place, places);

    int cases = 0;
    for (const Place& where : places) {
        const bool isRoot = where.size() == 1;
        const std::string path = isRoot ? "the record" : VTCoder::pathAlong(where);
        for (const char* strange : kStrangeValues) {
            if (isRoot && strange != kStrangeValues[0]) break;
            const std::string value = isRoot ? kStrayKeys : strange;
            SCOPED_TRACE(path + " as " + value);
            rapidjson::Document edited;
            edited.CopyFrom(original, edited.GetAllocator());
            rapidjson::Document replacement;
            replacement.Parse(value.c_str());
            at(edited, where)->CopyFrom(replacement, edited.GetAllocator());
            const std::string bytes = enciphered(jsonOf(edited));
            ++cases;

            // Beside a whole backup, the backup serves, or the value was the field's own.
            const Read besideWhole = read(bytes, backup_);
            // Unsaid, the value is what the field took, and is written back as it stands; unless it is what a writer
            // leaves out as a usual value, which reads as a missing key does: an empty list or object, or a flag's
            // true; or the place is one that the launch settles whatever it held, as a level left half played.
            const Value* settled = at(rewritten, where);
            const bool isSettled =
                std::ranges::find(kSettledAtLaunch, std::pair(GetParam().name, path)) != std::end(kSettledAtLaunch);
            const bool isUsual = (replacement.IsArray() && replacement.Empty()) ||
                                 (replacement.IsObject() && replacement.ObjectEmpty()) ||
                                 (replacement.IsTrue() && at(original, where)->IsBool());
            const auto saysWhatItWas = [&](const Read& made) {
                if (!made.said.empty()) return;
                // A record of stray keys beside one at its usual values reads as that one does.
                if (strange == kStrayRecord && made.written == unedited.written) return;
                rapidjson::Document written;
                written.Parse(made.written.c_str());
                const Value* kept = at(written, where);
                if (!kept && isUsual) return;
                if (isSettled && kept && settled && *kept == *settled) return;
                EXPECT_TRUE(kept && *kept == replacement)
                    << "read without a word as " << (kept ? jsonOf(*kept) : "nothing");
            };
            if (besideWhole.said.empty()) {
                saysWhatItWas(besideWhole);
            } else {
                ASSERT_EQ(besideWhole.said.size(), 1u) << besideWhole.said[0];
                EXPECT_NE(besideWhole.said[0].find(file_.mainPath + " is damaged ("), std::string::npos)
                    << besideWhole.said[0];
                EXPECT_NE(besideWhole.said[0].find("; restored from its backup"), std::string::npos)
                    << besideWhole.said[0];
                EXPECT_EQ(besideWhole.written, ofBackup.written) << "the backup's record";
            }

            // In both copies, what is read is said, and what is written reads whole.
            // A record that holds only keys that are no longer read, in both copies, is an older version's, and reads
            // as begun anew.
            const Read inBoth = read(bytes, bytes);
            ASSERT_LE(inBoth.said.size(), 1u) << inBoth.said[0];
            if (!isRoot && strange != kStrayRecord) saysWhatItWas(inBoth);
            // Nor does it hold more of any good than the save did, but for the good whose own place it is, which its
            // field's domain bounds.
            rapidjson::Document kept;
            kept.Parse(inBoth.written.c_str());
            for (const Good& good : kGoods) {
                const bool isItsPlace = where.size() >= good.place.size() &&
                                        std::equal(good.place.begin(), good.place.end(), where.begin());
                if (good.file != GetParam().name || isItsPlace) continue;
                EXPECT_LE(amountAt(kept, good.place), amountAt(rewritten, good.place)) << good.what;
            }
            if (inBoth.said.empty()) continue;
            const std::string rewritten = enciphered(inBoth.written);
            const Read next = read(rewritten, rewritten);
            EXPECT_EQ(next.said, std::vector<std::string>{}) << "what was kept, read again";
            EXPECT_EQ(next.written, inBoth.written) << "what was kept, read again";
        }
    }
    EXPECT_GT(cases, 10);
}

INSTANTIATE_TEST_SUITE_P(Saves, EveryField, testing::ValuesIn(kRecords),
                         [](const testing::TestParamInfo<SavedRecord>& info) {
                             std::string name = info.param.name.substr(0, info.param.name.find('.'));
                             return name;
                         });

}  // namespace
}  // namespace plumvale
