#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"

namespace plumvale {

class ReminderNode;

constexpr int kMenuItemBounceActionTag = 6790;
constexpr int kMenuItemRemindActionTag = 6791;
constexpr int kMenuItemZoomActionTag = 6792;

/// Buttons are silent by themselves; this plays the click and then runs the callback.
MenuCallback withClick(MenuCallback callback);

/// The game's button: it shrinks under the finger and springs back, can breathe or wobble to draw the eye, and
/// carries titles and a badge. Lengths are in points.
class MenuItemSpriteExt : public MenuItemSprite {
public:
    /// A node, the name of a frame, or nothing: whatever is given as an image or a title.
    struct Face {
        Node* node = nullptr;

        Face(std::nullptr_t = nullptr) {}
        Face(Node* node) : node(node) {}
        Face(const std::string& frameName);
        Face(const char* frameName) : Face(std::string(frameName)) {}
    };

    /// The image is centred in at least `minimumSize`, which makes a small one easier to hit.
    static MenuItemSpriteExt* create(Face image, MenuCallback callback, Size minimumSize = {});
    static MenuItemSpriteExt* create(Face normal, Face selected, MenuCallback callback);
    static MenuItemSpriteExt* create(Face normal, Face selected, Face disabled, MenuCallback callback);
    static MenuItemSpriteExt* createWithTitle(Face normal, Face title, MenuCallback callback);
    static MenuItemSpriteExt* createWithTitle(Face normal, Face selected, Face normalTitle, Face selectedTitle,
                                              MenuCallback callback);
    static MenuItemSpriteExt* createWithTitle(Face normal, Face selected, Face disabled, Face normalTitle,
                                              Face selectedTitle, Face disabledTitle, MenuCallback callback);
    /// The frames are stretched to the width. An empty name leaves that image out.
    static MenuItemSpriteExt* createWithScale9Sprite(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, float width, MenuCallback callback);

    /// For subclasses: the same three forms.
    bool initWithImage(Face image, MenuCallback callback, Size minimumSize = {});
    bool initWithTitle(Face normal, Face selected, Face disabled, Face normalTitle, Face selectedTitle,
                       Face disabledTitle, MenuCallback callback);
    bool initWithScale9Sprite(const std::string& normal, const std::string& selected, const std::string& disabled,
                              float width, MenuCallback callback);

    MenuItemSpriteExt();

    // Titles. The normal one stands in for the others.

    void setNormalTitle(Node* title) { replaceTitle(normalTitle_, title); }
    void setSelectedTitle(Node* title) { replaceTitle(selectedTitle_, title); }
    void setDisabledTitle(Node* title) { replaceTitle(disabledTitle_, title); }
    void updateTitlesVisibility();
    /// From the button's middle, for the titles that it has and those that it is given later.
    void setTitlePositionOffset(Vec2 offset);
    Vec2 getTitlePositionOffset() const { return titlePositionOffset_; }

    // Motion, all of it around the original scale

    void setOriginalScale(float scale);
    float getOriginalScale() const { return originalScale_; }
    /// Cuts the press or the spring short.
    void resetScale();
    bool getZoomActionEnable() const { return zoomActionEnable_; }
    void setZoomActionEnable(bool enable) { zoomActionEnable_ = enable; }
    float getSelectedScaleOffset() const { return selectedScaleOffset_; }
    void setSelectedScaleOffset(float share) { selectedScaleOffset_ = share; }

    /// Breathing.
    void setRepeatBonuceAction(bool on);
    bool getRepeatBonuceAction() const { return repeatBonuceAction_; }
    void runBounceAction();
    float getBounceActionOffset() const { return bounceActionOffset_; }
    void setBounceActionOffset(float share) { bounceActionOffset_ = share; }
    float getBounceActionTime() const { return bounceActionTime_; }
    void setBounceActionTime(float seconds) { bounceActionTime_ = seconds; }

    /// A wobble every three seconds.
    void setRepeatRemindAction(bool on);
    bool getRepeatRemindAction() const { return repeatRemindAction_; }
    void runRemindAction();

    // The badge: a count, an exclamation mark or a dot

    void showReminder(int count);
    void showReminder();
    void showDotReminder();
    void hiddenReminder();
    /// Null until a badge has been shown.
    ReminderNode* getReminderNode() const { return reminderNode_; }
    /// In points: how far the badge stands from where the button puts it, as where its neighbours stand close.
    void setReminderOffset(Vec2 offset);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void onEnter() override;

protected:
    virtual Vec2 getReminderPosition() const { return {width(), height()}; }
    virtual float getReminderScale() const { return 1; }
    /// After `getReminderPosition` has changed.
    void moveReminder();

private:
    void replaceTitle(Retained<Node>& slot, Node* title);
    void stopMotion();
    void attachReminder(ReminderNode* reminder);

    Retained<Node> normalTitle_;
    Retained<Node> selectedTitle_;
    Retained<Node> disabledTitle_;
    Vec2 titlePositionOffset_;
    ReminderNode* reminderNode_ = nullptr;
    Vec2 reminderOffset_;

    float originalScale_ = 1;
    float selectedScaleOffset_ = 0.08f;
    float bounceActionOffset_ = 0.02f;
    float bounceActionTime_ = 0.8f;
    bool zoomActionEnable_ = true;
    bool repeatBonuceAction_ = false;
    bool repeatRemindAction_ = false;
};

}  // namespace plumvale
