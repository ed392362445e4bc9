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

std::vector<int> idsFrom(int first, int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

}  // namespace

ProfileData::Wardrobe::Wardrobe(int chosen, int ordinaryCount, int uniqueCount)
    : chosen(chosen), ordinary(idsFrom(1, ordinaryCount)), unique(idsFrom(kFirstUniqueProfileID, uniqueCount)) {}

bool ProfileData::Wardrobe::isLocked(int id) const {
    return id >= kFirstUniqueProfileID && std::ranges::count(unlocked, id) == 0;
}

bool ProfileData::Wardrobe::isUnseen(int id) const {
    return std::ranges::count(unseen, id) > 0;
}

int ProfileData::Wardrobe::drawForOpponent() const {
    constexpr int kUniquePercent = 20;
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
    if (name) userName_ = name->getString();
    avatars_.chosen = avatarID;
    frames_.chosen = frameID;
    avatars_.unlocked = std::move(avatarIDs);
    frames_.unlocked = std::move(frameIDs);
    hubReminder_ = reminder1;
    settingsReminder_ = reminder2;
    if (newAvatarID > 0) avatars_.unseen.push_back(newAvatarID);
    if (newFrameID > 0) frames_.unseen.push_back(newFrameID);
    dataChanged();
}

void ProfileData::setUserName(const std::string& name) {
    userName_ = name;
    dataChanged();
}

void ProfileData::unlock(Wardrobe& wardrobe, int id) {
    if (!wardrobe.isLocked(id)) return;
    wardrobe.unlocked.push_back(id);
    wardrobe.unseen.push_back(id);
    hubReminder_ = settingsReminder_ = true;
    dataChanged();
    VTEventCenter::post(kCustomEvent_UnlockNewProfile);
}

void ProfileData::markSeen(Wardrobe& wardrobe, int id) {
    if (std::erase(wardrobe.unseen, id) > 0) dataChanged();
}

void ProfileData::code(Fields& fields) {
    if (fields.isReading()) {
        userName_ = fields.coder()->decodeTextForKey("1", kDefaultName);
    } else {
        fields.coder()->encodeStringForKey(userName_, "1");
    }
    fields.always("2", avatars_.chosen);
    fields.always("3", frames_.chosen);
    fields.joined("4", avatars_.unlocked, "_");
    fields.joined("5", frames_.unlocked, "_");
    fields.value("6", hubReminder_);
    fields.value("7", settingsReminder_);
    fields.joined("a", avatars_.unseen, "_");
    fields.joined("b", frames_.unseen, "_");
}

}  // namespace plumvale
