#pragma once

#include <array>

#include "ui/screen/AlertBoard.h"

namespace plumvale {

class ProfileData;
class ProfilePicture;
class ProfileTable;
class RadioMenuItem;
struct ProfileItems;

/// The player's name, avatar and frame. The name is stored when its editing ends; the pictures only on confirming,
/// which a locked one prevents.
class EditProfileAlert : public AlertBoard {
public:
    enum class ProfileType { Avatar, Frame };

    /// Opens on that tab.
    static EditProfileAlert* create(ProfileType type) { return buildAlert<EditProfileAlert>(type); }
    explicit EditProfileAlert(ProfileType type);

    bool createView() override;

private:
    struct Page {
        const ProfileItems* items;
        int selectedID = 0;
        RadioMenuItem* tab = nullptr;
        /// Made when the tab is first opened.
        ProfileTable* table = nullptr;
    };

    Page& page(ProfileType type) { return pages_[static_cast<std::size_t>(type)]; }
    bool isLocked(const Page& page) const;

    void createTab(Page& page, float offset);
    void createNameLine();
    void openPage(Page& chosen);
    void didSelect(Page& page, int id);
    void updatePreview();
    void showLockedInfo(const std::string& text);
    void removeLockedInfo();
    void setEditingName(bool editing);
    void confirmMenuItemAction();

    ScopedSheet sheet_{"Alert/EditProfileAlert"};
    ProfileType profileType_;
    Retained<ProfileData> profile_;
    std::array<Page, 2> pages_;
    ProfilePicture* preview_ = nullptr;
    MenuItemSpriteExt* confirmButton_ = nullptr;
    Node* lockedInfo_ = nullptr;
    bool isEditingName_ = false;
};

}  // namespace plumvale
