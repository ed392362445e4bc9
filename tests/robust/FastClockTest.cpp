// A device whose clock runs an hour fast of the server's: the submarine's day that the player finished stays finished
// at a launch just after the device's midnight, which the server's clock has not reached.

#include <gtest/gtest.h>

#include <string>

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/VTDictionary.h"
#include "core/values/VTNumber.h"
#include "robust/Journey.h"

namespace plumvale {
namespace {

constexpr char kAnHourFast[] = R"({"time": {"offset": -3600}})";
constexpr char kToTheMapAndBack[] = "wait 8\nhome 60\nwait 3\nback\nwait 3\nflush\n";
constexpr char kFinishedStage[] = "4";
constexpr char kFinished[] = "5";

/// The fields of a save's record, or none.
VTDictionary* fieldsOf(const VTDictionary* archive) {
    return archive ? dynamic_cast<VTDictionary*>(archive->objectForKey("VTVK")) : nullptr;
}

VTDictionary* archiveIn(const std::string& json) {
    const VTJsonObject* root = VTJson::parseJson(json);
    return root ? root->dictionaryValue() : nullptr;
}

/// The record as the player leaves it who has watched the day's last video.
void finishTheDay(std::string& json) {
    VTDictionary* archive = archiveIn(json);
    VTDictionary* fields = fieldsOf(archive);
    ASSERT_TRUE(fields) << json;
    fields->setValueForKey(20, kFinishedStage);
    fields->setValueForKey(true, kFinished);
    json = VTJson::writeJson(archive)->getString();
}

std::string fieldsIn(const std::string& file) {
    bool read = false;
    const std::string json = VTKeyedArchiver::unarchiveStringWithFile(file, kGameEncryptKey, &read);
    const VTDictionary* fields = read ? fieldsOf(archiveIn(json)) : nullptr;
    return fields ? VTJson::writeJson(fields)->getString() : "no record in " + json;
}

TEST(FastClock, TheSubmarinesFinishedDayStaysFinishedAfterTheDevicesMidnight) {
    const Journey player(planOf("level 35\n", kAnHourFast, ""));
    const std::string data = player.freshCopy("data");
    const ProgramRun opened =
        runShell("./plumvale-drive " + player.optionsFor(data, "2027-01-10T00:10:00Z"), kToTheMapAndBack);
    ASSERT_EQ(opened.status, 0) << opened.errors;
    const std::string files[] = {data + "/Data/submarinedata.bin", data + "/Data/Backup/submarinedatabk.bin"};
    for (const std::string& file : files) editSave(file, finishTheDay);
    const std::string finished = fieldsIn(files[0]);
    ASSERT_NE(finished.find(R"("5":true)"), std::string::npos) << finished;

    const ProgramRun later =
        runShell("./plumvale-drive " + player.optionsFor(data, "2027-01-10T00:30:00Z"), kToTheMapAndBack);
    ASSERT_EQ(later.status, 0) << later.errors;
    for (const std::string& file : files) EXPECT_EQ(fieldsIn(file), finished) << file;
}

}  // namespace
}  // namespace plumvale
