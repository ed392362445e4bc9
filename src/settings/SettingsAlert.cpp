/*
 * Builds the settings board with two tabs: the settings page is made at once, the page of other
 * games on its first visit. Each tab change goes through tabSelectedAction(), which shows the
 * chosen page and hides the other. The switches are built from one table; a tap flips the stored
 * value, and the icon and the tip then follow the new one. The rows below them lead to further
 * alerts or to the contact mail. The profile picture is drawn again when the profile editor posts
 * its event on confirming.
 */
#include "settings/SettingsAlert.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "platform/sound/SoundEngine.h"
#include "settings/AboutAlert.h"
#include "settings/LanguagesAlert.h"
#include "settings/MoreGamesView.h"
#include "settings/profile/EditProfileAlert.h"
#include "settings/profile/ProfilePicture.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Widgets.h"
#include "ui/buttons/SwitchMenuItem.h"
#include "ui/menus/RadioMenuItem.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

using namespace lang;

// Ties one on/off setting to its icon, its tip and its accessors. A further switch needs a row
// here, a `TipType` at the same index and a place in the loop of createSettingView().
struct Switch {
    // Fills the gap in both icon paths: "music" gives icon_music_1.png and icon_music_2.png.
    const char* icon;
    /// With "On" or "Off" after it.
    const char* tipKey;
    bool (AppSettings::*isOn)() const;
    void (AppSettings::*set)(bool);
};

/// In the order of `TipType`.
constexpr Switch kSwitches[] = {
    {"music", "Settings.music", &AppSettings::getIsBackgroundSoundOn, &AppSettings::setIsBackgroundSoundOn},
    {"sounds", "Settings.sounds", &AppSettings::getIsEffectSoundOn, &AppSettings::setIsEffectSoundOn},
    {"hint", "Settings.hints", &AppSettings::getIsHintOn, &AppSettings::setIsHintOn},
    {"vibration", "Settings.vibration", &AppSettings::getIsVibrationOn, &AppSettings::setIsVibrationOn},
};

constexpr LabelStyle kTabStyle{
    .size = {75, {{Pt, 70}, {Vi | Tr, 65}, {Th, 78}}}, .color = {193, 85, 64}, .fitWidth = 480};
constexpr LabelStyle kVersionStyle{
    .size = 65, .typeface = Typeface::Latin, .color = kInfoLabelColor4B, .shadow = {kInfoLabelShadowColor, 0, -3}};
constexpr LabelStyle kTipStyle{
    .size = {98, {{Cjk, 90}, {Th, 115}}}, .color = {252, 248, 238}, .outline = {{210, 90, 67}, 6}, .fitWidth = 700};

// Marks a tab's caption, so that createTabLabel() can find the old one and remove it.
constexpr int kTabLabelTag = 1;
constexpr int kTipZOrder = 200;

// Reads the record at each call, so a result taken before the setter runs is out of date after it.
bool isOn(const Switch& setting) {
    return (DataManager::sharedAppSettings()->*setting.isOn)();
}

ProfileData* profile() {
    return DataManager::currentUser()->getProfileData();
}

}  // namespace

SettingsAlert::SettingsAlert()
    : AlertBoard({.backgroundFile = "AlertBg/SettingAlertBg.webp",
                  .closeFile = "SettingsAlert/close.png",
                  .closePosition = {1435, 1650}}) {}

bool SettingsAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);

    settingsTab_ = place(RadioMenuItem::create("SettingsAlert/unSelectTab1.png", "SettingsAlert/selectTab1.png",
                                               withClick([this] { showSettingView(); })),
                         menu_, {496, 1624});
    moreGamesTab_ = place(RadioMenuItem::create("SettingsAlert/unSelectTab2.png", "SettingsAlert/selectTab2.png",
                                                withClick([this] { showMoreGameView(); })),
                          menu_, {1056, 1624});
    for (RadioMenuItem* tab : {settingsTab_, moreGamesTab_}) tab->setSelectedScaleOffset(0.05f);
    createTabLabel();
    // The page has to exist before showSettingView(), which sets its visibility.
    createSettingView();
    showSettingView();

    // Registered after the page is built, because updateProfilePicture() uses the picture without
    // a null check.
    listen(kCustomEvent_UpdatedProfile, [this] { updateProfilePicture(); });
    return true;
}

// Runs once on creation and again after a change of language, so it removes the old caption before
// placing the new one. On the first run there is none to remove.
void SettingsAlert::createTabLabel() {
    for (const auto& [tab, key] : {std::pair{settingsTab_, "Settings.title"}, {moreGamesTab_, "Settings.MoreGames"}}) {
        tab->removeChildByTag(kTabLabelTag);
        place(makeLabel(key, kTabStyle), tab, {kMid, kMid + 2}, 1)->setTag(kTabLabelTag);
    }
}

void SettingsAlert::listenUpdatedLanguage() {
    createTabLabel();
}

void SettingsAlert::showSettingView() {
    tabSelectedAction(settingsTab_);
}

void SettingsAlert::showMoreGameView() {
    // Made on the first visit and kept, so later visits only switch its visibility.
    if (!moreGamesView_) moreGamesView_ = place(MoreGamesView::create(), this, {kMid, 810});
    tabSelectedAction(moreGamesTab_);
}

void SettingsAlert::tabSelectedAction(RadioMenuItem* chosen) {
    for (const auto& [tab, view] : {std::pair{settingsTab_, settingsView_}, {moreGamesTab_, moreGamesView_}}) {
        // The chosen tab is disabled, so that tapping it again does nothing, and the other one can
        // be tapped.
        tab->setEnabled(tab != chosen);
        tab->switchMenuItem(tab == chosen);
        // The second page is null until its tab has been opened once.
        if (view) view->setVisible(tab == chosen);
    }
}

void SettingsAlert::createSettingView() {
    settingsView_ = place(makeGroup(inUnits(width()), inUnits(height())), this);
    place("SettingsAlert/bg.png", settingsView_, {kMid, 1330});
    place(makeText("V" + VTAppHelper::appVersion(), kVersionStyle), settingsView_, {kRightEdge - 110, 130},
          anchor::kRight);

    // The switches and rows have a menu of their own inside the page, so that they are hidden with
    // it when the other tab is chosen. It takes over the board's present enabled state here, and
    // setEnabled() passes on later changes.
    controls_ = Menu::create();
    controls_->setContentSize(getContentSize());
    controls_->setEnabled(isEnabled());
    place(controls_, settingsView_, kCentered, kMenuZOrder);
    for (TipType type : {TipType::Music, TipType::Sounds, TipType::Hints, TipType::Vibration}) createSwitch(type);
    createRows();
}

void SettingsAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    // Null until createSettingView() has run, and the board may be enabled or disabled before
    // that.
    if (controls_) controls_->setEnabled(enabled);
}

void SettingsAlert::createSwitch(TipType type) {
    const int index = static_cast<int>(type);
    const Switch& setting = kSwitches[index];
    // The reference to the table row may be kept in the callback, because `kSwitches` lives as
    // long as the program.
    const auto toggle = [this, type, &setting](MenuItem* sender) {
        const bool on = !isOn(setting);
        (DataManager::sharedAppSettings()->*setting.set)(on);
        // Music is the one setting that acts here at once, by starting or stopping the background
        // track. For the others only the stored flag, the icon and the tip change.
        if (type == TipType::Music) {
            on ? SoundManager::playMapBackground(false) : SoundEngine::sharedInstance()->stopBackground();
        }
        static_cast<SwitchMenuItem*>(sender)->switchFlag(on);
        // Has to follow the setter, since the tip reads the stored value again to choose between
        // "On" and "Off".
        showTipAction(type);
    };
    auto* item =
        SwitchMenuItem::create("SettingsAlert/buttonBg_settings_1.png", "SettingsAlert/buttonBg_settings_2.png",
                               formatText("SettingsAlert/icon_%s_1.png", setting.icon),
                               formatText("SettingsAlert/icon_%s_2.png", setting.icon), withClick(toggle));
    item->setOriginalScale(0.95f);
    item->switchFlag(isOn(setting));
    // Spreads the four switches evenly about the middle, 290 units apart: indices 0 to 3 stand at
    // -435, -145, 145 and 435 from it.
    place(item, controls_, {kMid + 290 * (index - 1.5), 1330});
}

void SettingsAlert::createRows() {
    const auto row = [this](float y, const char* icon, const char* key, MenuCallback action) {
        return place(SettingsAlertMenuItem::create(icon, key, withClick(std::move(action))), controls_, {kMid, y});
    };
    // The player's picture covers this row's icon.
    profileRow_ = row(1000, "SettingsAlert/icon_language.png", "Settings.profile", [this] { profileMenuItemAction(); });
    row(760, "SettingsAlert/icon_language.png", "Settings.language", [this] { pushAlert(LanguagesAlert::create()); });
    row(520, "SettingsAlert/icon_support2.png", "Settings.contact", VTAppHelper::showContactEmail);
    row(280, "SettingsAlert/icon_about.png", "Settings.about", [this] { pushAlert(AboutAlert::create()); });

    // A child of the row, so it moves with it, and above the row's own icon by its z-order of 1.
    profilePicture_ = place(ProfilePicture::create(), profileRow_, {110, kMid}, 1);
    profilePicture_->setScale(0.65f);
    updateProfilePicture();
    if (profile()->isReminderNewProfile_2()) profileRow_->showDotReminder();
}

void SettingsAlert::profileMenuItemAction() {
    // Takes the dot off the row and clears the flag in the profile, so that createRows() does not
    // bring the dot back when the board is next opened.
    profileRow_->hiddenReminder();
    profile()->clearReminderNewProfile_2();
    pushAlert(EditProfileAlert::create(EditProfileAlert::ProfileType::Avatar));
}

void SettingsAlert::updateProfilePicture() {
    profilePicture_->updateAvatarSprite(profile()->getAvatarID());
    profilePicture_->updateFrameSprite(profile()->getFrameID());
}

void SettingsAlert::showTipAction(TipType type) {
    const Switch& setting = kSwitches[static_cast<int>(type)];
    LabelExt* label = makeLabel(std::string(setting.tipKey) + (isOn(setting) ? "On" : "Off"), kTipStyle);

    // A quick second tap replaces the tip still on show instead of stacking another on it.
    if (tip_) tip_->removeFromParent();
    tip_ = Scale9SpriteExt::createWithSpriteFrameName("SettingsAlert/tipBg.png", {units(150, 0), unitSize(383, 259)});
    // Leaves 120 units on each side of the text but never goes below 683. A label 400 units wide
    // would need 640 and gets 683; one of 600 gets 840.
    tip_->setContentSize({std::max(units(683), label->getBoundingBox().size.width + units(240)), tip_->height()});
    // Without this the label would not fade together with its background.
    tip_->setCascadeOpacity(true);
    place(label, tip_, {kMid, kMid + 10});

    place(tip_, this, {kMid, 1300}, kTipZOrder)->setOpacity(0);
    // Rises 190 units while fading in, stays, and fades out, 1.6 seconds in all. It ends hidden
    // rather than removed, so `tip_` still points to a live node when the next tip removes it.
    tip_->run(act::sequence(act::group(act::moveBy(0.5f, units(0, 190)), act::fadeIn(0.5f)), act::delay(0.8f),
                            act::fadeOut(0.3f), act::hide()));
}

}  // namespace plumvale
