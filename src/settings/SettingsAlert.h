#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

class ProfilePicture;
class RadioMenuItem;

/// The hub's settings: a tab of switches and rows that lead further, and a tab of the maker's other games.
/// It only changes the records; they are written with the next save.
class SettingsAlert : public AlertBoard {
public:
    enum class TipType { Music, Sounds, Hints, Vibration };

    static SettingsAlert* create() { return buildAlert<SettingsAlert>(); }
    SettingsAlert();

    bool createView() override;
    void setEnabled(bool enabled) override;
    void showSettingView();
    void showMoreGameView();

private:
    void listenUpdatedLanguage() override;

    void createTabLabel();
    void createSettingView();
    void createSwitch(TipType type);
    void createRows();
    void tabSelectedAction(RadioMenuItem* chosen);
    void showTipAction(TipType type);
    void profileMenuItemAction();
    void updateProfilePicture();

    ScopedSheet sheet_{"Alert/SettingsAlert/SettingsAlert"};
    RadioMenuItem* settingsTab_ = nullptr;
    RadioMenuItem* moreGamesTab_ = nullptr;
    Node* settingsView_ = nullptr;
    Node* moreGamesView_ = nullptr;
    Menu* controls_ = nullptr;
    MenuItemSpriteExt* profileRow_ = nullptr;
    ProfilePicture* profilePicture_ = nullptr;
    Node* tip_ = nullptr;
};

}  // namespace plumvale
