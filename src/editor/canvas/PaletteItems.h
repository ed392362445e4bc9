#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"

namespace engine {
class EditBox;
}

namespace plumvale {

class VTRadioMenu;

// The pieces of every palette of the canvas: items one tile square, rows of choices that store the chosen tag in one
// member, text toggles and number boxes that store a clamped number in one member.

/// A square item with the node at its centre; the selected look adds the selection frame.
MenuItem* createMenuItemWithNode(Node* node);
/// The same with a label.
MenuItem* createMenuItemWithTitle(const std::string& title, MenuCallback callback = nullptr);

/// One choice of a row: the value that it stands for, and its item (null: the slot stays empty).
struct PaletteChoice {
    int tag;
    MenuItem* item;
};

/// Where a row's items stand: the first at (x, y), each next one `step` to the right.
struct RowLayout {
    float x;
    float step;
    float y;
};

/// What a row reads and writes: one member of the canvas.
struct RowBinding {
    std::function<int()> get;
    std::function<void(int)> set;
};

/// A row of choices bound to a member: the item of the member's value is current, and a tap on another stores its tag
/// and then runs `then` with the value that the member had. A tap on the current item does nothing.
VTRadioMenu* createRadioRow(Node* parent, const std::vector<PaletteChoice>& choices, const RowLayout& layout,
                            const RowBinding& member, std::function<void(int previous)> then = nullptr);

template <class Member>
VTRadioMenu* createRadioRow(Node* parent, const std::vector<PaletteChoice>& choices, const RowLayout& layout,
                            Member& member, std::function<void(int previous)> then = nullptr) {
    Member* bound = &member;
    const RowBinding binding{[bound] { return static_cast<int>(*bound); },
                             [bound](int tag) { *bound = static_cast<Member>(tag); }};
    return createRadioRow(parent, choices, layout, binding, std::move(then));
}

/// A toggle of two labels; each tap shows the other one and runs the callback. `second` shows the second at first.
MenuItemToggle* createTextToggle(const std::string& first, const std::string& second, bool showSecond,
                                 MenuCallback callback);

/// A box of numbers for `member`: what is typed is clamped, stored and shown again as stored. While one is edited the
/// canvas ignores the board, and for a moment after, so that the tap that ends the typing edits nothing.
struct NumberRange {
    int low;
    /// Nothing for no upper limit; a function for one that follows the document.
    std::function<int()> high;
};
/// A title, when given, stands left of the box; the placeholder shows while it is empty.
struct NumberBoxText {
    std::string title;
    std::string placeholder;
};
EditBox* createNumberBox(Node* parent, Vec2 position, float width, NumberRange range, int& member,
                         std::function<void(bool editing)> blockTouches, const NumberBoxText& text = {});

/// The integer at the start of a text; 0 when there is none.
int leadingNumber(const std::string& text);

}  // namespace plumvale
