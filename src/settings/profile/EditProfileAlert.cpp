/*
 * Edits the name, avatar and frame of the current profile. Each of the two pages keeps its own
 * chosen id, which starts from the saved one and drives the preview, while the profile keeps its
 * old pictures until the confirm button stores both ids. The table of a page is built when its tab
 * is first opened. While the name is being edited, the menu, the keyboard and the tables are
 * switched off, and they come back a moment after the editing ends.
 */
#include "settings/profile/EditProfileAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "engine/text/EditBox.h"
#include "settings/profile/ProfilePicture.h"
#include "settings/profile/ProfileTable.h"
#include "ui/Widgets.h"
#include "ui/menus/RadioMenuItem.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kLongestName = 15;
constexpr Color kAmber{219, 113, 0};
constexpr std::string_view kEndEditingTimer = "endEditing";

constexpr LabelStyle kCaptionStyle{.size = 70, .outline = {kAmber, 4}, .shadow = {kAmber, 0, -4}, .fitWidth = 700};
constexpr LabelStyle kTabOnStyle = kCaptionStyle.sized({90, {{Chinese, 80}}}).outlined(kAmber, 6).fitted(490);
// Takes its size from the style of the chosen tab, so that the caption keeps its size when the tab
// is switched.
constexpr LabelStyle kTabOffStyle =
    kInfoStyle.sized(kTabOnStyle.size).shadowed(kInfoLabelShadowColor, 0, -4).fitted(490);
constexpr LabelStyle kLockedStyle{.size = {80, {{Chinese | Ja, 70}, {Th, 90}}},
                                  .outline = {{64, 64, 64}, 4},
                                  .shadow = {{0, 0, 0, 153}, 0, -4},
                                  .wrapWidth = 1210};

class EditProfileTabItem : public RadioMenuItem {
public:
    // Builds a complete face for each state, background and caption together, because the two
    // differ in style as well as in picture.
    bool init(std::string_view titleKey, MenuCallback callback) {
        const auto look = [titleKey](const char* frame, const LabelStyle& style) {
            Node* face = SpriteExt::create(frame);
            face->setCascadeOpacity(true);
            place(makeLabel(titleKey, style), face, {kMid, kMid + inUnits(perLanguage(0, {{Hi, -5}}))});
            return face;
        };
        return RadioMenuItem::init(look("EditProfileAlert/buttonBg_2.png", kTabOffStyle),
                                   look("EditProfileAlert/buttonBg_1.png", kTabOnStyle), std::move(callback));
    }

private:
    Vec2 getReminderPosition() const override { return units(595, 140); }
};

}  // namespace

// The pages stand in the order of `ProfileType`, since page() uses the type as an index.
EditProfileAlert::EditProfileAlert(ProfileType type)
    : AlertBoard({.backgroundFile = "AlertBg/AlertBg_8.webp"}),
      profileType_(type),
      profile_(DataManager::currentUser()->getProfileData()),
      pages_{Page{&kAvatarItems}, Page{&kFrameItems}} {
    for (Page& page : pages_) page.selectedID = (*profile_.*page.items->saved)();
}

bool EditProfileAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("EditProfile.title"));

    place("EditProfileAlert/cellBg.png", this, {kMid, 390}, anchor::kBottom);
    createTab(page(ProfileType::Avatar), -330);
    createTab(page(ProfileType::Frame), 330);
    createNameLine();
    confirmButton_ =
        place(makeGreenButton("EditProfile.confirm", [this] { confirmMenuItemAction(); }), menu_, {kMid, 235});
    confirmButton_->setOriginalScale(0.95f);
    preview_ = place(ProfilePicture::create(), this, {380, 1565}, 1);

    // Comes after both tabs, the confirm button and the preview are made: openPage() switches
    // every tab, and updatePreview() uses the preview without a null check.
    openPage(page(profileType_));
    updatePreview();
    return true;
}

void EditProfileAlert::createTab(Page& page, float offset) {
    // The callback may hold a reference to the page, because `pages_` is a fixed array inside this
    // alert and its elements never move.
    page.tab = build<EditProfileTabItem>(page.items->tabKey, withClick([this, &page] { openPage(page); }));
    place(page.tab, menu_, {kMid + offset, 1230});
    if (!(*profile_.*page.items->newIds)().empty()) page.tab->showDotReminder();
}

void EditProfileAlert::openPage(Page& chosen) {
    if (!chosen.table) {
        // Starts from the id chosen so far, which is still the saved one if this page has not been
        // open before.
        chosen.table = ProfileTable::create(*chosen.items, profile_, chosen.selectedID);
        chosen.table->tapCallback = [this, &chosen](int id) { didSelect(chosen, id); };
        place(chosen.table, this, {kMid, 428}, anchor::kBottom);
    }
    for (Page& page : pages_) {
        page.tab->switchMenuItem(&page == &chosen);
        if (page.table) page.table->setVisible(&page == &chosen);
    }
    // The notice belongs to an item on the page just left.
    removeLockedInfo();
    chosen.table->scrollToSelected();
}

bool EditProfileAlert::isLocked(const Page& page) const {
    return (*profile_.*page.items->locked)(page.selectedID);
}

void EditProfileAlert::didSelect(Page& page, int id) {
    // Catches a choice that still arrives while the name is being edited.
    if (isEditingName_) return;
    playEffect(SoundEffect::ButtonClick);
    page.selectedID = id;
    page.table->select(id);
    updatePreview();

    if (isLocked(page)) showLockedInfo(page.items->unlockText(id));
    // Reads the list again after the choice, and takes the dot off the tab once no new id is left
    // on this page.
    if ((*profile_.*page.items->newIds)().empty()) page.tab->hiddenReminder();
    // Looks at both pages, since confirming stores both. With a locked frame chosen, picking a
    // free avatar leaves the button disabled until the frame is changed too.
    confirmButton_->setEnabled(std::ranges::none_of(pages_, [this](const Page& each) { return isLocked(each); }));
}

void EditProfileAlert::updatePreview() {
    preview_->updateAvatarSprite(page(ProfileType::Avatar).selectedID);
    preview_->updateFrameSprite(page(ProfileType::Frame).selectedID);
}

void EditProfileAlert::showLockedInfo(const std::string& text) {
    removeLockedInfo();
    lockedInfo_ = place(makeText(text, kLockedStyle), this, {kMid, 760}, 20);
    lockedInfo_->setOpacity(0);
    // The group lasts as long as its longer part, so the notice shows for 0.8 + 0.5 + 0.2 = 1.5
    // seconds. It is hidden at the end, not removed, which keeps `lockedInfo_` valid for
    // removeLockedInfo().
    lockedInfo_->run(act::sequence(act::group(act::sineOut(act::moveBy(0.8f, units(0, 100))), act::fadeIn(0.3f)),
                                   act::delay(0.5f), act::sineIn(act::fadeOut(0.2f)), act::hide()));
}

void EditProfileAlert::removeLockedInfo() {
    // Clears the field in the same step, so that a second call finds null and does nothing.
    if (lockedInfo_) std::exchange(lockedInfo_, nullptr)->removeFromParent();
}

void EditProfileAlert::createNameLine() {
    place(makeLabel("EditProfile.yourName", kCaptionStyle), this, {655, 1690}, anchor::kLeft);
    place("EditProfileAlert/nameBg.png", this, {1000, 1540});

    auto* box = place(EditBox::create(unitSize(700, 120), units(80)), this, {660, 1540}, anchor::kLeft);
    box->setString(profile_->getUserName());
    box->setTextColor(kInfoLabelColor4B);
    box->setMaxLength(kLongestName);
    box->onEditingBegan = [this](EditBox*) {
        // Stops the timer of an earlier edit. If the player returned to the field 0.1 seconds
        // after leaving it, that timer would otherwise unlock everything in the middle of the new
        // edit.
        unschedule(kEndEditingTimer);
        setEditingName(true);
    };
    box->onEditingEnded = [this](EditBox* edited) {
        profile_->setUserName(edited->getString());
        // The tap or the key that ends the editing must not also press something.
        scheduleOnce(kEndEditingTimer, 0.2f, [this] { setEditingName(false); });
    };
}

void EditProfileAlert::setEditingName(bool editing) {
    isEditingName_ = editing;
    menu_->setEnabled(!editing);
    editing ? disableKeyboard() : enableKeyboard();
    for (const Page& page : pages_) {
        // A page that has not been opened yet has no table.
        if (page.table) editing ? page.table->disableTouch() : page.table->enableTouch();
    }
}

void EditProfileAlert::confirmMenuItemAction() {
    profile_->setFrameID(page(ProfileType::Frame).selectedID);
    profile_->setAvatarID(page(ProfileType::Avatar).selectedID);
    // Posted after both ids are stored, because the settings board answers by reading them from
    // the profile. The name is not stored here, as that happened when its editing ended.
    VTEventCenter::post(kCustomEvent_UpdatedProfile);
    dismissAlert();
}

}  // namespace plumvale
