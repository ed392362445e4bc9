/*
 * Turns a place, a level number with an optional challenge, into the paths of its two copies, and
 * loads a document from the first copy that reads. When neither gives a dictionary, the document
 * is made from the numbers alone. Asking for an editor folder or path also creates the folders, so
 * even a load leaves them on disk.
 */
#include "level-document/EditerLevelFiles.h"

#include <charconv>

#include "core/archive/VTPlistHelper.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace plumvale {
namespace {

std::string levelFileName(int levelID) {
    return formatText("Level_%d.plist", levelID);
}

EditerLevelCfg* documentOf(const EditerLevelPlace& place, const VTDictionary* file) {
    if (place.challengeID) {
        return file ? EditerChallengeLevelCfg::createWithCfg(*place.challengeID, file)
                    : EditerChallengeLevelCfg::createWithLevelID(*place.challengeID, place.levelID);
    }
    return file ? EditerLevelCfg::createWithCfg(file) : EditerLevelCfg::createWithLevelID(place.levelID);
}

}  // namespace

std::string editerLevelFolder() {
    const std::string folder = Files::writableFolder() + "Level/";
    Files::createFolder(folder);
    return folder;
}

std::string editerChallengeFolder(int challengeID) {
    const std::string folder = editerLevelFolder() + formatText("ChallengeLevel_%d/", challengeID);
    Files::createFolder(folder);
    return folder;
}

std::string EditerLevelPlace::editerFile() const {
    return (challengeID ? editerChallengeFolder(*challengeID) : editerLevelFolder()) + levelFileName(levelID);
}

std::string EditerLevelPlace::bundleFile() const {
    const std::string folder =
        challengeID ? formatText("ConfigDev/Level/ChallengeLevel_%d/", *challengeID) : "ConfigDev/Level/";
    return folder + levelFileName(levelID);
}

LoadedLevelCfg loadEditerLevelCfg(const EditerLevelPlace& place) {
    bool fromBundle = false;
    // One that does not read is moved aside, not read as an empty level that the next save would write over.
    const std::optional<Value> saved = PropertyList::readMap(place.editerFile(), "a level");
    // No saved value and a root that is not a dictionary both end as null here, so both fall
    // through to the package's copy.
    VTDictionary* file = saved ? dynamic_cast<VTDictionary*>(VTPlistHelper::objectFromValue(*saved)) : nullptr;
    if (!file) {
        file = VTPlistHelper::createDictionaryWithPlist(place.bundleFile());
        fromBundle = file != nullptr;
    }
    EditerLevelCfg* cfg = documentOf(place, file);
    // The save path is built from the document's own number, so a file that names another level
    // would otherwise be saved over that level.
    cfg->setLevelID(place.levelID);
    return {cfg, fromBundle};
}

int levelNumberOfFile(std::string_view path) {
    if (path.ends_with('/')) return 0;
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole text is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t start = name.find("Level_");
    if (name.size() < std::string_view(".plist").size() || start == std::string_view::npos ||
        name.rfind(".plist") == std::string_view::npos)
        return 0;
    int number = 0;
    const std::string_view digits = name.substr(start + std::string_view("Level_").size());
    // Stops at the first character that is no digit, so "12.plist" gives 12. Without digits the
    // number stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace plumvale
