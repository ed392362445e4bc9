#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/user/ProfileData.h"

namespace plumvale {

/// Everything in which the avatars and the frames differ, so that one table and one tab serve both.
struct ProfileItems {
    struct UnlockText {
        int id;
        const char* key;
    };
    using Ids = const std::vector<int>& (ProfileData::*)() const;

    const char* tabKey;
    std::string (*file)(int id, bool locked);
    /// Empty for none.
    const char* backdrop;
    float pictureScale;
    /// In units, along both axes.
    float reminderPosition;
    std::span<const UnlockText> unlockTexts;

    Ids commonIds;
    Ids uniqueIds;
    Ids newIds;
    int (ProfileData::*saved)() const;
    bool (ProfileData::*locked)(int) const;
    bool (ProfileData::*isNew)(int) const;
    void (ProfileData::*markSeen)(int);

    /// The common ones, then those that have to be unlocked.
    std::vector<int> allIds(const ProfileData& profile) const;
    /// How the item is won.
    std::string unlockText(int id) const;
};

extern const ProfileItems kAvatarItems;
extern const ProfileItems kFrameItems;

}  // namespace plumvale
