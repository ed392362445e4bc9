#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {
class ColorLayer;
class EditBox;
class Menu;
}  // namespace engine

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

class DropdownNode;
struct DropdownOption;
class LabelExt;

/// Options of a toggle or a drop-down list, by their tags.
using TestOptions = std::map<int, std::string>;
using DropdownCallback = std::function<void(int index, const DropdownOption& option)>;

/// The base of every developer screen: a red veil with green bars over the unsafe edges, the languages and resolutions
/// at the lower right, a back button, and builders for the controls of the tools. Texts are plain Chinese in the system
/// font, never translated. Sizes are points, written for the screen 480 wide.
class TestLayerBase : public Layer {
public:
    bool init();

    /// Nothing here: each tool returns to the developer menu. The back key calls it without a sender.
    virtual void backAction(MenuItem* sender);
    /// The labels again, and the veil and bars fitted to the window as it is now.
    virtual void reload();
    /// An edit box of this screen has been confirmed.
    virtual void editBoxReturn(EditBox* box);

    void createPlaceholderMenuItem(int count);
    MenuItem* createMenuItem(const std::string& title, MenuCallback callback);
    EditBox* createEditBox(const std::string& placeholder, long value, float width, int tag);
    MenuItem* createMenuItemWithEditBox(const std::string& title, int value, int tag, MenuCallback callback);
    MenuItemToggle* createToggleMenuItem(const TestOptions& options, MenuCallback callback);
    MenuItem* createMenuItemWithToogle(const std::string& title, MenuCallback callback, const TestOptions& options,
                                       MenuCallback toggleCallback);
    DropdownNode* createDropdownNode(const TestOptions& options, DropdownCallback callback, int selectedIndex);
    MenuItem* createMenuItemWithDropdown(const std::string& title, MenuCallback callback, const TestOptions& options,
                                         DropdownCallback dropdownCallback, int selectedIndex);

    static LabelExt* createLabel(const std::string& text, float fontSize);
    /// A label that can be tapped.
    static MenuItemSprite* createLabelItem(const std::string& text, float fontSize, MenuCallback callback);
    /// The label of such an item, or null for another kind of item.
    static LabelExt* labelOf(const MenuItem* item);

protected:
    static constexpr const char* kFontName = "Arial";

    /// What the back key does: the same as the back button.
    virtual void onBackKey() { backAction(nullptr); }

    /// Back to the developer menu.
    static void returnToMenu();

    Menu* baseMenu_ = nullptr;
    MenuItemSprite* backMenuItem_ = nullptr;
    LabelExt* gameLanguageLabel_ = nullptr;
    LabelExt* machineLanguageLabel_ = nullptr;
    LabelExt* fitResolutionLabel_ = nullptr;
    LabelExt* machineResolutionLabel_ = nullptr;
    float entryFontSize_ = 1;

private:
    void fitVeil();
    void setInformation();
    MenuItemToggle* makeToggle(const TestOptions& options, MenuCallback callback) const;
    DropdownNode* makeDropdown(const TestOptions& options, DropdownCallback callback, int selectedIndex);

    ColorLayer* background_ = nullptr;
    ColorLayer* topBar_ = nullptr;
    ColorLayer* bottomBar_ = nullptr;
    ColorLayer* leftBar_ = nullptr;
    ColorLayer* rightBar_ = nullptr;
    std::vector<Retained<DropdownNode>> dropdowns_;
    VTScrollMenu* entries_ = nullptr;
};

}  // namespace plumvale
