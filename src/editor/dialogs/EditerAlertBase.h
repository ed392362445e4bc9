#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"
#include "ui-lib/widgets/VTAlertBase.h"

namespace engine {
class EditBox;
}

namespace plumvale {

class LabelExt;

/// The frame of the editor's object dialogs: an opaque light-yellow sheet, a share of the window wide and high, with
/// "关闭" at its bottom right. Every change that a dialog offers is stored at once, so there is no cancel. Texts are
/// fixed Chinese in black, in the system font.
class EditerAlertBase : public VTAlertBase {
public:
    /// The sheet's size: each side a share of the window's, or in points.
    struct Sheet {
        float width;
        float height;
        bool pointsWide = false;
        bool pointsHigh = false;
    };

    explicit EditerAlertBase(Sheet sheet) : sheet_(sheet) {}
    bool init();

    virtual void closeAction(MenuItem*) { dismiss(); }

    /// What a typed number becomes: the store keeps what it may of it, and answers what it kept.
    using NumberStore = std::function<int(int typed)>;

protected:
    Node* getBGNode() override;
    /// The sheet's size: W and H of the layouts.
    Size size() const;

    /// A label in the container, anchored as given.
    LabelExt* addLabel(const std::string& text, Vec2 position, Vec2 anchor = {0, 0.5f});
    /// A text button in the base menu.
    MenuItem* addTextButton(const std::string& title, Vec2 position, Vec2 anchor, MenuCallback callback);
    /// A box for numbers, 40 x 25 unless given, centred at the point: a typed number below 0 counts as 0, goes to
    /// the store, and the box then shows what the store kept.
    EditBox* addNumberBox(Node* parent, Vec2 position, const std::string& placeholder, int value, NumberStore store,
                          Size boxSize = {40, 25});

private:
    Sheet sheet_;
};

/// A node one board tile square, that passes colour and opacity on.
Node* createTileSquare();
/// The selection frame at the centre of a tile square.
Node* createSelectedSquare();
/// Ticks a picture at its lower right, as a chosen toggle shows it. Returns the picture.
Node* addCheckMark(Node* picture);
/// A text in black, in the dialogs' font.
LabelExt* dialogLabel(const std::string& text);
/// A button of that text.
MenuItem* dialogTextItem(const std::string& text, MenuCallback callback = nullptr);
/// Two texts that take turns at each tap, before the callback runs; the second shows first when asked.
MenuItemToggle* dialogTextToggle(const std::string& first, const std::string& second, bool showSecond,
                                 MenuCallback callback);

}  // namespace plumvale
