#pragma once

#include <string>
#include <vector>

#include "app/AppIds.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// The player's name, avatar and frame, the special ones that they have unlocked, and what of that is new to them.
class ProfileData : public Coded<FileRecord> {
public:
    ProfileData();
    static ProfileData* create() { return loadRecord<ProfileData>(); }

    /// Takes over a profile that an old version kept in the user file.
    void init(VTString* name, AvatarID avatarID, FrameID frameID, std::vector<AvatarID> avatarIDs,
              std::vector<FrameID> frameIDs, bool reminder1, bool reminder2, AvatarID newAvatarID, FrameID newFrameID);

    const std::string& getUserName() const { return userName_; }
    void setUserName(const std::string& name);

    /// Whether the package has a picture of that avatar, or of that frame.
    bool hasAvatar(AvatarID id) const { return avatars_.has(id); }
    bool hasFrame(FrameID id) const { return frames_.has(id); }

    AvatarID getAvatarID() const { return avatars_.chosen; }
    void setAvatarID(AvatarID id) { choose(avatars_, id); }
    bool isAvatarLocked(AvatarID id) const { return avatars_.isLocked(id); }
    void unlockAvatar(AvatarID id) { unlock(avatars_, id); }
    const std::vector<AvatarID>& getReminderNewAvatars() const { return avatars_.unseen; }
    bool isReminderNewAvatar(AvatarID id) const { return avatars_.isUnseen(id); }
    void clearReminderNewAvatar(AvatarID id) { markSeen(avatars_, id); }
    const std::vector<AvatarID>& getAvatarIDList() const { return avatars_.ordinary; }
    const std::vector<AvatarID>& getUniqueAvatarIDList() const { return avatars_.unique; }
    AvatarID getRandomNPCAvatar() const { return avatars_.drawForOpponent(); }

    FrameID getFrameID() const { return frames_.chosen; }
    void setFrameID(FrameID id) { choose(frames_, id); }
    bool isFrameLocked(FrameID id) const { return frames_.isLocked(id); }
    void unlockFrame(FrameID id) { unlock(frames_, id); }
    const std::vector<FrameID>& getReminderNewFrames() const { return frames_.unseen; }
    bool isReminderNewFrame(FrameID id) const { return frames_.isUnseen(id); }
    void clearReminderNewFrame(FrameID id) { markSeen(frames_, id); }
    const std::vector<FrameID>& getFrameIDList() const { return frames_.ordinary; }
    const std::vector<FrameID>& getUniqueFrameIDList() const { return frames_.unique; }
    FrameID getRandomNPCFrame() const { return frames_.drawForOpponent(); }

    /// The dot on the hub's profile button.
    bool isReminderNewProfile_1() const { return hubReminder_; }
    void clearReminderNewProfile_1() { assign(hubReminder_, false); }
    /// The dot in the settings dialog.
    bool isReminderNewProfile_2() const { return settingsReminder_; }
    void clearReminderNewProfile_2() { assign(settingsReminder_, false); }

private:
    void code(Fields& fields) override;

    /// The avatars, or the frames.
    struct Wardrobe {
        Wardrobe(int chosen, int ordinaryCount, int uniqueCount);

        bool has(int id) const;
        bool isLocked(int id) const;
        bool isUnseen(int id) const;
        /// Leaves out the ids that name no picture, and says whether there were any.
        bool keepKnown(std::vector<int>& ids) const;
        int drawForOpponent() const;

        int chosen;
        std::vector<int> ordinary;
        std::vector<int> unique;
        std::vector<int> unlocked;
        std::vector<int> unseen;
    };

    void choose(Wardrobe& wardrobe, int id) { assign(wardrobe.chosen, id); }
    /// Ids of the wardrobe, each one that the package has a picture of; any other is left out, as damage.
    static void knownIds(Fields& fields, Fields::Key key, const Wardrobe& wardrobe, std::vector<int>& ids);
    void unlock(Wardrobe& wardrobe, int id);
    void markSeen(Wardrobe& wardrobe, int id);

    std::string userName_;
    Wardrobe avatars_;
    Wardrobe frames_;
    bool hubReminder_ = false;
    bool settingsReminder_ = false;
};

}  // namespace plumvale
