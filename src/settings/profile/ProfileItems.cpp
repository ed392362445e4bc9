/*
 * Describes avatars and frames as two tables of texts, files, sizes and pointers to profile
 * methods. Code that works on a `ProfileItems` calls the profile through these pointers and need
 * not know which kind it handles. The lookups at the end give the ids to show and the text for a
 * locked item.
 */
#include "settings/profile/ProfileItems.h"

#include <algorithm>

#include "app/TextTables.h"
#include "settings/profile/ProfilePicture.h"

namespace plumvale {
namespace {

// Searched by id, not by position, and two ids may share a text, as 1004 and 1005 do.
constexpr ProfileItems::UnlockText kAvatarUnlockTexts[] = {
    {1001, "AvatarUnlock.TreasureSeason"}, {1002, "AvatarUnlock.Halloween"}, {1003, "AvatarUnlock.Easter"},
    {1004, "AvatarUnlock.Valentine"},      {1005, "AvatarUnlock.Valentine"},
};

constexpr ProfileItems::UnlockText kFrameUnlockTexts[] = {
    {1001, "FrameUnlock.Valentine"},    {1002, "FrameUnlock.TreasureSeason"}, {1003, "FrameUnlock.Halloween"},
    {1004, "FrameUnlock.Easter"},       {1005, "FrameUnlock.5thAnniversary"}, {1006, "FrameUnlock.Valentine"},
    {1007, "FrameUnlock.SaintPatrick"},
};

}  // namespace

const ProfileItems kAvatarItems{
    .tabKey = "EditProfile.avatar",
    .file = ProfilePicture::avatarFile,
    .backdrop = "EditProfileAlert/avatarBg.png",
    .pictureScale = 0.87f,
    .reminderPosition = 255,
    .unlockTexts = kAvatarUnlockTexts,
    .commonIds = &ProfileData::getAvatarIDList,
    .uniqueIds = &ProfileData::getUniqueAvatarIDList,
    .newIds = &ProfileData::getReminderNewAvatars,
    .saved = &ProfileData::getAvatarID,
    .locked = &ProfileData::isAvatarLocked,
    .isNew = &ProfileData::isReminderNewAvatar,
    .markSeen = &ProfileData::clearReminderNewAvatar,
};

const ProfileItems kFrameItems{
    .tabKey = "EditProfile.frame",
    .file = ProfilePicture::frameFile,
    .backdrop = "",
    .pictureScale = 0.75f,
    .reminderPosition = 250,
    .unlockTexts = kFrameUnlockTexts,
    .commonIds = &ProfileData::getFrameIDList,
    .uniqueIds = &ProfileData::getUniqueFrameIDList,
    .newIds = &ProfileData::getReminderNewFrames,
    .saved = &ProfileData::getFrameID,
    .locked = &ProfileData::isFrameLocked,
    .isNew = &ProfileData::isReminderNewFrame,
    .markSeen = &ProfileData::clearReminderNewFrame,
};

std::vector<int> ProfileItems::allIds(const ProfileData& profile) const {
    // A copy, so that appending the unique ids leaves the profile's own list as it was. An id
    // found in both lists would appear twice.
    std::vector<int> ids = (profile.*commonIds)();
    std::ranges::copy((profile.*uniqueIds)(), std::back_inserter(ids));
    return ids;
}

std::string ProfileItems::unlockText(int id) const {
    const auto row = std::ranges::find(unlockTexts, id, &UnlockText::id);
    // An id without a row gives an empty text: 1006 has one among the frames but none among the
    // avatars.
    return row == unlockTexts.end() ? "" : gameText(row->key);
}

}  // namespace plumvale
