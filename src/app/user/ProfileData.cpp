/*
 * Holds the player's profile as a name and two collections, one of avatars and one of frames, that
 * run on the same `Wardrobe` code. Each collection builds its full list of ids when it is
 * constructed, and `has` tests against those lists what is adopted by `init` or read by `code`.
 * Unlocking an id puts it both among the unlocked and among the unseen, raises two reminder flags
 * and posts an event. Seeing the picture later takes it off the unseen list alone.
 */
#include "app/user/ProfileData.h"

#include <algorithm>
#include <numeric>

#include "app/save/FileConfig.h"
#include "core/events/VTEventCenter.h"
#include "core/values/VTRandom.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

constexpr char kDefaultName[] = "Wrenna";
constexpr char kDefaultJapaneseName[] = "レンナ";

constexpr AvatarID kDefaultAvatar = 3;
constexpr int kOrdinaryAvatars = 15;
constexpr int kUniqueAvatars = 5;
constexpr FrameID kDefaultFrame = 1;
constexpr int kOrdinaryFrames = 4;
constexpr int kUniqueFrames = 7;

// Gives consecutive ids: `idsFrom(1, 4)` yields 1, 2, 3, 4. A picture added to the package is
// therefore covered by raising a count, as long as its id continues the run.
std::vector<int> idsFrom(int first, int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

}  // namespace

// Ordinary ids start at 1 and have to stay below `kFirstUniqueProfileID`, because `isLocked` tells
// the two kinds apart by that bound alone.
ProfileData::Wardrobe::Wardrobe(int chosen, int ordinaryCount, int uniqueCount)
    : chosen(chosen), ordinary(idsFrom(1, ordinaryCount)), unique(idsFrom(kFirstUniqueProfileID, uniqueCount)) {}

bool ProfileData::Wardrobe::has(int id) const {
    return std::ranges::count(ordinary, id) > 0 || std::ranges::count(unique, id) > 0;
}

bool ProfileData::Wardrobe::keepKnown(std::vector<int>& ids) const {
    return std::erase_if(ids, [this](int id) { return !has(id); }) > 0;
}

bool ProfileData::Wardrobe::isLocked(int id) const {
    return id >= kFirstUniqueProfileID && std::ranges::count(unlocked, id) == 0;
}

bool ProfileData::Wardrobe::isUnseen(int id) const {
    return std::ranges::count(unseen, id) > 0;
}

int ProfileData::Wardrobe::drawForOpponent() const {
    constexpr int kUniquePercent = 20;
    // Draws from the full lists without looking at `unlocked`, so an opponent can show a unique
    // picture that the player has yet to earn.
    const std::vector<int>& ids = VTRandom::randomInt(100) < kUniquePercent ? unique : ordinary;
    return ids[VTRandom::randomInt(static_cast<int>(ids.size()) - 1)];
}

ProfileData::ProfileData()
    : Coded(FileConfig::kDataFileName_ProfileData),
      userName_(VTLanguageManager::systemLanguage() == VTLanguageType::Japanese ? kDefaultJapaneseName : kDefaultName),
      avatars_(kDefaultAvatar, kOrdinaryAvatars, kUniqueAvatars),
      frames_(kDefaultFrame, kOrdinaryFrames, kUniqueFrames) {}

void ProfileData::init(VTString* name, AvatarID avatarID, FrameID frameID, std::vector<AvatarID> avatarIDs,
                       std::vector<FrameID> frameIDs, bool reminder1, bool reminder2, AvatarID newAvatarID,
                       FrameID newFrameID) {
    // A null name keeps the one that the constructor picked by system language.
    if (name) userName_ = name->getString();
    // What an old version kept is taken only as far as the package has its pictures, so that the profile written
    // from it reads whole.
    if (avatars_.has(avatarID)) avatars_.chosen = avatarID;
    if (frames_.has(frameID)) frames_.chosen = frameID;
    avatars_.unlocked = std::move(avatarIDs);
    frames_.unlocked = std::move(frameIDs);
    // The lists are filtered after the move, on the members themselves. The result is ignored
    // here, whereas `knownIds` reports the same loss as damage.
    avatars_.keepKnown(avatars_.unlocked);
    frames_.keepKnown(frames_.unlocked);
    hubReminder_ = reminder1;
    settingsReminder_ = reminder2;
    if (avatars_.has(newAvatarID)) avatars_.unseen.push_back(newAvatarID);
    if (frames_.has(newFrameID)) frames_.unseen.push_back(newFrameID);
    dataChanged();
}

void ProfileData::setUserName(const std::string& name) {
    userName_ = name;
    dataChanged();
}

void ProfileData::unlock(Wardrobe& wardrobe, int id) {
    // Ordinary ids and ids already unlocked stop here, so a repeated unlock neither duplicates an
    // entry nor raises the reminders again.
    if (!wardrobe.isLocked(id)) return;
    wardrobe.unlocked.push_back(id);
    wardrobe.unseen.push_back(id);
    hubReminder_ = settingsReminder_ = true;
    dataChanged();
    // Posted last, when the lists and both flags already hold the new state for whoever handles
    // the event.
    VTEventCenter::post(kCustomEvent_UnlockNewProfile);
}

void ProfileData::markSeen(Wardrobe& wardrobe, int id) {
    // The two reminder flags stay as they are; each has its own clearing method.
    if (std::erase(wardrobe.unseen, id) > 0) dataChanged();
}

// One pass serves both reading and writing, so each key stands for the same field in both
// directions. Changing a key would cut the field off from its value in existing saves.
void ProfileData::code(Fields& fields) {
    if (fields.isReading()) {
        userName_ = fields.coder()->decodeTextForKey("1", kDefaultName);
    } else {
        fields.coder()->encodeStringForKey(userName_, "1");
    }
    const auto isAvatar = [this](int id) { return avatars_.has(id); };
    const auto isFrame = [this](int id) { return frames_.has(id); };
    fields.known("2", avatars_.chosen, isAvatar, kDefaultAvatar);
    fields.known("3", frames_.chosen, isFrame, kDefaultFrame);
    knownIds(fields, "4", avatars_, avatars_.unlocked);
    knownIds(fields, "5", frames_, frames_.unlocked);
    fields.value("6", hubReminder_);
    fields.value("7", settingsReminder_);
    knownIds(fields, "a", avatars_, avatars_.unseen);
    knownIds(fields, "b", frames_, frames_.unseen);
}

void ProfileData::knownIds(Fields& fields, Fields::Key key, const Wardrobe& wardrobe, std::vector<int>& ids) {
    fields.joined(key, ids, "_");
    // The reading test comes first and short-circuits, so writing never filters the list. On
    // reading, `ids` has just been filled by `joined`, and one unknown id costs only itself, not
    // the rest of the list.
    if (fields.isReading() && wardrobe.keepKnown(ids)) fields.coder()->noteDamage(key, "names no picture");
}

}  // namespace plumvale
