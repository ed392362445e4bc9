/*
 * Stacks the settings button, three switches and the quit button in a column. A press first runs
 * the item's own act and then reports its tag. The switches read and write the shared AppSettings
 * through a table of member pointers, so their pictures follow the stored values. The menu is
 * locked while the column unfolds and from the start of its dismissal.
 */
#include "game/hud/GameSettingsNode.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "platform/sound/SoundEngine.h"
#include "ui/Kit.h"
#include "ui/buttons/SwitchMenuItem.h"

namespace plumvale {
namespace {

using Tag = GameSettingsNode::MenuItemTag;

constexpr int kItemStep = 188;
constexpr float kUnfoldSeconds = 0.35f;
constexpr float kItemInterval = 0.05f;

struct Switch {
    Tag tag;
    const char* icon;
    bool (AppSettings::*isOn)() const;
    void (AppSettings::*setOn)(bool);
};

constexpr Switch kSwitches[] = {
    {Tag::Vibration, "icon_vibration", &AppSettings::getIsVibrationOn, &AppSettings::setIsVibrationOn},
    {Tag::Music, "icon_music", &AppSettings::getIsBackgroundSoundOn, &AppSettings::setIsBackgroundSoundOn},
    {Tag::Sounds, "icon_sounds", &AppSettings::getIsEffectSoundOn, &AppSettings::setIsEffectSoundOn},
};

std::string frameOf(const std::string& name) {
    return "GameLayer/SettingsNode/" + name + ".png";
}

bool isOn(const Switch& setting) {
    return (DataManager::sharedAppSettings()->*setting.isOn)();
}

// Flips the stored value first, so the isOn below already reads the new one: music that was off is
// now on and starts playing. The other two switches only store their value.
void toggle(const Switch& setting) {
    (DataManager::sharedAppSettings()->*setting.setOn)(!isOn(setting));
    if (setting.tag != Tag::Music) return;
    if (isOn(setting)) {
        SoundManager::playGameBackground();
    } else {
        SoundEngine::sharedInstance()->stopBackground();
    }
}

}  // namespace

bool GameSettingsNode::init() {
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    addButton("button_settings", Tag::Settings);
    for (const Switch& setting : kSwitches) {
        const std::string icon = setting.icon;
        auto* item = SwitchMenuItem::create(frameOf("buttonBg"), frameOf("buttonBg"), frameOf(icon + "_2"),
                                            frameOf(icon + "_1"), nullptr);
        item->switchFlag(isOn(setting));
        // The reference to the table's entry stays valid, as kSwitches lives as long as the
        // program.
        addItem(item, setting.tag, [item, &setting] {
            toggle(setting);
            item->switchFlag(isOn(setting));
        });
    }
    addButton("button_quit", Tag::Quit);
    bgSprite_ = place(frameOf("bg"), this, {kMid, -20}, {anchor::kBottom, -1});
    return true;
}

void GameSettingsNode::addButton(const std::string& frame, MenuItemTag tag) {
    auto* button = MenuItemSpriteExt::create(frameOf(frame), nullptr);
    addItem(button, tag, [button] { button->resetScale(); });
}

void GameSettingsNode::addItem(MenuItemSpriteExt* item, MenuItemTag tag, std::function<void()> act) {
    // The first item gives the node its size, and with it the centre that the others are stacked
    // from. Item i stands 188 * i units higher, so the quit button, the fifth, is 752 units above
    // the settings button.
    if (items_.empty()) setContentSize(item->getContentSize());
    place(item, menu_, center() + units(0, kItemStep * items_.size()));
    items_.push_back(item);
    item->setCallback(withClick([this, tag, act = std::move(act)] {
        // The act comes first, so that whoever gets the report finds the setting already changed.
        act();
        if (menuItemCallback) menuItemCallback(tag);
    }));
}

void GameSettingsNode::runShowAction() {
    menu_->setEnabled(false);
    bgSprite_->setScale(0);
    bgSprite_->setOpacity(0);
    bgSprite_->run(
        act::group(act::backOut(act::scaleTo(kUnfoldSeconds, 1)), act::sineOut(act::fadeIn(kUnfoldSeconds))));
    for (std::size_t i = 0; i < items_.size(); ++i) NodeUtil::runShowAction(items_[i], kItemInterval * i);
    run(act::after(kUnfoldSeconds, [this] { menu_->setEnabled(true); }));
}

void GameSettingsNode::runDismissAction() {
    menu_->setEnabled(false);
    bgSprite_->run(act::sineOut(act::group(act::scaleTo(kUnfoldSeconds, 1, 0), act::fadeOut(0.3f))));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The column empties from the top: of five items the last hides after 0.05 s and the first
        // after 0.25 s.
        items_[i]->run(act::sequence(act::delay(kItemInterval * (items_.size() - i)), act::hide()));
    }
    // Drops the unlocking that runShowAction may still have pending, which would enable the menu
    // again during the dismissal. It has to stand before the removal is started, or it would
    // cancel that too.
    stopAllActions();
    run(act::sequence(act::delay(0.45f), act::removeSelf()));
}

}  // namespace plumvale
