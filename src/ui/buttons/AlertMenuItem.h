#pragma once

#include "ui/buttons/StretchedButton.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class SpriteExt;

/// The titled button of a dialog, which breathes while on stage. Its variants differ only in their row of a table.
class AlertMenuItem : public Listening<StretchedButton> {
public:
    enum class Look { Large, Small, Settings, Positive, Negative, Privacy };

    /// The title is shown as it stands.
    static AlertMenuItem* createWithTitle(const std::string& title, MenuCallback callback) {
        return createAs<AlertMenuItem>(title, {}, std::move(callback));
    }

    explicit AlertMenuItem(Look look = Look::Large);
    bool initWithTitle(const std::string& title, MenuCallback callback);

    void updateTitle(const std::string& title);
    LabelExt* getTitleLabel() const { return titleLabel_; }
    void setEnabled(bool enabled) override;

    /// While this is on, the title is a key of the game's string table and follows the language.
    void enableListenUpdatedLanguage() { titleIsKey_ = true; }
    void disableListenUpdatedLanguage() { titleIsKey_ = false; }

protected:
    template <class Item>
    static Item* createAs(const std::string& title, const std::string& iconFrame, MenuCallback callback) {
        Item* item = make<Item>();
        item->iconFrame_ = iconFrame;
        return item->initWithTitle(title, std::move(callback)) ? item : nullptr;
    }

    virtual Node* getNormalSprite();
    virtual Node* getSelectedSprite();
    virtual void createTitleLabel();
    virtual void setTitleEnabled(bool enabled);

    LabelExt* titleLabel_ = nullptr;

private:
    void listenUpdatedLanguage();

    Look look_;
    std::string title_;
    std::string iconFrame_;
    SpriteExt* icon_ = nullptr;
    bool titleIsKey_ = false;
};

/// A lower green button, with a picture of its own for when it is disabled.
class SmallAlertMenuItem : public AlertMenuItem {
public:
    static SmallAlertMenuItem* createWithTitle(const std::string& title, MenuCallback callback) {
        return createAs<SmallAlertMenuItem>(title, {}, std::move(callback));
    }
    SmallAlertMenuItem() : AlertMenuItem(Look::Small) {}
};

/// A wide, still row with an icon, whose title follows the language.
class SettingsAlertMenuItem : public AlertMenuItem {
public:
    static SettingsAlertMenuItem* create(const std::string& iconFrame, const std::string& titleKey,
                                         MenuCallback callback) {
        return createAs<SettingsAlertMenuItem>(titleKey, iconFrame, std::move(callback));
    }
    SettingsAlertMenuItem();

protected:
    Vec2 getReminderPosition() const override;
};

/// The green answer of a pair.
class PositiveAlertMenuItem : public AlertMenuItem {
public:
    static PositiveAlertMenuItem* createWithTitle(const std::string& title, MenuCallback callback) {
        return createWithTitle(title, {}, std::move(callback));
    }
    static PositiveAlertMenuItem* createWithTitle(const std::string& title, const std::string& iconFrame,
                                                  MenuCallback callback) {
        return createAs<PositiveAlertMenuItem>(title, iconFrame, std::move(callback));
    }
    PositiveAlertMenuItem() : AlertMenuItem(Look::Positive) {}
};

/// The red answer of a pair.
class NegativeAlertMenuItem : public AlertMenuItem {
public:
    static NegativeAlertMenuItem* createWithTitle(const std::string& title, MenuCallback callback) {
        return createWithTitle(title, {}, std::move(callback));
    }
    static NegativeAlertMenuItem* createWithTitle(const std::string& title, const std::string& iconFrame,
                                                  MenuCallback callback) {
        return createAs<NegativeAlertMenuItem>(title, iconFrame, std::move(callback));
    }
    NegativeAlertMenuItem() : AlertMenuItem(Look::Negative) {}
};

/// A green button with a smaller title, for the links to the terms and the privacy policy.
class PrivacyAlertMenuItem : public AlertMenuItem {
public:
    static PrivacyAlertMenuItem* createWithTitle(const std::string& title, MenuCallback callback) {
        return createAs<PrivacyAlertMenuItem>(title, {}, std::move(callback));
    }
    PrivacyAlertMenuItem() : AlertMenuItem(Look::Privacy) {}
};

}  // namespace plumvale
